"""The program without a mouse: every command has a key, the capture window
picks from the keyboard, and the readouts' menu copies colours in the forms
people paste. Also where message boxes stand."""

import os
import subprocess
import tempfile
import time
import unittest

from PIL import Image

from tintlet_driver import (Tintlet, active_window, clear_clipboard, clipboard, client_rect, frame_rect,
                            is_viewable, paint_root_pattern, run, screenshot, title, viewable_popups, wait_for)


def pointer():
    out = run("xdotool", "getmouselocation", "--shell")
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"])


def readout_title(rgb):
    return "R: %d G: %d B: %d" % rgb


def hex_text(rgb):
    return "%02X%02X%02X" % rgb


def put_on_clipboard(text):
    # xclip stays behind to serve the clipboard until another owner comes.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


class Keyboard(unittest.TestCase):
    def start(self, **kwargs):
        app = Tintlet(**kwargs)
        self.addCleanup(app.quit)
        return app

    def focus_capture_window(self, app):
        """F5, the key of "Update screen capture form": a new snapshot, after
        which the capture window is the active window."""
        app.key("F5")
        wait_for(lambda: active_window() == app.capture and is_viewable(app.capture),
                 what="the capture window to be active after its snapshot")
        time.sleep(0.3)

    def copy_focused(self, app, what):
        clear_clipboard()
        app.key("ctrl+a")
        app.key("ctrl+c")
        return wait_for(clipboard, timeout=3, what=what)

    def readout_by_keys(self, app, radio_key, tabs, what):
        """The text of a readout reached by keys alone: the radio button's
        key brings the main window forward with that button focused, then
        Tab moves on `tabs` times."""
        app.key(radio_key)
        wait_for(lambda: active_window() == app.main, what="the main window to be active")
        for _ in range(tabs):
            app.key("Tab")
        return self.copy_focused(app, what)

    def test_a_whole_task_with_the_keyboard_only(self):
        """Background, a pixel picked in the capture window with the arrows
        and Space, the picture saved with its key: then the background
        readout holds the pixel and the file holds the picture."""
        paint_root_pattern("#3b6e8f", "#e8c872", cell=8)
        folder = tempfile.TemporaryDirectory(prefix="tintlet-keys-")
        self.addCleanup(folder.cleanup)
        app = self.start(cwd=folder.name)
        app.move(5, 5)

        app.key("alt+b")
        self.focus_capture_window(app)
        app.key("Right")  # the pointer is elsewhere: it goes to the picture's centre
        x, y, w, h = client_rect(app.capture)
        self.assertEqual(pointer(), (x + w // 2, y + h // 2))
        app.key("shift+Right", "Down", "Down", "Down")
        self.assertEqual(pointer(), (x + w // 2 + 10, y + h // 2 + 3))
        picture = screenshot().crop((x, y, x + w, y + h))
        pixel = picture.getpixel((w // 2 + 10, h // 2 + 3))
        wait_for(lambda: title(app.capture) == readout_title(pixel), what="the hover readout of the pixel")
        app.key("space")

        app.key("F2")
        dialog = app.await_save_dialog()
        path = os.path.join(folder.name, "picked.bmp")
        app.enter_file_name("picked")
        app.key("Return")
        app.wait_until_closed(dialog, what="the save dialog to close")
        wait_for(lambda: os.path.exists(path), what="the picture to be written")
        with Image.open(path) as saved:
            self.assertEqual(saved.size, (w, h))
            self.assertEqual(list(saved.convert("RGB").getdata()), list(picture.getdata()))

        # Back in the main window: the background readout holds the pixel.
        # From the checked radio button: three numeric fields, f_hex, f_int, b_hex.
        self.assertEqual(self.readout_by_keys(app, "alt+b", 6, "the background hex readout"), hex_text(pixel))

    def test_capture_window_keys(self):
        paint_root_pattern("#102030", "#f0e0d0", cell=4)
        app = self.start()
        app.move(5, 5)
        self.focus_capture_window(app)
        x, y, w, h = client_rect(app.capture)
        app.key("Up")
        self.assertEqual(pointer(), (x + w // 2, y + h // 2))
        for keys, expected in ((["Left"], (w // 2 - 1, h // 2)), (["shift+Up"], (w // 2 - 1, h // 2 - 10)),
                               (["shift+Left"] * 30, (0, h // 2 - 10)), (["shift+Down"] * 30, (0, h - 1))):
            with self.subTest(keys=keys):
                app.key(*keys)
                self.assertEqual(pointer(), (x + expected[0], y + expected[1]), "the pointer stays on the picture")
        picture = screenshot().crop((x, y, x + w, y + h))
        pixel = picture.getpixel((0, h - 1))
        wait_for(lambda: title(app.capture) == readout_title(pixel), what="the readout of the corner pixel")
        # Return picks into the active colour, here the foreground.
        app.key("Return")
        # From the checked radio button: three numeric fields, then f_hex.
        self.assertEqual(self.readout_by_keys(app, "alt+f", 4, "the foreground hex readout"), hex_text(pixel))

    def test_toolbar_keys_reach_past_a_numeric_field(self):
        app = self.start()
        app.click("r_l")
        app.type("12")
        # F3 drops down the window menu without touching the field's text.
        app.key("F3")
        wait_for(lambda: viewable_popups(app.process.pid), what="the window menu")
        app.key("Escape")
        wait_for(lambda: not viewable_popups(app.process.pid), what="the window menu to close")
        # The field kept its "12", which Enter now commits.
        app.key("Return")
        self.assertEqual(app.read_readout("f_hex"), "0C0000")
        # F1 opens the About window, which Escape leaves open.
        app.key("F1")
        about = app.wait_for_window(what="the About window")
        self.assertEqual(title(about), "About ...")
        app.key("Escape")
        time.sleep(0.3)
        self.assertTrue(is_viewable(about))

    def test_copy_as_items_of_a_readout(self):
        app = self.start()
        app.key("Right")  # red 1
        app.click("f_hex")
        app.key("ctrl+a")
        app.type("typed over")
        # Up from the top of a menu goes round to its last item.
        for steps, expected in ((["Up"], "rgb(1, 0, 0)"), (["Up", "Up"], "#010000")):
            with self.subTest(item=expected):
                clear_clipboard()
                app.key("Menu")
                wait_for(lambda: viewable_popups(app.process.pid), what="the readout's menu")
                app.key(*steps, "Return")
                self.assertEqual(wait_for(clipboard, timeout=3, what="the copied colour"), expected)
        # Ctrl+C still copies the readout's own text.
        self.assertEqual(self.copy_focused(app, "the readout's text"), "typed over")

    def test_two_error_boxes_of_one_enter_stand_in_one_place(self):
        app = self.start()
        app.click("r_l")
        put_on_clipboard("abc")
        app.key("shift+Insert")
        app.key("Return")
        places = []
        for _ in range(2):
            box = wait_for(lambda: (lambda wid: wid if wid not in (None, app.main, app.capture) else None)(
                active_window()), what="an error box")
            places.append(frame_rect(box))
            app.key("Return")
            wait_for(lambda: active_window() != box, what="the box to close")
            time.sleep(0.1)
        self.assertEqual(places[0], places[1])
        mx, my, mw, mh = frame_rect(app.main)
        bx, by, bw, bh = places[0]
        # Qt centres a box over its owner as it guesses the box's frame
        # before the window manager has drawn it: close, not to the pixel.
        self.assertLessEqual(abs((bx + bw // 2) - (mx + mw // 2)), 4, "centred over the main window")
        self.assertLessEqual(abs((by + bh // 2) - (my + mh // 2)), 32, "centred over the main window")


if __name__ == "__main__":
    unittest.main()
