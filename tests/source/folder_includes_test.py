#!/usr/bin/env python3
"""Holds the folders of ui/ to the table of docs/design.md: a file includes its own folder and the
folders its row lets it include, and no file below ui/ includes ui/'s own top (the window, which
puts the folders together). Every folder of ui/ has a row, and every row a folder.

Usage: folder_includes_test.py [source root]. Exits 0 when every include keeps to the table, 1 with
a line per include that does not or per fault in the table, 2 when the table cannot be read."""

import pathlib
import re
import sys

TABLE_FILE = "docs/design.md"
TABLE_HEADING = "## The folders of ui/"
FOLDER_COLUMN = "folder"
INCLUDES_COLUMN = "may include"
NOTHING = "nothing"

INCLUDE = re.compile(r'^\s*#\s*include\s+"ui/([^"]+)"', re.M)
FOLDER_CELL = re.compile(r"`([a-z_]+)/`")


class TableError(Exception):
    """The table is missing or in a form this test cannot read."""


def cells(line: str) -> list[str]:
    """The cells of a Markdown table row."""
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def read_table(path: pathlib.Path) -> dict[str, set[str]]:
    """Each folder of the table and the folders it may include besides itself."""
    if not path.is_file():
        raise TableError(f"{path}: no such file")
    lines = path.read_text(encoding="utf-8").splitlines()
    try:
        at = [line.rstrip() for line in lines].index(TABLE_HEADING) + 1
    except ValueError:
        raise TableError(f'{path}: no heading "{TABLE_HEADING}"') from None
    while at < len(lines) and not lines[at].startswith("|"):
        if lines[at].startswith("#"):
            raise TableError(f'{path}: no table under "{TABLE_HEADING}"')
        at += 1
    if at + 1 >= len(lines):
        raise TableError(f'{path}: no table under "{TABLE_HEADING}"')
    header = cells(lines[at])
    for column in (FOLDER_COLUMN, INCLUDES_COLUMN):
        if column not in header:
            raise TableError(f'{path}:{at + 1}: the table has no column "{column}"')
    folder_at, includes_at = header.index(FOLDER_COLUMN), header.index(INCLUDES_COLUMN)
    table = {}
    for number in range(at + 2, len(lines)):
        if not lines[number].startswith("|"):
            break
        row = cells(lines[number])
        where = f"{path}:{number + 1}"
        if len(row) != len(header):
            raise TableError(f"{where}: {len(row)} cells where the header has {len(header)}")
        folder = FOLDER_CELL.fullmatch(row[folder_at])
        if folder is None:
            raise TableError(f'{where}: "{row[folder_at]}" is not one folder written as `name/`')
        if folder[1] in table:
            raise TableError(f"{where}: {folder[1]}/ has a second row")
        allowed = row[includes_at]
        if allowed == NOTHING:
            table[folder[1]] = set()
        elif re.fullmatch(r"`[a-z_]+/`(, `[a-z_]+/`)*", allowed):
            table[folder[1]] = set(FOLDER_CELL.findall(allowed))
        else:
            raise TableError(f'{where}: "{allowed}" is neither "{NOTHING}" nor folders written as '
                             "`name/`, with commas between")
    if not table:
        raise TableError(f'{path}: the table under "{TABLE_HEADING}" has no rows')
    return table


def folder_of(path: str) -> str:
    """The folder below ui/ that a path inside ui/ names, or "" for ui/'s own top."""
    parts = path.split("/")
    return parts[0] if len(parts) > 1 else ""


def faults_in_table(table: dict[str, set[str]], folders: set[str]) -> list[str]:
    """A folder of ui/ the table leaves out, a row for a folder that is not there, a name of none."""
    faults = [f"ui/{name}/: a folder the table does not name" for name in sorted(folders - table.keys())]
    faults += [f"{name}/: a row of the table, but no folder ui/{name}/" for name in sorted(table.keys() - folders)]
    for name, allowed in sorted(table.items()):
        faults += [f"{name}/ may include {other}/, which has no row" for other in sorted(allowed - table.keys())]
    return faults


def wrong_includes(root: pathlib.Path, table: dict[str, set[str]]) -> list[str]:
    """A line for each include of a folder's file that its row does not allow."""
    wrong = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in {".h", ".cpp", ".in"} or source.parent == root:
            continue
        own = source.parent.relative_to(root).parts[0]
        if own not in table:
            continue  # faults_in_table names the folder
        allowed = table[own]
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            target = folder_of(included)
            if target == own or target in allowed:
                continue
            others = ", ".join(f"{name}/" for name in sorted(allowed)) or "nothing else of ui/"
            wrong.append(f"{source.relative_to(root.parent)} includes ui/{included}: {own}/ may include {others}")
    return wrong


def main() -> int:
    source_root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    root = source_root / "ui"
    try:
        table = read_table(source_root / TABLE_FILE)
    except TableError as error:
        print(f"the folder table cannot be read: {error}")
        return 2
    folders = {p.name for p in root.iterdir() if p.is_dir()}
    wrong = faults_in_table(table, folders) + wrong_includes(root, table)
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
