#!/usr/bin/env python3
"""Reads the link graph that `cmake --graphviz=FILE` writes and reports on it.

    cmake -S . -B /tmp/graph --graphviz=/tmp/graph/links.dot
    tools/link_graph.py /tmp/graph/links.dot [rvx_power_meter ...]

Prints every cycle among the project's libraries (rvx_*) and, for each library named,
how many of the programs (zkt470 and the test programs) link it, directly or through
another library. Exits 1 when there is a cycle.
"""
import re
import sys


def read_graph(path):
    labels, shapes, edges = {}, {}, {}
    node = re.compile(r'^\s*"(\w+)" \[ label = "([^"]+)", shape = (\w+)')
    edge = re.compile(r'^\s*"(\w+)" -> "(\w+)"')
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = node.match(line)
            if m:
                labels[m[1]] = m[2]
                shapes[m[1]] = m[3]
                continue
            m = edge.match(line)
            # An edge into a program is an order of building (a test waits for the
            # program it starts, code generators), not a link.
            if m and not m[1].startswith("legend") and shapes[m[2]] != "egg":
                edges.setdefault(labels[m[1]], set()).add(labels[m[2]])
    # The programs of the project: those that link one of its libraries.
    programs = {labels[n] for n in labels if shapes[n] == "egg"
                and any(d.startswith("rvx_") for d in edges.get(labels[n], ()))}
    libraries = {labels[n] for n in labels if shapes[n] != "egg" and labels[n].startswith("rvx_")}
    return programs, libraries, edges


def reach(start, edges):
    seen, todo = set(), [start]
    while todo:
        for d in edges.get(todo.pop(), ()):
            if d not in seen:
                seen.add(d)
                todo.append(d)
    return seen


def cycles(libraries, edges):
    """Strongly connected groups of more than one library, or a library linking itself."""
    found, done = [], set()
    for lib in sorted(libraries):
        if lib in done:
            continue
        group = {l for l in reach(lib, edges) if l in libraries and lib in reach(l, edges)}
        done |= group | {lib}
        if len(group) > 1 or lib in edges.get(lib, ()):
            found.append(sorted(group | {lib}))
    return found


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    programs, libraries, edges = read_graph(sys.argv[1])
    found = cycles(libraries, edges)
    for group in found:
        print("cycle: " + " <-> ".join(group))
    if not found:
        print(f"no cycle among {len(libraries)} libraries")
    linked = {p: reach(p, edges) for p in programs}
    for lib in sys.argv[2:]:
        n = sum(lib in r for r in linked.values())
        print(f"{lib}: linked by {n} of {len(programs)} programs")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
