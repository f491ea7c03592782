"""Texts that do not convert, typed, pasted and committed in the real
program: each failure shows exactly the expected error boxes, one after the
other, and leaves the colour as it was."""

import subprocess
import time
import unittest

from tintlet_driver import Tintlet, active_window, clear_clipboard, clipboard, title, wait_for


def put_on_clipboard(text):
    # xclip stays behind to serve the clipboard until another owner comes.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


def message(text):
    return f"'{text}' is not a valid integer value."


class BadInput(unittest.TestCase):
    RED = "4D0000"  # red 77, committed before each case

    def start(self):
        app = Tintlet()
        self.addCleanup(app.quit)
        app.click("r_l")
        app.type("77")
        app.key("Return")
        self.assertEqual(self.reports(app), [])
        self.assertEqual(app.read_readout("f_hex"), self.RED)
        app.click("r_l")  # selects the whole field
        return app

    def reports(self, app, quiet=1.0):
        """The texts of the error boxes that open now, one after the other,
        each closed with Return; [] when none opens within `quiet` seconds."""
        texts = []
        while True:
            def box_open():
                wid = active_window()
                return wid if wid not in (None, app.main, app.capture) else None
            try:
                box = wait_for(box_open, timeout=quiet, what="an error box")
            except AssertionError:
                return texts
            self.assertEqual(title(box), "Tintlet")
            clear_clipboard()
            app.key("ctrl+c")
            texts.append(wait_for(clipboard, timeout=3, what="the box's text"))
            app.key("Return")
            wait_for(lambda: active_window() != box, what="the box to close")
            time.sleep(0.1)

    def paste(self, app, text):
        put_on_clipboard(text)
        app.key("shift+Insert")
        self.assertEqual(self.reports(app), [], "pasting runs no handler")

    def test_a_pasted_text_that_does_not_convert_reports_at_every_step(self):
        app = self.start()
        self.paste(app, "abc")
        for step, keys, count in (("a typed digit", "1", 1), ("a backspace", "BackSpace", 1),
                                  ("a discarded letter", "q", 1), ("Enter", "Return", 2)):
            with self.subTest(step=step):
                app.key(keys)
                # The text the messages quote shows the field still holds "abc".
                self.assertEqual(self.reports(app), [message("abc")] * count)
        # Leaving reports once, and the focus stays where the user put it.
        app.click("g_l")
        self.assertEqual(self.reports(app), [message("abc")])
        self.assertEqual(app.read_readout("f_hex"), self.RED)
        app.click("g_l")
        app.type("5")
        app.key("Return")
        self.assertEqual(self.reports(app), [])
        self.assertEqual(app.read_readout("f_hex"), "4D0500")

    def test_pasted_texts_committed_with_enter(self):
        cases = (
            # pasted, typed after it, reports, f_hex afterwards
            ("-5", "", [], "000000"),
            ("-5", "7", [], "070000"),  # "0" at the next character, then "07"
            ("0xff", "", [], "FF0000"),
            ("$ff", "", [], "FF0000"),
            (" 12", "", [], "0C0000"),
            ("12 ", "", [message("12 ")] * 2, self.RED),
            ("99999999999", "", [message("99999999999")] * 2, self.RED),
        )
        for pasted, typed, reports, f_hex in cases:
            with self.subTest(pasted=pasted, typed=typed):
                app = self.start()
                self.paste(app, pasted)
                if typed:
                    app.type(typed)
                    self.assertEqual(self.reports(app), [])
                app.key("Return")
                self.assertEqual(self.reports(app), reports)
                # A text that failed is still there: leaving reports it once more.
                app.click("f_hex")
                self.assertEqual(self.reports(app), reports[:1])
                self.assertEqual(app.copy_text(what="the text of f_hex"), f_hex)
                app.quit()

    def test_a_huge_pasted_text_is_quoted_cut_short(self):
        # Ten megabytes, far more than a box can show: each box quotes its
        # start, cut short with an ellipsis, and comes at once; before, the
        # first box took a minute to lay out.
        text = "abc" * 3_333_333 + "END"
        quoted = f"'{text[:256]}\u2026' is not a valid integer value."
        app = self.start()
        self.paste(app, text)
        app.key("Return")
        self.assertEqual(self.reports(app, quiet=5.0), [quoted] * 2)
        app.click("f_hex")
        self.assertEqual(self.reports(app, quiet=5.0), [quoted])
        self.assertEqual(app.copy_text(what="the text of f_hex"), self.RED)

    def test_an_emptied_field(self):
        for commit, reports in (("Enter", [message("")]), ("leaving", [])):
            with self.subTest(commit=commit):
                app = self.start()
                app.key("BackSpace")
                self.assertEqual(self.reports(app), [])
                if commit == "Enter":
                    app.key("Return")
                else:
                    app.click("g_l")
                self.assertEqual(self.reports(app), reports)
                self.assertEqual(app.read_readout("f_hex"), self.RED)
                app.quit()

    def test_a_nine_typed_in_front_of_ten_zeros(self):
        app = self.start()
        app.type("0000000000")
        app.key("Home")
        app.type("9")
        self.assertEqual(self.reports(app), [], "the check saw the zeros, which convert")
        too_big = message("90000000000")
        for step, keys, count in (("the next character", "1", 1), ("Enter", "Return", 2)):
            with self.subTest(step=step):
                app.key(keys)
                self.assertEqual(self.reports(app), [too_big] * count)
        app.click("g_l")
        self.assertEqual(self.reports(app), [too_big])
        self.assertEqual(app.read_readout("f_hex"), self.RED)


if __name__ == "__main__":
    unittest.main()
