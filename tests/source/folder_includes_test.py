#!/usr/bin/env python3
"""Holds the folders of ui/ to the directions the README gives them: a file includes its own folder
and the folders its folder may include, never a folder that includes it back, and no file below
ui/ includes ui/'s own top (the window, which puts the folders together).

Exits 0 when every include keeps to the table, 1 with a line per include that does not."""

import pathlib
import re
import sys

# Each folder of ui/ and the folders it may include besides itself: the README's table.
MAY_INCLUDE = {
    "identity": set(),
    "text": set(),
    "platform": {"text"},
    "keyboard": {"platform", "text"},
    "widgets": {"text", "keyboard"},
    "layout": {"widgets", "text", "identity"},
    "accessibility": {"layout", "widgets", "text", "platform"},
    "commands": {"accessibility", "identity", "platform", "text", "widgets"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"ui/([^"]+)"', re.M)


def folder_of(path: str) -> str:
    """The folder below ui/ that a path inside ui/ names, or "" for ui/'s own top."""
    parts = path.split("/")
    return parts[0] if len(parts) > 1 else ""


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve() / "ui"
    wrong = []
    folders = {p.name for p in root.iterdir() if p.is_dir()}
    for unlisted in sorted(folders - MAY_INCLUDE.keys()):
        wrong.append(f"ui/{unlisted}/: a folder the table does not name")
    for source in sorted(root.rglob("*")):
        if source.suffix not in {".h", ".cpp", ".in"} or source.parent == root:
            continue
        own = source.parent.relative_to(root).parts[0]
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            target = folder_of(included)
            if target == own or target in MAY_INCLUDE.get(own, set()):
                continue
            wrong.append(f"{source.relative_to(root.parent)} includes ui/{included}: "
                         f"{own}/ may include {sorted(MAY_INCLUDE.get(own, set())) or 'nothing else of ui/'}")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
