"""The toolbar: hover captions, the window menu, and the hidden main
window's way back through the capture window."""

import time
import unittest

from tintlet_driver import (OtherProgram, Tintlet, TitleSpy, active_window, drag_window, frame_rect,
                            is_viewable, paint_root_pattern, title, viewable_popups, wait_for, windows_named,
                            xdotool)

BUTTONS = [
    ("save_but", "Save picture"),
    ("sh_but", "Show/Hide forms"),
    ("full_but", "Full screen capture and save to a file"),
    ("update_but", "Update screen capture form"),
    ("about_but", "About..."),
]

HIDE_CAPTURE, HIDE_MAIN = 0, 1

# A place on the main window away from the toolbar.
AWAY = "color_panel"


def wait_for_title(app, text):
    wait_for(lambda: title(app.main) == text, timeout=5, what=f"the title {text!r}")


class HoverCaptions(unittest.TestCase):
    def test_each_button_shows_its_caption_while_the_pointer_is_on_it(self):
        with Tintlet() as app:
            for name, caption in BUTTONS:
                with self.subTest(button=name):
                    app.move(*app.control_center(name))
                    wait_for_title(app, caption)
                    app.move(*app.control_center(AWAY))
                    wait_for_title(app, "Tintlet")

    def test_moving_straight_to_the_next_button_changes_the_title_twice(self):
        # Leaving one button sets "Tintlet" and entering the next sets its
        # caption, one right after the other: the spy sees two changes, and
        # reads the first as "Tintlet" or, when it gets to it late, already
        # as the caption.
        with Tintlet() as app, TitleSpy(app.main) as spy:
            app.move(*app.control_center("save_but"))
            wait_for(lambda: spy.titles()[-1] == "Save picture", what="the first caption")
            for (_, before), (name, caption) in zip(BUTTONS, BUTTONS[1:]):
                with self.subTest(step=f"{before} -> {caption}"):
                    seen = len(spy.titles())
                    app.move(*app.control_center(name))
                    wait_for(lambda: len(spy.since(seen)) >= 2, what="two title changes")
                    time.sleep(0.2)
                    changes = spy.since(seen)
                    self.assertEqual(len(changes), 2, changes)
                    self.assertIn(changes[0], ("Tintlet", caption))
                    self.assertEqual(changes[1], caption)
            app.move(*app.control_center(AWAY))
            wait_for_title(app, "Tintlet")

    def test_no_captions_while_another_program_is_active(self):
        with Tintlet() as app, TitleSpy(app.main) as spy:
            seen = len(spy.titles())
            # The first slider has the keyboard, and shows it, while the
            # program is active.
            wait_for(app.shows_focus_frame, what="the focus frame of the active program")
            with OtherProgram():
                # The window manager has made the other program active; the
                # program sees it once its slider drops the focus frame.
                wait_for(lambda: not app.shows_focus_frame(), what="the program to see itself inactive")
                for name, _ in BUTTONS:
                    app.move(*app.control_center(name))
                app.move(*app.control_center(AWAY))
                time.sleep(0.3)
                self.assertEqual(spy.since(seen), [])
                self.assertEqual(title(app.main), "Tintlet")

    def test_a_press_let_go_off_the_button_clicks_nothing_and_keeps_the_caption(self):
        with Tintlet() as app:
            app.move(*app.control_center("about_but"))
            wait_for_title(app, "About...")
            xdotool("mousedown", 1)
            time.sleep(0.1)
            app.move(*app.control_center(AWAY))
            xdotool("mouseup", 1)
            time.sleep(0.5)
            about = app.find_window("about")
            self.assertFalse(about is not None and is_viewable(about), "the About window stays closed")
            self.assertEqual(title(app.main), "About...")
            # The next button entered and left brings "Tintlet" back.
            app.move(*app.control_center("full_but"))
            wait_for_title(app, "Full screen capture and save to a file")
            app.move(*app.control_center(AWAY))
            wait_for_title(app, "Tintlet")


class WindowMenu(unittest.TestCase):
    def test_the_menu_opens_on_the_press_below_the_button(self):
        with Tintlet() as app:
            x, y, _, _ = app.open_window_menu()
            left, top = app.main_point(64, 8)
            self.assertEqual((x, y), (left - 1, top + 25))
            # A press on the button closes the menu, which stays closed.
            app.click("sh_but")
            wait_for(lambda: not viewable_popups(app.process.pid), what="the menu to close")
            time.sleep(0.3)
            self.assertEqual(viewable_popups(app.process.pid), [])

    def test_the_capture_window_hides_and_comes_back_docked_with_its_picture(self):
        paint_root_pattern()
        with Tintlet() as app:
            picture = app.capture_picture()
            app.choose_from_window_menu(HIDE_CAPTURE)
            wait_for(lambda: not is_viewable(app.capture), what="the capture window to hide")
            self.assertTrue(is_viewable(app.main))
            # The item lay below the button, so sh_but's caption stays.
            self.assertEqual(title(app.main), "Show/Hide forms")

            # The main window moves while the capture window is away; the
            # grid under the new place differs from the old one.
            drag_window(app.main, 37, 23)
            main_x, main_y, main_w, _ = frame_rect(app.main)
            self.assertNotEqual((main_x, main_y), (192, 107))

            app.choose_from_window_menu(HIDE_CAPTURE)
            wait_for(lambda: is_viewable(app.capture), what="the capture window to come back")
            cap_x, cap_y, _, _ = frame_rect(app.capture)
            self.assertEqual((cap_x, cap_y), (main_x + main_w, main_y))
            time.sleep(0.3)
            self.assertEqual(app.capture_picture().tobytes(), picture.tobytes(), "the old picture, no new snapshot")

            # The item's next use hides it again.
            app.choose_from_window_menu(HIDE_CAPTURE)
            wait_for(lambda: not is_viewable(app.capture), what="the capture window to hide again")

    def test_hiding_the_main_window_is_refused_while_the_capture_window_is_hidden(self):
        with Tintlet() as app:
            app.choose_from_window_menu(HIDE_CAPTURE)
            wait_for(lambda: not is_viewable(app.capture), what="the capture window to hide")
            app.choose_from_window_menu(HIDE_MAIN)
            box = wait_for(lambda: windows_named("Information"), what="the information box")[0]
            wait_for(lambda: active_window() == box, what="the box to be active")
            # Centred on the screen (1280 x 1024 under the test session).
            x, y, w, h = frame_rect(box)
            self.assertLessEqual(abs(2 * x + w - 1280), 1)
            self.assertLessEqual(abs(2 * y + h - 1024), 1)
            self.assertTrue(is_viewable(app.main))
            self.assertFalse(is_viewable(app.capture))

            app.key("Return")
            wait_for(lambda: not windows_named("Information"), what="the box to close")
            self.assertTrue(is_viewable(app.main))
            self.assertFalse(is_viewable(app.capture))

    def test_the_hidden_main_window_comes_back_with_a_left_click_on_the_picture(self):
        with Tintlet() as app:
            main_frame = frame_rect(app.main)
            capture_frame = frame_rect(app.capture)
            app.choose_from_window_menu(HIDE_MAIN)
            wait_for(lambda: not is_viewable(app.main), what="the main window to hide")
            self.assertTrue(is_viewable(app.capture))
            self.assertTrue(app.running())

            cx, cy, cw, ch = frame_rect(app.capture)
            picture_point = (cx + cw // 2, cy + ch // 2)
            app.click_at(*picture_point, button=3)
            time.sleep(0.5)
            self.assertFalse(is_viewable(app.main), "a right press does not bring it back")

            app.click_at(*picture_point, button=1)
            wait_for(lambda: is_viewable(app.main), what="the main window to come back")
            self.assertEqual(frame_rect(app.main), main_frame)
            self.assertEqual(frame_rect(app.capture), capture_frame)


if __name__ == "__main__":
    unittest.main()
