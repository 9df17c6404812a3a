#!/usr/bin/env python3
"""The floors check on small source trees: one that includes up, one that
includes only down, one whose tests reach up through their support headers
and a test header of a higher folder, one with a folder that has no floor."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "scripts", "check_floors.py")


def check(tree):
    done = subprocess.run([sys.executable, SCRIPT, os.path.join(HERE, "fixtures", tree)],
                          capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class IncludesPointDown(unittest.TestCase):
    def test_an_include_of_a_higher_floor_fails_naming_file_line_and_both_floors(self):
        code, lines = check("up")
        self.assertEqual(code, 1)
        self.assertEqual(lines[0],
                         "src/game/core/news.cpp:3: floor 'core' includes floor 'shell': "
                         "game/shell/hub.h")
        # The header of the same floor and the shell's own files are fine.
        self.assertEqual(len([l for l in lines if l.startswith("src/")]), 1)

    def test_includes_of_the_own_and_lower_floors_pass(self):
        code, lines = check("down")
        self.assertEqual((code, lines), (0, []))

    def test_tests_are_held_to_their_folder_through_support_and_test_headers(self):
        code, lines = check("tests_up")
        self.assertEqual(code, 1)
        self.assertIn("tests/game/money/spon_test.cpp:2: floor 'money' includes floor 'cars': "
                      "fixture.h (via stock.h -> game/cars/car.h)", lines)
        self.assertIn("tests/game/money/spon_test.cpp:3: floor 'money' includes floor 'racing': "
                      "../racing/race_fixture.h (via tests/game/racing/race_fixture.h)", lines)

    def test_a_folder_outside_the_floors_is_reported(self):
        code, lines = check("unplaced")
        self.assertEqual(code, 1)
        self.assertIn("src/game/extra/: folder 'extra' has no floor", lines)
        self.assertIn("src/game/core/uses_extra.h:2: includes folder 'extra', which has no floor: "
                      "game/extra/extra.h", lines)


if __name__ == "__main__":
    unittest.main()
