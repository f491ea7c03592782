"""A screen read whose picture cannot be held in memory is reported, and
the program goes on with the picture and the colours it had. CTest runs
this on a 6000 x 6000 screen, whose pictures take 144 MB each.

The plain build is held to what it uses plus 64 MB of address space once
it stands ready (prlimit on the running program). A sanitized build
reserves terabytes of address space for its shadow memory, so there the
sanitizer's allocator refuses anything over 100 MB instead."""

import os
import subprocess
import tempfile
import time
import unittest

from tintlet_driver import (Tintlet, active_window, client_rect, is_viewable, paint_root, rect_while_shown, title,
                            wait_for, xdotool)

SANITIZED = "ASAN_OPTIONS" in os.environ
HEADROOM = 64 << 20
# How long a wait for a step on this screen's pictures may take: each one
# is 144 MB to draw, read or refuse.
SLOW = 120


def message(size):
    return "Not enough memory to read the screen (%d\u00d7%d)." % size


def address_space(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmSize:"):
                return int(line.split()[1]) * 1024
    raise AssertionError("no VmSize")


class LowMemory(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="tintlet-memory-")
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        paint_root("#3b6e8f")
        self.addCleanup(paint_root, "black")

    def start(self):
        env = {}
        if SANITIZED:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":max_allocation_size_mb=100:allocator_may_return_null=1"
        app = Tintlet(env=env, cwd=self.folder)
        self.addCleanup(app.quit)
        return app

    def limit_memory(self, app):
        if SANITIZED:
            return
        limit = address_space(app.process.pid) + HEADROOM
        subprocess.run(["prlimit", "--pid", str(app.process.pid), f"--as={limit}:"], check=True)
        self.addCleanup(subprocess.run, ["prlimit", "--pid", str(app.process.pid), "--as=unlimited:"])

    def expect_report(self, app, size):
        def box_open():
            wid = active_window()
            return wid if wid not in (None, app.main, app.capture) and is_viewable(wid) else None
        box = wait_for(box_open, timeout=SLOW, what="the error box")
        self.assertEqual(title(box), "Tintlet")
        self.assertEqual(app.copy_text(select_all=False, what="the error box's text"), message(size))
        app.key("Return")
        app.wait_until_closed(box, what="the error box to close")
        self.assertTrue(app.running())

    def test_a_snapshot_too_large_keeps_the_picture_and_the_colours(self):
        app = self.start()
        x, y, _, _ = client_rect(app.capture)
        app.move(x + 10, y + 10)
        wait_for(lambda: title(app.capture) == "R: 59 G: 110 B: 143", what="the first picture")
        colour = app.read_readout("f_hex")

        # Growing the window retakes the snapshot, of a screen in another
        # colour; that picture is the one to keep.
        paint_root("#8f6e3b")
        xdotool("windowsize", app.capture, 6000, 6000)
        size = wait_for(lambda: (rect_while_shown(client_rect, app.capture) or (0, 0, 0, 0))[2:] == (6000, 6000)
                        and (6000, 6000), what="the capture window to grow")
        if SANITIZED:
            # The sanitizer's allocator refuses the grown window's picture
            # itself (144 MB, over its 100 MB cap), so the retake the new
            # size starts is the one refused, and the first picture is kept.
            self.expect_report(app, size)
            kept = "R: 59 G: 110 B: 143"
        else:
            # The retake comes a while after the new size, once the grown
            # window is drawn; the screen may change only after it. Drawing
            # the window and reading its 144 MB take half a minute on a busy
            # machine.
            wait_for(lambda: self.hover_reads(app, "R: 143 G: 110 B: 59"), timeout=SLOW,
                     what="the grown window's picture")
            paint_root("#102030")
            self.limit_memory(app)
            xdotool("windowactivate", "--sync", app.capture)
            app.key("alt+u")
            self.expect_report(app, size)
            kept = "R: 143 G: 110 B: 59"

        wait_for(lambda: is_viewable(app.capture), timeout=SLOW, what="the capture window to be back")
        wait_for(lambda: self.hover_reads(app, kept), what="the kept picture's readout")
        self.assertEqual(app.read_readout("f_hex"), colour)

    @staticmethod
    def hover_reads(app, readout):
        """Whether the capture window's title reads `readout` over its
        corner; a pointer that stood still while a retake hid and showed
        the window has to move to be read again."""
        rect = rect_while_shown(client_rect, app.capture)
        if not rect:
            return False
        x, y, _, _ = rect
        app.move(x + 11, y + 10)
        app.move(x + 10, y + 10)
        return title(app.capture) == readout

    def test_a_full_screen_capture_too_large_opens_no_dialog(self):
        app = self.start()
        colour = app.read_readout("f_hex")
        self.limit_memory(app)
        app.click("full_but")
        self.expect_report(app, (6000, 6000))
        time.sleep(1)
        self.assertIn(active_window(), (app.main, app.capture), "no save dialog opened")
        self.assertTrue(is_viewable(app.main) and is_viewable(app.capture))
        self.assertEqual(os.listdir(self.folder), [])
        self.assertEqual(app.read_readout("f_hex"), colour)


if __name__ == "__main__":
    unittest.main()
