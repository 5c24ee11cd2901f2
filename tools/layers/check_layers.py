#!/usr/bin/env python3
"""Checks that the libraries of the tree form layers that point down.

Reads the build's layers.txt (each library, its files and what it links, written by CMake) and
the #include lines of every source file, then fails when
  - a file includes a file of a library that its own library does not link, directly or
    through what it links (an include that reaches up or sideways), or
  - the libraries' includes form a cycle, or
  - a source file under the library folders belongs to no library.
With --table it prints every library, its folders and what it links, from the bottom up.

    tools/layers/check_layers.py build/default/layers.txt [--table]
"""

import argparse
import os
import re
import sys
from collections import defaultdict

ROOTS = ("engine", "core", "Scripts", "sdk", "app")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_layers(path):
    libraries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            name, sources, deps = (line.rstrip("\n").split("\t") + ["", ""])[:3]
            libraries[name] = {
                "sources": [s for s in sources.split("|") if s],
                "deps": [d for d in deps.split("|") if d],
            }
    return libraries


def owners(libraries, top):
    """Maps each file, relative to the top, to its library. A header goes with the source file
    of the same name, else with the one library whose sources share its folder."""
    owner = {}
    folders = defaultdict(set)
    for name, lib in libraries.items():
        for source in lib["sources"]:
            rel = os.path.relpath(source, top)
            owner[rel] = name
            folders[os.path.dirname(rel)].add(name)
    for rel in list(owner):
        stem, ext = os.path.splitext(rel)
        if ext == ".cpp" and stem + ".h" not in owner:
            owner[stem + ".h"] = owner[rel]
    return owner, folders


def project_files(top):
    for root in ROOTS:
        for folder, _, files in os.walk(os.path.join(top, root)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, name), top)


def owner_of(rel, owner, folders):
    if rel in owner:
        return owner[rel]
    # A header with no source of its own: the library of its folder, or of the nearest folder
    # above that has one (a subfolder that a library adds with target_sources).
    folder = os.path.dirname(rel)
    while folder:
        libs = folders.get(folder, set())
        if len(libs) == 1:
            return next(iter(libs))
        if len(libs) > 1:
            return None  # a shared folder names each of its files
        folder = os.path.dirname(folder)
    return None


def closure(libraries):
    reach = {}

    def visit(name, seen):
        if name in reach:
            return reach[name]
        if name in seen:
            return set()
        seen.add(name)
        out = set()
        for dep in libraries.get(name, {}).get("deps", []):
            if dep in libraries:
                out.add(dep)
                out |= visit(dep, seen)
        reach[name] = out
        return out

    for name in libraries:
        visit(name, set())
    return reach


def cycles(edges):
    """Strongly connected components of more than one library (Tarjan)."""
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = [0]

    def strong(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                strong(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in sorted(edges):
        if v not in index:
            strong(v)
    return found


def table(libraries, owner, top):
    folders = defaultdict(set)
    for rel, name in owner.items():
        folders[name].add(os.path.dirname(rel))
    order, done = [], set()

    def place(name):
        if name in done or name not in libraries:
            return
        done.add(name)
        for dep in libraries[name]["deps"]:
            place(dep)
        order.append(name)

    for name in sorted(libraries):
        place(name)
    print("| library | folder | links |")
    print("|---|---|---|")
    for name in order:
        where = ", ".join(sorted(f + "/" for f in folders[name])) or "(interface)"
        links = ", ".join(d for d in libraries[name]["deps"] if d in libraries)
        outside = [d for d in libraries[name]["deps"] if d not in libraries]
        if outside:
            links += (" · " if links else "") + ", ".join(outside)
        print(f"| `{name}` | {where} | {links} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("layers", help="layers.txt of a configured build")
    parser.add_argument("--top", default=os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))))
    parser.add_argument("--table", action="store_true", help="print the libraries as a table")
    args = parser.parse_args()

    libraries = read_layers(args.layers)
    owner, folders = owners(libraries, args.top)
    if args.table:
        table(libraries, owner, args.top)
        return 0

    reach = closure(libraries)
    problems, edges = [], defaultdict(set)
    for rel in sorted(project_files(args.top)):
        mine = owner_of(rel, owner, folders)
        if mine is None:
            problems.append(f"{rel}: belongs to no library")
            continue
        with open(os.path.join(args.top, rel), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            if not included.startswith(tuple(r + "/" for r in ROOTS)):
                continue
            theirs = owner_of(included, owner, folders)
            if theirs is None or theirs == mine:
                continue
            edges[mine].add(theirs)
            if theirs not in reach.get(mine, set()):
                problems.append(f"{rel}: includes {included} of {theirs}, which {mine} does not link")
    for component in cycles(edges):
        problems.append("the includes of these libraries form a cycle: " + ", ".join(component))

    for problem in problems:
        print("layers: " + problem)
    if problems:
        return 1
    print(f"layers: {len(libraries)} libraries, {sum(len(e) for e in edges.values())} "
          "include edges, every one pointing down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
