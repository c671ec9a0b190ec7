#!/usr/bin/env python3
"""Checks the include graph against the project's layering and exits 1 on a breach.

- engine/ never includes game/;
- an engine folder includes only folders of a lower rank (or itself);
- a game folder likewise includes only game folders of a lower rank (or itself):
      foundation < data < flow < online < menus < race < setup < game/main.cpp
  effects/, extras/ and devaids/ (the developer aids) sit beside that ladder: they
  reach only foundation/, and only setup/ and main.cpp reach them;
- a third-party header is included only inside the folder that owns its library.

A lower game folder that must open a higher folder's panel does so by the panel's
name (UIManager::ShowPanel<UIPanelBase>("LobbyPanel", ...)), or reaches the higher
folder through a hook that folder registers: GameUtil's panel openers (menus/) and
the run's set-up behind SenceManger::LoadingHero (race/) are registered with their
folder's components; the rewarded-video front (online/) registers itself as
SenceManger::ADExample when it starts.

Run from anywhere: python3 tools/check_includes.py
"""

import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Lower numbers sit lower. Folders of one rank are peers and do not include each other.
ENGINE_RANKS = {
    "math": 0,
    "json": 0,
    "core": 1,
    "assets": 2,
    "tasks": 2,
    "tween": 2,
    "platform": 3,
    "window": 3,
    "physics": 3,
    "anim": 3,
    "audio": 3,
    "net": 3,
    "bundle": 3,
    "render": 4,
    "replay": 4,
    "ui": 5,
    "sdk": 6,
    "runtime": 7,
    "setup": 8,
}

# The game's folders, ranked the same way. game/main.cpp counts as the folder "main".
GAME_RANKS = {
    "foundation": 0,
    "data": 1,
    "flow": 2,
    "online": 3,
    "menus": 4,
    "race": 5,
    "setup": 6,
    "main": 7,
}

# Folders beside the ladder: what each may include, and who may include them.
GAME_SIDE_FOLDERS = {"effects", "extras", "devaids"}
GAME_SIDE_REACH = {"foundation"}
GAME_SIDE_USERS = {"setup", "main"}

# Header pattern -> the top folders (engine/X, tests, bench, fuzz) allowed to include it.
# bench opens SDL2 and GL itself only in the start-up floor program, which must not
# carry the engine.
THIRD_PARTY = [
    (r"nlohmann/", {"engine/json"}),
    (r"SDL2?/|SDL[_a-z]*\.h$", {"engine/window", "engine/render", "engine/audio", "bench"}),
    (r"GL/|EGL/|GLES", {"engine/render", "bench"}),
    (r"btBullet|BulletCollision/|BulletDynamics/|LinearMath/", {"engine/physics"}),
    (r"curl/", {"engine/net"}),
    (r"stb/stb_vorbis", {"engine/audio"}),
    (r"stb/", {"engine/render"}),
    (r"fontconfig/|ft2build|freetype", {"engine/render"}),
    (r"openssl/", {"engine/platform"}),
    (r"zip\.h$", {"engine/bundle"}),
    (r"httplib\.h$", {"tests"}),
    (r"gtest/|gmock/", {"tests"}),
    (r"benchmark/", {"bench"}),
]

SOURCE_DIRS = ["engine", "game", "tests", "bench", "fuzz"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def owner_folder(path):
    parts = path.split("/")
    if parts[0] in ("engine", "game") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    if parts[0] == "game":
        return "game/main"
    return parts[0]


def check_file(path, problems):
    folder = owner_folder(path)
    with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, header = match.groups()
            where = f"{path}:{number}: {header}"
            if kind == '"':
                check_project_include(folder, header, where, problems)
            else:
                check_system_include(folder, header, where, problems)


def check_project_include(folder, header, where, problems):
    if folder.startswith("game/"):
        check_game_include(folder, header, where, problems)
        return
    if not folder.startswith("engine/"):
        return
    if header.startswith("game/"):
        problems.append(f"{where}: the engine includes the game")
        return
    if not header.startswith("engine/"):
        return
    own = folder.split("/")[1]
    target = header.split("/")[1]
    if own == target:
        return
    if own not in ENGINE_RANKS or target not in ENGINE_RANKS:
        problems.append(f"{where}: engine folder without a rank in tools/check_includes.py")
        return
    if ENGINE_RANKS[target] >= ENGINE_RANKS[own]:
        problems.append(f"{where}: engine/{own} (rank {ENGINE_RANKS[own]}) includes "
                        f"engine/{target} (rank {ENGINE_RANKS[target]})")


def check_game_include(folder, header, where, problems):
    if not header.startswith("game/"):
        return
    own = folder.split("/")[1]
    parts = header.split("/")
    target = parts[1] if len(parts) > 2 else "main"
    if own == target:
        return
    known = GAME_RANKS.keys() | GAME_SIDE_FOLDERS
    if own not in known or target not in known:
        problems.append(f"{where}: game folder without a rank in tools/check_includes.py")
        return
    if own in GAME_SIDE_FOLDERS:
        if target not in GAME_SIDE_REACH:
            problems.append(f"{where}: game/{own} reaches only "
                            f"{', '.join('game/' + f for f in sorted(GAME_SIDE_REACH))}")
        return
    if target in GAME_SIDE_FOLDERS:
        if own not in GAME_SIDE_USERS:
            problems.append(f"{where}: only game/setup and game/main.cpp "
                            f"may include game/{target}")
        return
    if GAME_RANKS[target] >= GAME_RANKS[own]:
        problems.append(f"{where}: game/{own} (rank {GAME_RANKS[own]}) includes "
                        f"game/{target} (rank {GAME_RANKS[target]})")


def check_system_include(folder, header, where, problems):
    for pattern, owners in THIRD_PARTY:
        if re.search(pattern, header):
            if folder not in owners:
                problems.append(f"{where}: only {', '.join(sorted(owners))} may include this")
            return


def main():
    problems = []
    for top in SOURCE_DIRS:
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in sorted(files):
                if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    path = os.path.relpath(os.path.join(dirpath, name), ROOT).replace(os.sep, "/")
                    check_file(path, problems)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layering")
        return 1
    print("includes follow the layering")
    return 0


if __name__ == "__main__":
    sys.exit(main())
