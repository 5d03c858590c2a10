#!/usr/bin/env python3
"""The unity name check against two fixture files whose clashes are known."""
import pathlib
import subprocess
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK = ROOT / "tools" / "unity_names.py"
FIXTURES = pathlib.Path(__file__).resolve().parent / "unity_names"


def run(*files):
    done = subprocess.run([sys.executable, str(CHECK), "--files", *map(str, files)],
                          capture_output=True, text=True)
    return done.returncode, done.stdout


class UnityNames(unittest.TestCase):
    def test_reports_each_file_local_name_both_files_define(self):
        code, out = run(FIXTURES / "first.cpp.in", FIXTURES / "second.cpp.in")
        self.assertEqual(code, 1, out)
        clashes = sorted(line.split("`")[1] for line in out.splitlines() if "`" in line)
        self.assertEqual(clashes, ["rs::Fixture", "rs::attributed", "rs::helper", "rs::kStep", "rs::pick"])
        self.assertIn("first.cpp.in:7 and ", out)
        self.assertIn("second.cpp.in:5 both define file-local `rs::kStep`", out)

    def test_one_file_alone_is_clean(self):
        self.assertEqual(run(FIXTURES / "first.cpp.in"), (0, ""))


if __name__ == "__main__":
    unittest.main()
