"""Picking colours off the screen with the real program."""

import unittest

from tintlet_driver import (Tintlet, client_rect, frame_rect, paint_root, rect_while_shown, title, wait_for,
                            xdotool)


class Capture(unittest.TestCase):
    def tearDown(self):
        paint_root("black")

    def test_hover_reads_the_pixel_and_a_press_picks_it(self):
        paint_root("#0CC807")
        with Tintlet() as app:
            x, y, w, h = client_rect(app.capture)
            app.move(x + w // 2, y + h // 2)
            wait_for(lambda: title(app.capture) == "R: 12 G: 200 B: 7", what="the hover readout")
            xdotool("click", 1)
            self.assertEqual(app.read_readout("f_hex"), "0CC807")
            self.assertEqual(app.read_readout("f_int"), str(12 + 200 * 256 + 7 * 65536))

    def test_letting_go_after_a_drag_retakes_the_snapshot(self):
        paint_root("#102030")
        with Tintlet() as app:
            # The screen changes after the snapshot; the picture does not.
            paint_root("#405060")
            x, y, w, h = client_rect(app.capture)
            app.move(x + 20, y + 20)
            wait_for(lambda: title(app.capture) == "R: 16 G: 32 B: 48", what="the old picture")
            fx, fy, fw, fh = frame_rect(app.capture)
            app.move(fx + fw // 2, fy + 8)  # the title bar
            xdotool("mousedown", 1)
            for step in range(1, 6):
                app.move(fx + fw // 2 + 30 * step, fy + 8 + 20 * step)
            xdotool("mouseup", 1)
            # Letting go starts the retake, which hides the window for a moment.
            wait_for(lambda: (rect_while_shown(frame_rect, app.capture) or (0, 0))[:2] == (fx + 150, fy + 100),
                     what="the window to move")
            nx, ny, _, _ = wait_for(lambda: rect_while_shown(client_rect, app.capture), what="the window to show")

            def hover_reads_new_colour():
                # The retake hides and shows the window; a pointer that
                # stood still meanwhile has to move to be read again.
                app.move(nx + 20, ny + 20)
                app.move(nx + 21, ny + 20)
                return title(app.capture) == "R: 64 G: 80 B: 96"

            wait_for(hover_reads_new_colour, what="the new picture")
            # The main window stayed where it was.
            self.assertEqual(frame_rect(app.main)[:2], (192, 107))


if __name__ == "__main__":
    unittest.main()
