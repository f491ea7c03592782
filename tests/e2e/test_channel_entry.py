"""Typing channel values into the real program, and the error box."""

import time
import unittest

from tintlet_driver import Tintlet, active_window, clipboard, title, wait_for


class ChannelEntry(unittest.TestCase):
    def test_typed_red_commits_on_enter(self):
        with Tintlet() as app:
            app.click("r_l")
            app.type("300")
            app.key("Return")
            self.assertEqual(app.read_readout("f_hex"), "FF0000")
            self.assertEqual(app.read_readout("f_int"), "255")

    def test_enter_in_an_emptied_field_reports_the_conversion_error(self):
        with Tintlet() as app:
            app.click("g_l")
            app.key("BackSpace")
            app.key("Return")
            box = wait_for(lambda: active_window() not in (None, app.main, app.capture) and active_window(),
                           what="the error box")
            self.assertEqual(title(box), "Tintlet")
            app.key("ctrl+c")
            self.assertEqual(wait_for(clipboard, what="the box's text"), "'' is not a valid integer value.")
            app.key("Return")
            wait_for(lambda: active_window() == app.main, what="the box to close")
            time.sleep(0.2)
            # One report only: the main window is active again, no second box.
            self.assertEqual(active_window(), app.main)
            self.assertEqual(app.read_readout("f_hex"), "000000")


if __name__ == "__main__":
    unittest.main()
