#!/usr/bin/env python3
"""Every include of the rules points down: a folder of src/game/ (and its
tests in tests/game/) may include only its own folder and the folders below.

Usage: check_floors.py [ROOT]   (ROOT is the source tree, by default the one
this script sits in). Prints one line per upward include and exits with 1
when there is any.
"""
import os
import re
import sys

# The floors, lowest first. This is the only place the order is written.
FLOORS = "record core saves money tuning cars racing shell intro".split()
RANK = {name: i for i, name in enumerate(FLOORS)}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
GAME = re.compile(r"^game/([^/]+)/")
SOURCE = (".h", ".hpp", ".cpp", ".cc", ".inc")


def includes(path):
    """(line number, included name) of every quoted include of a file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


class NoFloor(Exception):
    def __init__(self, folder):
        super().__init__(folder)
        self.folder = folder


class Checker:
    def __init__(self, root):
        self.root = root
        self.support = os.path.join(root, "tests", "support")
        self.reach_of = {}  # support header -> (rank, what brings it in)
        self.unplaced = []

    def rel(self, path):
        return os.path.relpath(path, self.root).replace(os.sep, "/")

    def floor_of_name(self, name, here):
        """The floor a quoted include brings in, seen from the file's folder
        `here`: a rules header, a test header of another folder, or a support
        header (whose floor is the highest it reaches). None when it is none
        of them."""
        m = GAME.match(name)
        if m:
            if m.group(1) not in RANK:
                raise NoFloor(m.group(1))
            return RANK[m.group(1)], name
        local = os.path.normpath(os.path.join(here, name))
        tests_game = os.path.join(self.root, "tests", "game")
        if os.path.isfile(local) and local.startswith(tests_game + os.sep):
            folder = os.path.relpath(local, tests_game).split(os.sep)[0]
            if folder in RANK:
                return RANK[folder], self.rel(local)
        for candidate in (os.path.join(self.support, name), os.path.join(self.root, "tests", name)):
            candidate = os.path.normpath(candidate)
            if os.path.isfile(candidate) and candidate.startswith(self.support + os.sep):
                return self.reach(candidate)
        return None

    def reach(self, header):
        """The highest floor a support header brings in, with the include that
        brings it (for the message)."""
        if header in self.reach_of:
            return self.reach_of[header]
        self.reach_of[header] = (-1, self.rel(header))  # a header that includes itself back
        best = (-1, self.rel(header))
        for _, name in includes(header):
            got = self.floor_of_name(name, os.path.dirname(header))
            if got is not None and got[0] > best[0]:
                best = (got[0], got[1] if got[1] == name else name + " -> " + got[1])
        self.reach_of[header] = best
        return best

    def files(self):
        for top in ("src/game", "tests/game"):
            base = os.path.join(self.root, top)
            if not os.path.isdir(base):
                continue
            for folder in sorted(os.listdir(base)):
                if not os.path.isdir(os.path.join(base, folder)):
                    continue
                if folder not in RANK:
                    self.unplaced.append("%s/%s/: folder '%s' has no floor" % (top, folder, folder))
                    continue
                for dirpath, _, names in sorted(os.walk(os.path.join(base, folder))):
                    for name in sorted(names):
                        if name.endswith(SOURCE):
                            yield folder, os.path.join(dirpath, name)

    def run(self):
        faults = []
        self.unplaced = []
        for folder, path in self.files():
            own = RANK[folder]
            for number, name in includes(path):
                try:
                    got = self.floor_of_name(name, os.path.dirname(path))
                except NoFloor as e:
                    faults.append("%s:%d: includes folder '%s', which has no floor: %s" % (
                        self.rel(path), number, e.folder, name))
                    continue
                if got is None or got[0] <= own:
                    continue
                rank, via = got
                through = "" if via.startswith("game/") and via == name else " (via " + via + ")"
                faults.append("%s:%d: floor '%s' includes floor '%s': %s%s" % (
                    self.rel(path), number, folder, FLOORS[rank], name, through))
        return self.unplaced + faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if not os.path.isdir(os.path.join(root, "src", "game")):
        print("no src/game under " + root, file=sys.stderr)
        return 2
    faults = Checker(os.path.abspath(root)).run()
    for fault in faults:
        print(fault)
    if faults:
        print("%d include(s) point up; the floors, lowest first: %s" % (len(faults), " ".join(FLOORS)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
