#!/usr/bin/env python3
"""Regenerates every generated asset: the templates and scenes (make_content.py),
the lobby's pictures (make_pictures.py), the panels and their common sprites
(make_panels.py), and the panel kit's sample
screens that tests load (kit_samples.py).

Afterwards, every file in a folder that a generator writes into must have been
written in this run: a template left behind by a renamed panel, or one written by
hand beside generated ones, is reported and fails the run. CI then checks that the
regenerated tree matches the repository (scripts/test.sh)."""

import os
import sys

import assetgen
import kit_samples
import make_content
import make_panels
import make_pictures

GENERATORS = [make_content.main, make_pictures.main, make_panels.main, kit_samples.main]


def stale_files():
    folders = {os.path.dirname(p) for p in assetgen.written}
    stale = []
    for folder in sorted(folders):
        full = os.path.join(assetgen.REPOSITORY, folder)
        for entry in sorted(os.listdir(full)):
            path = folder + "/" + entry
            if os.path.isfile(os.path.join(full, entry)) and path not in assetgen.written:
                stale.append(path)
    return stale


def main():
    for generate in GENERATORS:
        generate()
    stale = stale_files()
    if stale:
        print("generate_assets: these files lie in generated folders but no generator wrote them;", file=sys.stderr)
        print("add them to a generator or delete them:", file=sys.stderr)
        for path in stale:
            print("  " + path, file=sys.stderr)
        return 1
    print("generate_assets: %d files written" % len(assetgen.written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
