#!/usr/bin/env python3
"""Writes every SVG picture of the program into resources/ (run from anywhere):

    python3 resources/tools/gen_artwork.py [--out DIR]

The pictures are generated so that one stylesheet (svgkit.py) and the element geometry are kept in
one place; the SVG files are committed and compiled into the program, the generator is only
needed to change them. Output is deterministic: running it again without changes gives the same
files byte for byte.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import brand  # noqa: E402
import details  # noqa: E402
import drawings  # noqa: E402
import icons  # noqa: E402
import tables  # noqa: E402
import windmap  # noqa: E402

GENERATORS = [drawings.all_drawings, details.all_details, tables.all_tables, windmap.all_maps,
              brand.all_brand, icons.all_icons]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.dirname(HERE), help="resources folder to write into")
    args = ap.parse_args()
    count = 0
    for gen in GENERATORS:
        for rel, svg in sorted(gen().items()):
            path = os.path.join(args.out, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            text = svg if isinstance(svg, str) else svg.svg()
            with open(path, "w", encoding="utf-8", newline="\n") as fh:
                fh.write(text)
            count += 1
    print("%d pictures written to %s" % (count, args.out))


if __name__ == "__main__":
    main()
