#!/usr/bin/env python3
"""Checks that every #include "..." under a source tree points down the layer table.

usage: layercheck.py <ARCHITECTURE.md> <src-dir>

The table is the fenced block marked ```layers in ARCHITECTURE.md: one layer per line,
lowest first; folders named on one line are siblings and may not include each other. A
file belongs to the longest folder of the table its path starts with. An include whose
path has no folder (a header beside the file) stays in its own layer. A file or an
include in a folder the table does not name is an error too, so a new folder gets a
place in the table. Exit status 1 and one line per wrong-way include (file:line).
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers(md_path):
    ranks = {}
    in_block = False
    rank = 0
    for line in pathlib.Path(md_path).read_text(encoding='utf-8').splitlines():
        if not in_block:
            in_block = line.strip() == '```layers'
            continue
        if line.strip().startswith('```'):
            break
        folders = line.split('#', 1)[0].split()
        if not folders:
            continue
        for f in folders:
            ranks[f.strip('/')] = rank
        rank += 1
    if not ranks:
        sys.exit(f'{md_path}: no ```layers block')
    return ranks


def layer_of(path, ranks):
    """The longest folder of the table that path (relative, '/' separated) lies in."""
    best = None
    for folder in ranks:
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def check(ranks, src):
    errors = []
    for f in sorted(src.rglob('*')):
        if f.suffix not in ('.h', '.hpp', '.cpp', '.cc') or not f.is_file():
            continue
        rel = f.relative_to(src).as_posix()
        own = layer_of(rel, ranks)
        if own is None:
            errors.append(f'{rel}: folder not in the layer table')
            continue
        for n, line in enumerate(f.read_text(encoding='utf-8', errors='replace').splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or '/' not in m.group(1):
                continue
            target = layer_of(m.group(1), ranks)
            if target is None:
                errors.append(f'{rel}:{n}: includes "{m.group(1)}" from a folder not in the layer table')
            elif target != own and ranks[target] >= ranks[own]:
                way = 'a sibling' if ranks[target] == ranks[own] else 'a higher layer'
                errors.append(f'{rel}:{n}: {own} includes "{m.group(1)}" from {way} ({target})')
    return errors


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    errors = check(read_layers(sys.argv[1]), pathlib.Path(sys.argv[2]))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())
