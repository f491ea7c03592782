"""The About window: its place, how it closes, the windows it blocks, and
its links handed to the desktop."""

import os
import time
import unittest

from tintlet_driver import (DesktopRecorder, Tintlet, TitleSpy, active_window, client_rect, close_box,
                            drag_window, frame_rect, is_viewable, paint_root_pattern, title, viewable_popups,
                            wait_for)

# The maker's addresses the program was built with (CMake hands them over).
WEB_ADDRESS = os.environ.get("TINTLET_WEB_ADDRESS", "https://www.example.com/tintlet")
EMAIL_ADDRESS = os.environ.get("TINTLET_EMAIL_ADDRESS", "tintlet@example.com")

# Client-area places of the About window's controls.
ABOUT_CONTROLS = {
    "www_l": (56, 168),
    "email_l": (56, 192),
    "RxSpeedButton1": (224, 184, 73, 25),
}


def truncated_half(value):
    """Half of an integer, truncated toward zero."""
    return int(value / 2)


class AboutWindow(unittest.TestCase):
    def open_about(self, app):
        app.click("about_but")
        about = wait_for(lambda: (w := app.find_window("about")) and is_viewable(w) and w, what="the About window")
        wait_for(lambda: active_window() == about, what="the About window to be active")
        time.sleep(0.2)
        return about

    def about_point(self, about, x, y):
        """A point of the About window's client area on the screen."""
        cx, cy, _, _ = client_rect(about)
        return (cx + x, cy + y)

    def click_ok(self, app, about):
        x, y, w, h = ABOUT_CONTROLS["RxSpeedButton1"]
        app.click_at(*self.about_point(about, x + w // 2, y + h // 2))

    def wait_closed(self, app, about):
        wait_for(lambda: not is_viewable(about), what="the About window to close")
        wait_for(lambda: active_window() == app.main, what="the main window to be active again")

    def test_first_centred_over_the_main_window_then_kept_where_left(self):
        with Tintlet() as app:
            about = self.open_about(app)
            mx, my, mw, mh = frame_rect(app.main)
            ax, ay, aw, ah = frame_rect(about)
            self.assertEqual(client_rect(about)[2:], (305, 219))
            self.assertEqual(title(about), "About ...")
            expected = (max(0, mx + truncated_half(mw - aw)), max(0, my + truncated_half(mh - ah)))
            self.assertEqual((ax, ay), expected)

            drag_window(about, 60, 40)
            moved = frame_rect(about)[:2]
            self.assertNotEqual(moved, (ax, ay))
            self.click_ok(app, about)
            self.wait_closed(app, about)

            about = self.open_about(app)
            self.assertEqual(frame_rect(about)[:2], moved)

    def test_escape_and_enter_leave_it_open_ok_and_the_close_box_close_it(self):
        with Tintlet() as app:
            about = self.open_about(app)
            app.key("Escape")
            app.key("Return")
            app.key("KP_Enter")
            time.sleep(0.3)
            self.assertTrue(is_viewable(about))

            self.click_ok(app, about)
            self.wait_closed(app, about)
            # The pointer left the About button by the About window, so the
            # button's hover caption stays until a button is entered and left.
            self.assertEqual(title(app.main), "About...")

            about = self.open_about(app)
            app.click_at(*close_box(about))
            self.wait_closed(app, about)
            self.assertTrue(app.running())
            self.assertTrue(is_viewable(app.main))
            self.assertTrue(is_viewable(app.capture))

    def test_the_main_and_capture_windows_take_no_input_while_it_is_open(self):
        paint_root_pattern()
        with Tintlet() as app, TitleSpy(app.main) as spy:
            about = self.open_about(app)
            seen = len(spy.titles())
            # The toolbar: no hover captions, no menu, no second About.
            for name in ("save_but", "full_but", "update_but", "about_but"):
                app.move(*app.control_center(name))
            app.click("sh_but")
            time.sleep(0.3)
            self.assertEqual(viewable_popups(app.process.pid), [])
            # The capture window: a press would pick a colour there.
            cx, cy, cw, ch = frame_rect(app.capture)
            app.click_at(cx + cw // 2, cy + ch // 2)
            time.sleep(0.3)
            self.assertEqual(spy.since(seen), [])
            self.assertTrue(is_viewable(about))
            self.assertEqual(active_window(), about)

            self.click_ok(app, about)
            self.wait_closed(app, about)
            self.assertEqual(app.read_readout("f_hex"), "000000", "no colour was picked")

    def test_link_clicks_hand_the_addresses_to_the_desktop(self):
        with DesktopRecorder() as desktop, Tintlet(env=desktop.env) as app:
            about = self.open_about(app)
            app.click_at(*self.about_point(about, ABOUT_CONTROLS["www_l"][0] + 10, ABOUT_CONTROLS["www_l"][1] + 6))
            wait_for(lambda: desktop.requests(), what="the web address to reach the desktop")
            app.click_at(*self.about_point(about, ABOUT_CONTROLS["email_l"][0] + 10,
                                           ABOUT_CONTROLS["email_l"][1] + 6))
            wait_for(lambda: len(desktop.requests()) == 2, what="the e-mail address to reach the desktop")
            self.assertEqual(desktop.requests(), [WEB_ADDRESS, "mailto:" + EMAIL_ADDRESS])
            self.assertTrue(is_viewable(about))
            self.assertEqual(active_window(), about)


if __name__ == "__main__":
    unittest.main()
