"""What the program says on its command line and when it has no display:
the texts, the exit statuses, and no window or abort on the way. These run
without an X server on purpose."""

import os
import socket
import subprocess
import tempfile
import unittest

TINTLET = os.environ.get("TINTLET", "tintlet")


def unused_displays(count=1):
    """Display numbers no X server listens on here."""
    found = []
    for number in range(150, 400):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            found.append(f":{number}")
            if len(found) == count:
                return found
    raise AssertionError("no free display number")


def unused_display():
    return unused_displays()[0]


def run_tintlet(*args, display=None, stdout=subprocess.PIPE):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    if display is not None:
        env["DISPLAY"] = display
    with tempfile.TemporaryDirectory(prefix="tintlet-cwd.") as cwd:
        result = subprocess.run([TINTLET, *args], env=env, cwd=cwd, stdout=stdout, stderr=subprocess.PIPE,
                                text=True, timeout=60)
        # An abort would leave a core file in the working folder.
        result.left_behind = os.listdir(cwd)
    return result


class Answers(unittest.TestCase):
    """--help and --version answer on standard output, with status 0, and
    need no display: none is set, so a window would have failed."""

    def test_help_and_version(self):
        version = os.environ["TINTLET_VERSION"]
        cases = [
            (["--help"], "Usage: tintlet [--help | --version | --check-screen]\n",
             ["--version", "DISPLAY", "tintlet --pick [--format NAME] [--copy]", "--format NAME", "hex", "--copy",
              '"tintlet --pick --copy"', '"Pick a colour"']),
            (["--version"], f"Tintlet {version}\n", ["The Tintlet developers", "MIT"]),
            # An option counts wherever it stands, and --help wins over --version.
            (["-display", ":0", "--version"], f"Tintlet {version}\n", []),
            (["--version", "--help"], "Usage: tintlet", []),
        ]
        for args, starts, mentions in cases:
            with self.subTest(args=args):
                result = run_tintlet(*args)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, "")
                self.assertTrue(result.stdout.startswith(starts), result.stdout)
                for text in mentions:
                    self.assertIn(text, result.stdout)
                self.assertEqual(result.left_behind, [])

    def test_lost_answer_fails(self):
        with open("/dev/full", "w") as full:
            result = run_tintlet("--help", stdout=full)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "tintlet: cannot write to standard output\n")


class PickOptions(unittest.TestCase):
    """What --pick refuses is answered before any display is needed: one
    line naming the formats, status 2."""

    def test_a_format_it_does_not_know(self):
        cases = [
            (["--pick", "--format", "nonsense"], 'unknown format "nonsense"'),
            (["--pick", "--format=nonsense"], 'unknown format "nonsense"'),
            (["--pick", "--copy", "--format"], "--format needs a format name"),
        ]
        for args, says in cases:
            with self.subTest(args=args):
                result = run_tintlet(*args)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, "")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].startswith("tintlet: "), lines[0])
                self.assertIn(says, lines[0])
                self.assertIn("hex", lines[0].split(":")[-1])

    def test_no_display_is_a_screen_it_cannot_read(self):
        for args in (["--pick"], ["--pick", "--copy"]):
            with self.subTest(args=args):
                result = run_tintlet(*args, display=unused_display())
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, "")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertIn("cannot open the X display", lines[0])
                self.assertEqual(result.left_behind, [])


class NoDisplay(unittest.TestCase):
    def test_one_line_and_status_1(self):
        free, other = unused_displays(2)
        cases = [
            ("DISPLAY unset", None, [], "DISPLAY is not set"),
            ("DISPLAY empty", "", [], "DISPLAY is not set"),
            ("no server there", free, [], f'cannot open the X display "{free}"'),
            # The line names the display that was tried, not DISPLAY.
            ("-display given", other, ["-display", free], f'cannot open the X display "{free}"'),
            ("-display given, DISPLAY unset", None, ["-display", free], f'cannot open the X display "{free}"'),
        ]
        for name, display, args, says in cases:
            with self.subTest(name):
                result = run_tintlet(*args, display=display)
                self.assertEqual(result.returncode, 1, result.stderr)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].startswith("tintlet: "), lines[0])
                self.assertIn(says, lines[0])
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.left_behind, [])


if __name__ == "__main__":
    unittest.main()
