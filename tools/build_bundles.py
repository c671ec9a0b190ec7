#!/usr/bin/env python3
"""Packs asset folders into asset bundles and writes the manifest bundle beside them.

    build_bundles.py --assets ASSET_DIR --out STREAMING_DIR NAME=FOLDER[,FOLDER...] ...

Each NAME=FOLDER packs every file below ASSET_DIR/FOLDER into the bundle file
STREAMING_DIR/NAME: a zip archive holding the files under their resource paths
("Prefabs/hero/hero_01.json") and the index "AssetBundleIndex.json", which gives
each asset's name (its resource path without the ending) and type. A bundle depends
on another when one of its JSON files names, as a string, the resource path of an
asset packed in the other one (a template naming "Materials/Shared/Stone", say).

The manifest bundle (STREAMING_DIR/Android unless --manifest-name says otherwise)
holds the asset "AssetBundleManifest": every bundle with its direct dependencies and
its complete list, in which each bundle comes after the bundles it needs.

The output depends only on the input files: the zip entries carry a fixed date.
"""

import argparse
import json
import os
import sys
import zipfile

INDEX_MEMBER = "AssetBundleIndex.json"
MANIFEST_ASSET = "AssetBundleManifest"
FIXED_DATE = (1980, 1, 1, 0, 0, 0)

# The asset type of a file, by the first folder of its resource path.
TYPE_BY_FOLDER = {
    "Prefabs": "GameObject",
    "Materials": "Material",
    "Textures": "Texture2D",
    "UI": "Texture2D",
    "Sound": "AudioClip",
}
DEFAULT_TYPE = "TextAsset"


class BuildError(Exception):
    pass


def resource_path(member):
    stem, _ = os.path.splitext(member)
    return stem


def asset_type(member):
    return TYPE_BY_FOLDER.get(member.split("/", 1)[0], DEFAULT_TYPE)


def collect(asset_dir, folders):
    """Member paths (relative, with "/") of every file below the folders, sorted."""
    members = []
    for folder in folders:
        root = os.path.join(asset_dir, folder)
        if not os.path.isdir(root):
            raise BuildError(f"no folder {folder!r} under {asset_dir}")
        for here, dirs, files in os.walk(root):
            dirs.sort()
            for name in sorted(files):
                full = os.path.join(here, name)
                members.append(os.path.relpath(full, asset_dir).replace(os.sep, "/"))
    return sorted(set(members))


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from strings_in(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings_in(item)


def referenced_paths(asset_dir, member):
    if not member.endswith(".json"):
        return set()
    with open(os.path.join(asset_dir, member), encoding="utf-8") as f:
        try:
            return set(strings_in(json.load(f)))
        except json.JSONDecodeError as e:
            raise BuildError(f"{member} is not valid JSON: {e}") from e


def parse_bundle_args(specs, manifest_name):
    bundles = {}
    for spec in specs:
        name, sep, folders = spec.partition("=")
        if not sep or not name or not folders:
            raise BuildError(f"expected NAME=FOLDER[,FOLDER...], got {spec!r}")
        if "/" in name or "\\" in name or name.startswith(".") or name == manifest_name:
            raise BuildError(f"{name!r} cannot name a bundle file")
        if name in bundles:
            raise BuildError(f"bundle {name!r} is given twice")
        bundles[name] = [f for f in folders.split(",") if f]
    return bundles


def direct_dependencies(asset_dir, contents):
    owner = {}
    for bundle, members in contents.items():
        for member in members:
            path = resource_path(member)
            if path in owner:
                raise BuildError(f"{path!r} is packed in both {owner[path]!r} and {bundle!r}")
            owner[path] = bundle
    direct = {}
    for bundle, members in contents.items():
        needed = set()
        for member in members:
            for text in referenced_paths(asset_dir, member):
                other = owner.get(text)
                if other and other != bundle:
                    needed.add(other)
        direct[bundle] = sorted(needed)
    return direct


def all_dependencies(direct):
    """For each bundle, its dependencies after theirs (depth first), each once."""
    result = {}

    def visit(bundle, trail, out):
        for dep in direct[bundle]:
            if dep in trail:
                raise BuildError("bundles depend on each other: " + " -> ".join(trail + [dep]))
            visit(dep, trail + [dep], out)
            if dep not in out:
                out.append(dep)

    for bundle in direct:
        out = []
        visit(bundle, [bundle], out)
        result[bundle] = out
    return result


def write_zip(path, entries):
    """entries: (member name, bytes) in order; the index comes first."""
    tmp = path + ".tmp"
    with zipfile.ZipFile(tmp, "w", compression=zipfile.ZIP_DEFLATED) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=FIXED_DATE)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, data)
    os.replace(tmp, path)


def index_bytes(assets):
    return (json.dumps({"assets": assets}, ensure_ascii=False, indent=1) + "\n").encode("utf-8")


def build(asset_dir, out_dir, specs, manifest_name="Android"):
    bundles = parse_bundle_args(specs, manifest_name)
    contents = {name: collect(asset_dir, folders) for name, folders in bundles.items()}
    for name, members in contents.items():
        if INDEX_MEMBER in members:
            raise BuildError(f"{INDEX_MEMBER} is reserved; bundle {name!r} packs one")
    direct = direct_dependencies(asset_dir, contents)
    complete = all_dependencies(direct)
    os.makedirs(out_dir, exist_ok=True)

    for name, members in contents.items():
        assets = [{"name": resource_path(m), "file": m, "type": asset_type(m)} for m in members]
        entries = [(INDEX_MEMBER, index_bytes(assets))]
        for member in members:
            with open(os.path.join(asset_dir, member), "rb") as f:
                entries.append((member, f.read()))
        write_zip(os.path.join(out_dir, name), entries)

    manifest = {"bundles": [{"name": name, "dependencies": direct[name],
                             "allDependencies": complete[name]} for name in bundles]}
    manifest_file = MANIFEST_ASSET + ".json"
    write_zip(os.path.join(out_dir, manifest_name), [
        (INDEX_MEMBER, index_bytes([{"name": MANIFEST_ASSET, "file": manifest_file,
                                     "type": MANIFEST_ASSET}])),
        (manifest_file, (json.dumps(manifest, ensure_ascii=False, indent=1) + "\n").encode("utf-8")),
    ])
    return manifest


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--assets", required=True, help="the asset folder the folders are under")
    parser.add_argument("--out", required=True, help="the streaming-assets folder to write into")
    parser.add_argument("--manifest-name", default="Android", help="file name of the manifest bundle")
    parser.add_argument("bundles", nargs="+", metavar="NAME=FOLDER[,FOLDER...]")
    args = parser.parse_args(argv)
    try:
        manifest = build(args.assets, args.out, args.bundles, args.manifest_name)
    except (BuildError, OSError) as e:
        print(f"build_bundles: {e}", file=sys.stderr)
        return 1
    for entry in manifest["bundles"]:
        deps = ", ".join(entry["allDependencies"]) or "no dependencies"
        print(f"{entry['name']}: {deps}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
