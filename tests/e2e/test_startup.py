"""Start-up: the window set, its places and the keyboard focus."""

import unittest

from tintlet_driver import Tintlet, client_rect, frame_rect, is_viewable, title, wait_for


class StartUp(unittest.TestCase):
    def test_windows_at_their_places(self):
        with Tintlet() as app:
            self.assertEqual(title(app.main), "Tintlet")
            self.assertEqual(title(app.capture), "")
            main_x, main_y, main_w, main_h = frame_rect(app.main)
            self.assertEqual((main_x, main_y), (192, 107))
            self.assertEqual(client_rect(app.main)[2:], (255, 335))
            cap_x, cap_y, cap_w, cap_h = frame_rect(app.capture)
            self.assertEqual(cap_y, main_y, "the tops are level")
            self.assertEqual(cap_x, main_x + main_w, "the capture window touches the main window")
            self.assertEqual((cap_w, cap_h), (287, 262))
            about = app.find_window("about")
            self.assertTrue(about is None or not is_viewable(about), "the About window is not shown")

    def test_right_arrow_after_start_moves_red(self):
        with Tintlet() as app:
            app.key("Right")
            self.assertEqual(app.read_readout("f_hex"), "010000")
            self.assertEqual(app.read_readout("f_int"), "1")

    def test_closing_the_main_window_ends_the_program(self):
        with Tintlet() as app:
            app.key("alt+F4")
            wait_for(lambda: not app.running(), what="the program to end")
            self.assertEqual(app.process.returncode, 0)


if __name__ == "__main__":
    unittest.main()
