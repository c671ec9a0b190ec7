"""Writing generated assets: one place that fixes how numbers and keys come out,
so that running a generator twice gives the same bytes on every machine."""

import json
import os

REPOSITORY = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = "assets"                # the game's assets
TEST_ASSETS = "tests/assets"     # templates only tests load (through an asset overlay)

# Every file written in this run, as paths from the repository's root with "/" separators.
written = set()

PLACES = 4  # decimals kept of every float


def rounded(value, whole_as_int=False):
    """The data with every float rounded to PLACES decimals (and no negative zero),
    whole floats written as integers when asked. Keys keep the order they were
    inserted in, which the generators fix."""
    if isinstance(value, bool) or value is None or isinstance(value, (int, str)):
        return value
    if isinstance(value, float):
        r = round(value, PLACES)
        if r == 0:
            r = 0.0
        return int(r) if whole_as_int and r.is_integer() else r
    if isinstance(value, dict):
        return {k: rounded(v, whole_as_int) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [rounded(v, whole_as_int) for v in value]
    raise TypeError("cannot write %r as JSON" % (value,))


def _scalar(v):
    return not isinstance(v, (dict, list))


def compact_dumps(data, indent=0, step=2):
    """JSON with objects one key a line and lists of plain values on one line:
    [0.5, 0.5] reads better than four lines."""
    pad = " " * (indent + step)
    if isinstance(data, dict):
        if not data:
            return "{}"
        items = ["%s%s: %s" % (pad, json.dumps(k, ensure_ascii=False), compact_dumps(v, indent + step, step))
                 for k, v in data.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(data, list):
        if not data:
            return "[]"
        if all(_scalar(v) for v in data):
            return "[" + ", ".join(json.dumps(v, ensure_ascii=False) for v in data) + "]"
        items = [pad + compact_dumps(v, indent + step, step) for v in data]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    return json.dumps(data, ensure_ascii=False)


def write_json(relative, data, compact=False, root=ASSETS):
    """Writes <root>/<relative>.json. `compact` puts short lists on one line and
    writes whole numbers without a decimal point."""
    data = rounded(data, whole_as_int=compact)
    name = root + "/" + relative.replace(os.sep, "/") + ".json"
    path = os.path.join(REPOSITORY, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if compact:
        text = compact_dumps(data) + "\n"
    else:
        text = json.dumps(data, ensure_ascii=False, indent=1) + "\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    written.add(name)
