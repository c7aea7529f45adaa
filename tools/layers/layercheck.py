#!/usr/bin/env python3
"""Checks that the sources under a source tree, and the libraries built from them, point
down the layer table.

usage: layercheck.py <ARCHITECTURE.md> <src-dir> [--links FILE]

The table is the fenced block marked ```layers in ARCHITECTURE.md: one layer per line,
lowest first; folders named on one line are siblings and may not use each other. A block
marked ```layers <folder> orders the sub-folders of one folder of the main table the same
way, within that folder's place (every file of that folder then lies in one of them). A
file belongs to the longest folder of the tables its path starts with. Checked:

- every #include "..." and every #include <...> whose first folder is one of the tree's
  folders; an include whose path has no folder (a header beside the file) stays in its
  own layer;
- every forward declaration (`class X;`, `struct X;`) of a class the tree defines only in
  higher layers or siblings;
- with --links, the libraries and executables CMake builds from the tree: FILE has a line
  per target, "name<TAB>sources<TAB>linked targets" (lists separated by ";", sources
  relative to the tree); a target belongs to the highest layer of its sources and may
  link only targets of lower layers or of its own folders.

A file, an include or a target in a folder the tables do not name is an error too, so a
new folder gets a place in a table. Exit status 1 and one line per fault (file:line or
the target's name).
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+(?:"([^"]+)"|<([^>]+)>)')
FORWARD = re.compile(r'^\s*(?:class|struct)\s+(\w+)\s*;')
DEFINITION = re.compile(r'\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{}()]*)?\{')
SOURCES = ('.h', '.hpp', '.cpp', '.cc')


def read_layers(md_path):
    """Folder -> rank, a tuple (rank in the main table, rank in its folder's own table)."""
    tables = {}  # '' for the main table, else the folder it refines -> [[folders of a line]]
    current = None
    for line in pathlib.Path(md_path).read_text(encoding='utf-8').splitlines():
        if current is None:
            m = re.fullmatch(r'```layers(?:\s+(\S+))?', line.strip())
            if m:
                current = (m.group(1) or '').strip('/')
                tables[current] = []
            continue
        if line.strip().startswith('```'):
            current = None
            continue
        folders = [f.strip('/') for f in line.split('#', 1)[0].split()]
        if folders:
            tables[current].append(folders)
    if not tables.get(''):
        sys.exit(f'{md_path}: no ```layers block')
    ranks = {}
    for rank, folders in enumerate(tables['']):
        for f in folders:
            ranks[f] = (rank, 0)
    for parent, lines in tables.items():
        if not parent:
            continue
        if parent not in ranks:
            sys.exit(f'{md_path}: ```layers {parent}: {parent} is not in the main table')
        for rank, folders in enumerate(lines):
            for f in folders:
                if not f.startswith(parent + '/'):
                    sys.exit(f'{md_path}: ```layers {parent}: {f} does not lie in {parent}')
                ranks[f] = (ranks[parent][0], rank)
        # The folder itself is only the place of its table: its files lie in the sub-folders.
        del ranks[parent]
    return ranks, set(tables) - {''}


def layer_of(path, ranks):
    """The longest folder of the table that path (relative, '/' separated) lies in."""
    best = None
    for folder in ranks:
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def wrong_way(own, target, ranks):
    """'a higher layer', 'a sibling' or None when target may be used from own."""
    if target == own or ranks[target] < ranks[own]:
        return None
    return 'a sibling' if ranks[target] == ranks[own] else 'a higher layer'


def source_files(src):
    return [f for f in sorted(src.rglob('*')) if f.suffix in SOURCES and f.is_file()]


def read(f):
    return f.read_text(encoding='utf-8', errors='replace')


def check_sources(ranks, src):
    errors = []
    top_folders = {p.name for p in src.iterdir() if p.is_dir()}
    files = [(f.relative_to(src).as_posix(), read(f)) for f in source_files(src)]

    # Where each class is defined, for the forward declarations.
    defined = {}
    for rel, text in files:
        own = layer_of(rel, ranks)
        if own is not None:
            for name in DEFINITION.findall(text):
                defined.setdefault(name, set()).add(own)

    for rel, text in files:
        own = layer_of(rel, ranks)
        if own is None:
            errors.append(f'{rel}: folder not in the layer table')
            continue
        for n, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if m:
                path = m.group(1) or m.group(2)
                if '/' not in path or (m.group(2) and path.split('/', 1)[0] not in top_folders):
                    continue  # a header beside the file, or a library's
                target = layer_of(path, ranks)
                if target is None:
                    errors.append(f'{rel}:{n}: includes "{path}" from a folder not in the layer table')
                elif way := wrong_way(own, target, ranks):
                    errors.append(f'{rel}:{n}: {own} includes "{path}" from {way} ({target})')
                continue
            m = FORWARD.match(line)
            if m and m.group(1) in defined:
                places = defined[m.group(1)]
                if all(wrong_way(own, t, ranks) for t in places):
                    target = min(places, key=lambda t: (ranks[t], t))
                    way = wrong_way(own, target, ranks)
                    errors.append(f'{rel}:{n}: {own} declares class {m.group(1)} of {way} ({target})')
    return errors


def read_links(path):
    """name -> (sources, linked names) from the file CMake writes."""
    targets = {}
    for line in pathlib.Path(path).read_text(encoding='utf-8').splitlines():
        if not line.strip():
            continue
        name, sources, links = (line.split('\t') + ['', ''])[:3]
        targets[name] = ([s for s in sources.split(';') if s], [l for l in links.split(';') if l])
    return targets


def check_links(ranks, targets):
    errors = []
    tops = {}
    for name, (sources, _) in sorted(targets.items()):
        folders = {layer_of(s, ranks) for s in sources}
        if None in folders:
            errors.append(f'{name}: has sources in a folder not in the layer table')
            continue
        if folders:
            top = max(ranks[f] for f in folders)
            tops[name] = (top, {f for f in folders if ranks[f] == top})
    for name, (_, links) in sorted(targets.items()):
        if name not in tops:
            continue
        top, own = tops[name]
        for linked in links:
            if linked not in tops or linked == name:
                continue  # a library from outside the tree
            other_top, other = tops[linked]
            if other_top < top or other <= own:
                continue
            way = 'a sibling' if other_top == top else 'a higher layer'
            errors.append(f'{name} ({", ".join(sorted(own))}) links {linked} '
                          f'from {way} ({", ".join(sorted(other))})')
    return errors


def main():
    args = sys.argv[1:]
    links = None
    if '--links' in args:
        i = args.index('--links')
        if i + 1 >= len(args):
            sys.exit(__doc__)
        links = args[i + 1]
        del args[i:i + 2]
    if len(args) != 2:
        sys.exit(__doc__)
    ranks, _ = read_layers(args[0])
    errors = check_sources(ranks, pathlib.Path(args[1]))
    if links is not None:
        errors += check_links(ranks, read_links(links))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())
