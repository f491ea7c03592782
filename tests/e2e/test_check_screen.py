"""`tintlet --check-screen`: the session it finds, the readers it passes
over and why, the one it chooses, one read of the whole screen, and the
status, 0 when the screen can be read and 1 when it cannot. The same file
runs under tests/xsession (X11), under tests/waylandsession on sway with
and without a portal, and anywhere without a display."""

import os
import re
import subprocess
import unittest

from tintlet_driver import paint_root_pattern

TINTLET = os.environ.get("TINTLET", "tintlet")
ON_SWAY = os.environ.get("XDG_CURRENT_DESKTOP") == "sway" and bool(os.environ.get("WAYLAND_DISPLAY"))
ON_X11 = bool(os.environ.get("DISPLAY")) and not os.environ.get("WAYLAND_DISPLAY")
WITH_PORTAL = bool(os.environ.get("WAYLAND_SESSION_PORTAL_PID"))

WLR = "Wayland screen copy (wlr-screencopy-unstable-v1)"
EXT = "Wayland screen copy (ext-image-copy-capture-v1)"
X11 = "X11 (the X server's root window)"
PORTAL = "Screenshot portal (org.freedesktop.portal.Screenshot)"
READ = re.compile(r"^Test read: (\d+)x(\d+) pixels in [0-9.]+ ms, (more than one colour|one colour only .*)$")


def check_screen(env=None, drop=()):
    full = {k: v for k, v in os.environ.items() if k not in drop}
    full.update(env or {})
    result = subprocess.run([TINTLET, "--check-screen"], env=full, capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout.splitlines(), result.stderr


class Check(unittest.TestCase):
    def assertLines(self, lines, session, passed_over, chosen):
        """The lines up to the test read: the session, each reader passed
        over (name and a reason that contains the text given) and the
        chosen one."""
        self.assertTrue(lines and lines[0].startswith(f"Session: {session}"), lines)
        skipped = [line for line in lines if line.startswith("Not used: ")]
        self.assertEqual(len(skipped), len(passed_over), lines)
        for line, (reader, reason) in zip(skipped, passed_over):
            self.assertTrue(line.startswith(f"Not used: {reader}: "), line)
            self.assertIn(reason, line)
        self.assertIn(f"Chosen: {chosen}", lines)

    def assertReadable(self, lines, size, colours="more than one colour"):
        read = [READ.match(line) for line in lines if line.startswith("Test read: ")]
        self.assertEqual(len(read), 1, lines)
        self.assertIsNotNone(read[0], lines)
        self.assertEqual((int(read[0].group(1)), int(read[0].group(2))), size)
        self.assertTrue(read[0].group(3).startswith(colours), lines)
        self.assertEqual(lines[-1], "Result: the screen can be read.")

    def assertUnreadable(self, lines, says):
        failed = [line for line in lines if line.startswith("Test read: failed: ")]
        self.assertEqual(len(failed), 1, lines)
        self.assertIn(says, failed[0])
        self.assertEqual(lines[-1], "Result: the screen cannot be read.")


class WithoutDisplay(Check):
    def test_says_so_and_fails(self):
        status, lines, _ = check_screen(drop=("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"))
        self.assertEqual(status, 1)
        self.assertEqual(lines[0], "Session: none (neither DISPLAY nor WAYLAND_DISPLAY is set)")
        self.assertTrue(lines[-1].startswith("Result: the screen cannot be read: Tintlet needs an X display"), lines)


@unittest.skipUnless(ON_X11, "runs under tests/xsession")
class OnX11(Check):
    def test_reads_the_root_window(self):
        paint_root_pattern()
        status, lines, stderr = check_screen()
        self.assertEqual(status, 0, stderr)
        self.assertLines(lines, "X11", [], X11)
        self.assertReadable(lines, (1280, 1024))

    def test_wayland_without_a_compositor_or_portal(self):
        """A session that calls itself Wayland, with no compositor and no
        session bus: the screen copy cannot reach a compositor, and the
        portal, chosen last, cannot be reached either."""
        status, lines, _ = check_screen(env={"WAYLAND_DISPLAY": "tintlet-no-such-compositor",
                                             "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/tintlet-bus"})
        self.assertEqual(status, 1)
        self.assertLines(lines, "Wayland", [(X11, "XWayland"), (EXT, "cannot be reached"), (WLR, "cannot be reached")],
                         PORTAL)
        self.assertUnreadable(lines, "no D-Bus session bus")

    def test_a_forced_reader_and_a_wrong_name(self):
        status, lines, _ = check_screen(env={"TINTLET_SCREEN_READER": "x11"})
        self.assertEqual(status, 0)
        named = "TINTLET_SCREEN_READER=x11 names another reader"
        self.assertLines(lines, "X11", [(EXT, named), (WLR, named), (PORTAL, named)], X11)
        status, lines, _ = check_screen(env={"TINTLET_SCREEN_READER": "grim"})
        self.assertEqual(status, 0)
        self.assertLines(lines, "X11", [("TINTLET_SCREEN_READER=grim", "names no reader")], X11)


@unittest.skipUnless(ON_SWAY, "runs under tests/waylandsession on sway")
class OnSway(Check):
    def test_the_compositor_s_screen_copy_is_chosen(self):
        status, lines, stderr = check_screen()
        self.assertEqual(status, 0, stderr)
        self.assertLines(lines, "Wayland", [(X11, "XWayland"), (EXT, "does not offer it")], WLR)
        # A bare sway shows its one background colour.
        self.assertReadable(lines, (1280, 1024), colours="one colour only")

    def test_the_portal_when_named(self):
        status, lines, _ = check_screen(env={"TINTLET_SCREEN_READER": "portal"})
        named = "TINTLET_SCREEN_READER=portal names another reader"
        self.assertLines(lines, "Wayland", [(X11, named), (EXT, named), (WLR, named)], PORTAL)
        if WITH_PORTAL:
            self.assertEqual(status, 0)
            self.assertReadable(lines, (1280, 1024), colours="one colour only")
        else:
            self.assertEqual(status, 1)
            self.assertUnreadable(lines, "No screenshot portal runs on this desktop")

    def test_a_protocol_the_compositor_lacks(self):
        status, lines, _ = check_screen(env={"TINTLET_SCREEN_READER": "wayland-ext"})
        self.assertEqual(status, 1)
        self.assertIn(f"Chosen: {EXT}", lines)
        self.assertUnreadable(lines, "offers no screen copy")


if __name__ == "__main__":
    unittest.main()
