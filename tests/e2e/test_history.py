"""The colour history, pasting and the copy formats, in the real program:
picks and pastes that land in the history file and survive a restart, two
programs sharing the file, a damaged file, a GIMP palette out and back in,
and the formats a readout's menu copies."""

import glob
import json
import os
import re
import shutil
import tempfile
import unittest

from tintlet_driver import (HISTORY_HEADER, Tintlet, active_window, clear_clipboard, clipboard, client_rect,
                            history_colours, is_viewable, paint_root, put_on_clipboard, title, viewable_popups,
                            wait_for, wait_for_steady, xdotool)


def write_history(folder, colours):
    os.makedirs(os.path.join(folder, "tintlet"), exist_ok=True)
    with open(os.path.join(folder, "tintlet", "history"), "w") as f:
        f.write(HISTORY_HEADER)
        for i, colour in enumerate(colours):
            f.write(f"{1734000000000 - i} {i + 1:016x} {colour}\n")


def gimp_palette_colours(path):
    """Reads a palette by GIMP's own rules for .gpl files and fails on
    anything GIMP would warn about: the first line "GIMP Palette"; then an
    optional "Name: " line and an optional "Columns: " line (0 to 256);
    then, but for "#" comments and blank lines, one colour a line: red,
    green and blue as whole numbers 0 to 255 separated by blanks, and an
    optional name after them."""
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    assert lines[0].rstrip("\r") == "GIMP Palette", lines[0]
    at = 1
    if at < len(lines) and lines[at].startswith("Name: "):
        at += 1
    if at < len(lines) and lines[at].startswith("Columns: "):
        columns = int(lines[at][len("Columns: "):])
        assert 0 <= columns <= 256, columns
        at += 1
    colours = []
    for line in lines[at:]:
        line = line.rstrip("\r")
        if not line.strip() or line.startswith("#"):
            continue
        match = re.match(r"^\s*(\d+)\s+(\d+)\s+(\d+)(?:\s+(.*))?$", line)
        assert match, f"not a colour line: {line!r}"
        rgb = tuple(int(v) for v in match.groups()[:3])
        assert all(0 <= v <= 255 for v in rgb), line
        colours.append("#%02X%02X%02X" % rgb)
    return colours


class History(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.mkdtemp(prefix="tintlet-history-")
        self.addCleanup(shutil.rmtree, self._dir, True)
        self.state = os.path.join(self._dir, "state")
        self.config = os.path.join(self._dir, "config")
        self.env = {"XDG_STATE_HOME": self.state, "XDG_CONFIG_HOME": self.config}

    def start(self):
        app = Tintlet(env=self.env)
        self.addCleanup(app.quit, check=False)
        return app

    def activate(self, app):
        xdotool("windowactivate", "--sync", app.main)
        wait_for(lambda: active_window() == app.main, what="the main window to be active")

    def paste(self, app, text):
        """Puts `text` on the clipboard and presses Ctrl+V in the main
        window, its keyboard on the red slider."""
        put_on_clipboard(text)
        self.activate(app)
        app.key("ctrl+v")

    def open_history(self, app):
        self.activate(app)
        app.key("alt+h")
        window = wait_for(lambda: app._find("history"), what="the history window")
        wait_for_steady(lambda: active_window() == window, hold=0.2, what="the history window to keep the keyboard")
        return window

    def file_dialog(self, app, history, what):
        """The file dialog the history window has just opened, once it has
        the keyboard in its file-name box."""
        dialog = app.wait_for_window(history, what=what)
        wait_for_steady(lambda: active_window() == dialog, hold=0.2, what=f"{what} to keep the keyboard")
        return dialog

    def copied_from_history(self, app):
        """What Ctrl+C in the history window's list copies."""
        clear_clipboard()
        app.key("ctrl+c")
        return wait_for(clipboard, timeout=3, what="the history's copy")

    def test_a_pick_lands_in_the_history_file_and_survives_a_restart(self):
        paint_root("#2a6f3b")
        app = self.start()
        x, y, w, h = client_rect(app.capture)
        app.click_at(x + w // 2, y + h // 2)
        self.assertEqual(wait_for(lambda: history_colours(self.state), what="the history file"), ["#2A6F3B"])
        # The folder is its owner's alone.
        self.assertEqual(os.stat(os.path.join(self.state, "tintlet")).st_mode & 0o077, 0)
        app.quit()

        again = self.start()
        history = self.open_history(again)
        self.assertEqual(title(history), "Color history")
        # The newest colour is the current one; Ctrl+C copies it as #RRGGBB
        # unless another format was chosen, and Enter makes it the Active
        # colour.
        self.assertEqual(self.copied_from_history(again), "#2A6F3B")
        again.key("Return")
        again.key("Escape")
        wait_for(lambda: not is_viewable(history), what="the history window to close")
        self.assertEqual(again.read_readout("f_hex"), "2A6F3B")

    def test_two_programs_adding_at_once_keep_both_sets(self):
        first, second = self.start(), self.start()
        # Each pastes in turn with no wait between, so that each writes
        # while its view of the file is out of date.
        for i in range(5):
            self.paste(first, f"#0000A{i}")
            self.paste(second, f"#0000B{i}")
        expected = {f"#0000A{i}" for i in range(5)} | {f"#0000B{i}" for i in range(5)}
        got = wait_for(lambda: (lambda c: c if c and set(c) == expected else None)(history_colours(self.state)),
                       what="both programs' colours in the file")
        self.assertEqual(len(got), 10)
        # Each program's own colours keep their order.
        self.assertEqual([c for c in got if "A" in c[1:]], [f"#0000A{i}" for i in reversed(range(5))])

    def test_an_open_history_window_follows_another_programs_colours(self):
        first, second = self.start(), self.start()
        history = self.open_history(first)
        self.paste(second, "#0000C1")
        self.paste(second, "#0000C2")
        wait_for(lambda: history_colours(self.state) == ["#0000C2", "#0000C1"], what="the second program's colours")

        def listed():
            """The colours the window lists, all selected and copied; None
            while it lists none."""
            xdotool("windowactivate", "--sync", history)
            wait_for(lambda: active_window() == history, what="the history window to be active")
            clear_clipboard()
            first.key("ctrl+a", "ctrl+c")
            try:
                return wait_for(clipboard, timeout=2, what="the history's copy").split("\n")
            except AssertionError:
                return None
        self.assertEqual(wait_for(lambda: (lambda c: c if c == ["#0000C2", "#0000C1"] else None)(listed()),
                                  timeout=20, what="the open window to list them"),
                         ["#0000C2", "#0000C1"])

    def test_a_damaged_file_is_kept_aside_and_the_program_starts(self):
        damaged = HISTORY_HEADER + "1734000000000 00c0ffee0ddf00d5 #FF00\n"
        os.makedirs(os.path.join(self.state, "tintlet"))
        with open(os.path.join(self.state, "tintlet", "history"), "w") as f:
            f.write(damaged)
        # The box comes up as the program starts: it is ready once its
        # capture window is there.
        app = Tintlet(env=self.env, started=lambda a: a._find("capture") is not None)
        self.addCleanup(app.quit, check=False)
        box = app.wait_for_window(what="the box about the damaged history")
        self.assertEqual(title(box), "Information")
        app.key("Return")
        app.wait_until_closed(box)
        kept = glob.glob(os.path.join(self.state, "tintlet", "history.damaged-*"))
        self.assertEqual(len(kept), 1)
        with open(kept[0]) as f:
            self.assertEqual(f.read(), damaged)
        self.assertIn("the history file was damaged (line 2", app.output())
        # The program goes on with a new history.
        self.paste(app, "#123456")
        self.assertEqual(wait_for(lambda: history_colours(self.state), what="the new history"), ["#123456"])

    def test_a_gimp_palette_exported_follows_gimps_rules_and_imports_back(self):
        colours = ["#FF0000", "#0CC807", "#000000", "#123456"]
        write_history(self.state, colours)
        app = self.start()
        history = self.open_history(app)
        palette = os.path.join(self._dir, "colours.gpl")

        app.key("alt+x")
        dialog = self.file_dialog(app, history, "the export dialog")
        app.enter_file_name(palette)
        app.key("Return")
        app.wait_until_closed(dialog)
        wait_for(lambda: os.path.exists(palette), what="the palette file")
        self.assertEqual(gimp_palette_colours(palette), colours)

        # Cleared, then imported back: the same colours in the same order.
        app.key("alt+l")
        question = app.wait_for_window(history, what="the question before clearing")
        app.key("alt+y")
        app.wait_until_closed(question)
        self.assertEqual(wait_for(lambda: history_colours(self.state) == [], what="the cleared file"), True)
        app.key("alt+i")
        dialog = self.file_dialog(app, history, "the import dialog")
        app.enter_file_name(palette)
        app.key("Return")
        app.wait_until_closed(dialog)
        self.assertEqual(wait_for(lambda: history_colours(self.state), what="the imported colours"), colours)

    def test_a_bad_palette_names_its_line_and_changes_nothing(self):
        write_history(self.state, ["#FF0000"])
        bad = os.path.join(self._dir, "bad.gpl")
        with open(bad, "w") as f:
            f.write("GIMP Palette\n255 0 0 red\n12 200 green\n")
        app = self.start()
        history = self.open_history(app)
        app.key("alt+i")
        dialog = self.file_dialog(app, history, "the import dialog")
        app.enter_file_name(bad)
        app.key("Return")
        box = app.wait_for_window(history, dialog, what="the error box")
        self.assertEqual(title(box), "Tintlet")
        app.key("Return")
        app.wait_until_closed(box)
        self.assertEqual(history_colours(self.state), ["#FF0000"])

    def test_pasting_sets_the_active_colour_and_what_is_no_colour_changes_nothing(self):
        app = self.start()
        self.paste(app, "oklch(62.8% 0.2577 29.23)")
        wait_for(lambda: history_colours(self.state) == ["#FF0000"], what="the pasted colour in the history")
        self.assertEqual(app.read_readout("f_hex"), "FF0000")
        # The background takes a paste while it is the colour being edited.
        app.click("back_c")
        self.paste(app, "  rebeccapurple;\n")
        self.assertEqual(app.read_readout("b_hex"), "663399")
        self.assertEqual(app.read_readout("f_hex"), "FF0000")

        for text in ("nonsense", "rgb(1 2 3 / 50%)"):
            with self.subTest(text=text):
                self.paste(app, text)
                box = app.wait_for_window(what="the error box")
                self.assertEqual(title(box), "Tintlet")
                app.key("Return")
                app.wait_until_closed(box)
                self.assertEqual(app.read_readout("b_hex"), "663399")
        self.assertEqual(history_colours(self.state), ["#663399", "#FF0000"])

        # In a numeric field Ctrl+V is the field's own, as before: no colour
        # is read and nothing opens.
        # Reading the readout is input that comes after the key, so the key
        # has been handled by the time the readout answers.
        put_on_clipboard("#00FF00")
        app.click("r_l")
        app.key("ctrl+v")
        self.assertEqual(app.read_readout("b_hex"), "663399")
        self.assertEqual(active_window(), app.main)

    def test_every_form_pastes_and_a_colour_beyond_srgb_is_brought_in(self):
        app = self.start()
        # Neighbours differ, so each paste shows in the readout.
        cases = (("hsl(120 100% 25%)", "008000"), ("hwb(0 0% 0%)", "FF0000"), ("color(srgb 0 0.5 1)", "0080FF"),
                 ("QColor(29, 53, 87)", "1D3557"), ("cmyk(0%, 100%, 100%, 0%)", "FF0000"), ("29 53 87", "1D3557"),
                 ("hsv(240, 100%, 100%)", "0000FF"), ("0x0CC807", "0CC807"), ("GoldenRod", "DAA520"),
                 ("lab(70.53 -65.43 66.81)", "0CC807"), ("#fff", "FFFFFF"), ("oklab(62.8% 0.2249 0.1258)", "FF0000"))
        for text, expected in cases:
            with self.subTest(text=text):
                self.paste(app, text)
                self.assertEqual(app.read_readout("f_hex"), expected)

        # Beyond sRGB: brought in, and the program says so.
        self.paste(app, "oklch(90% 0.4 140)")
        box = app.wait_for_window(what="the box about the colour brought in")
        self.assertEqual(title(box), "Information")
        app.key("Return")
        app.wait_until_closed(box)
        brought_in = app.read_readout("f_hex")
        self.assertNotEqual(brought_in, "FF0000")
        self.assertEqual(wait_for(lambda: history_colours(self.state), what="the history")[0], "#" + brought_in)

    def test_swap_exchanges_the_two_colours(self):
        app = self.start()
        self.paste(app, "#0CC807")
        app.key("alt+s")
        self.assertEqual(app.read_readout("f_hex"), "FFFFFF")
        self.assertEqual(app.read_readout("b_hex"), "0CC807")

    def test_a_readouts_menu_copies_every_format_exactly(self):
        os.makedirs(os.path.join(self.config, "tintlet"))
        with open(os.path.join(self.config, "tintlet", "settings.json"), "w") as f:
            json.dump({"version": 1, "templates": [
                {"name": "swift", "template": "UIColor(red: {rf}, green: {gf}, blue: {bf}, alpha: 1)"}]}, f)
        app = self.start()
        self.paste(app, "#0CC807")
        app.click("f_hex")
        # The "Copy as" submenu sits just above the two direct items; its
        # formats come in the table's order, the user's templates last.
        cases = ((["Down"] * 8, "oklch(72.23% 0.24362 142.44)"),
                 (["Down"] * 3, "hsl(118.4, 93.2%, 40.6%)"),
                 (["Up"], "UIColor(red: 0.047, green: 0.784, blue: 0.027, alpha: 1)"))
        for steps, expected in cases:
            with self.subTest(expected=expected):
                clear_clipboard()
                app.key("Menu")
                wait_for(lambda: viewable_popups(app.process.pid), what="the readout's menu")
                app.key("Up", "Up", "Up", "Right")
                wait_for(lambda: len(viewable_popups(app.process.pid)) == 2, what="the Copy as submenu")
                app.key(*steps, "Return")
                self.assertEqual(wait_for(clipboard, timeout=3, what="the copied colour"), expected)
        # The format last chosen is remembered.
        def last_format():
            with open(os.path.join(self.config, "tintlet", "settings.json")) as f:
                return json.load(f).get("lastFormat")
        wait_for(lambda: last_format() == "swift", what="the last format remembered")


if __name__ == "__main__":
    unittest.main()
