"""The real program in the user's language, read over the accessibility bus
and the X server: German where German is asked for, Qt's own dialogs
included; the English texts byte for byte in English and C locales; and
the main window's layout unchanged, with every text whole, in every
language shipped.

Runs under tests/e2e/a11ysession, which starts the accessibility bus before
the program. Pictures of the main window and the About window in each
language go to TINTLET_SCREENSHOT_DIR."""

import os
import subprocess
import unittest

import pyatspi
from gi.repository import Atspi

from test_accessibility import application, find, press, refreshed, text_of, walk
from test_bad_input import put_on_clipboard
from tintlet_driver import Tintlet, client_rect, is_viewable, run, title, wait_for

LANGUAGES = os.environ["TINTLET_LANGUAGES"].split(",")
SCREENSHOT_DIR = os.environ["TINTLET_SCREENSHOT_DIR"]

# The language the tests below start the program in; the rest of the
# environment (the test suite's English C.UTF-8 locale) stays.
def language(code):
    return {"LANGUAGE": code, "LC_ALL": "C.UTF-8"}


# English and C locales, each of which must leave every text as written.
# LANGUAGE counts only outside the C locale, and English, asked for first,
# ends the search for a catalogue.
ENGLISH_LOCALES = [
    {"LC_ALL": "C"},
    {"LC_ALL": "C", "LANGUAGE": "de"},
    {"LC_ALL": "POSIX", "LANGUAGE": "fr"},
    {"LC_ALL": "", "LC_MESSAGES": "", "LANG": "en_US.UTF-8"},
    {"LC_ALL": "", "LANG": "en_GB.UTF-8", "LANGUAGE": "en_GB:de"},
    {"LC_ALL": "C.UTF-8"},
]

# The main window's texts as the program's own windows give them: captions
# and names (role, name).
ENGLISH_MAIN = [
    ("frame", "Tintlet"),
    ("radio button", "Foreground"), ("radio button", "Background"),
    ("label", "Foreground color"), ("label", "Background color"), ("label", "Hex"), ("label", "Integer"),
    ("label", "Sample\ncolor\ntext"), ("panel", "Sample"),
] + [("push button", caption) for caption in (
    "Save picture", "Show/Hide forms", "Full screen capture and save to a file", "Update screen capture form",
    "About...")]
ENGLISH_MENU = ["Hide screen capture window", "Hide main window"]
ENGLISH_MENU_AFTER_HIDING = ["Show screen capture window", "Hide main window"]
ENGLISH_INFORMATION = ("Information", "Can't hide main window while screen capture window not visible")
ENGLISH_ABOUT = [("dialog", "About ..."), ("label", "WWW:"), ("label", "E-Mail:"), ("push button", "OK"),
                 ("label", "Tintlet v. 1.00"), ("label", "Made by"), ("label", "the Tintlet team"),
                 ("label", "Share it freely.")]


def accessible_root(app):
    return wait_for(lambda: application(app.process.pid), what="the program on the accessibility bus")


def texts_of(root):
    """Every (role, name, description) under `root`, read afresh, and the
    text of every text box."""
    found = []
    for obj in walk(refreshed(root)):
        entry = (obj.getRoleName(), obj.name, obj.description)
        if obj.getRoleName() == "text":
            entry += (text_of(obj),)
        found.append(entry)
    return found


def menu_items(root):
    Atspi.Accessible.clear_cache(root)
    return [obj.name for obj in walk(root) if obj.getRoleName() == "menu item"]


def frame_of(root, role, name=None):
    for obj in walk(refreshed(root)):
        if obj.getRoleName() == role and (name is None or obj.name == name):
            return obj
    return None


def open_window_menu(app, root):
    """Drops down the window menu with its key, F3, and gives its items."""
    app.key("F3")
    return wait_for(lambda: menu_items(root), what="the window menu's items")


def choose(app, index):
    """Chooses item `index` of the open menu with the keyboard."""
    for _ in range(index + 1):
        app.key("Down")
    app.key("Return")


def message_box(app, root):
    """The title and the texts of the message box that has just opened, read
    from the box's labels; then closes it with Return."""
    box = app.wait_for_window(what="a message box")
    dialog = wait_for(lambda: frame_of(root, "dialog") or frame_of(root, "alert"), what="the box on the bus")
    texts = [obj.name for obj in walk(dialog) if obj.getRoleName() == "label" and obj.name]
    caption = title(box)
    app.key("Return")
    app.wait_until_closed(box, what="the box to close")
    return caption, texts


def extents(obj, frame):
    """Where `obj` lies in its window, from the accessibility bus."""
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    origin = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x - origin.x, box.y - origin.y, box.width, box.height)


# Menus may grow with their texts; they open over the window, not in it.
GROWING_ROLES = {"menu", "popup menu", "menu item", "tool tip"}


def layout_of(frame):
    """The extents of every object of a window but its menus, in the order
    of its tree, with each object's role."""
    return [(obj.getRoleName(), extents(obj, frame)) for obj in walk(refreshed(frame))
            if obj is not frame and obj.getRoleName() not in GROWING_ROLES]


class German(unittest.TestCase):
    def test_windows_menu_boxes_and_qt_dialogs_speak_german(self):
        with Tintlet(env=language("de")) as app:
            root = accessible_root(app)
            for role, name in [("radio button", "Vordergrund"), ("radio button", "Hintergrund"),
                               ("label", "Vordergrundfarbe"), ("label", "Zahl"), ("slider", "Vordergrund: Rot"),
                               ("push button", "Bild speichern"), ("panel", "Beispiel")]:
                self.assertIsNotNone(find(root, role, name), f"{role} {name!r}")
            # The sample's description, its tooltip's lines after the pair.
            self.assertEqual(find(root, "panel", "Beispiel").description,
                             "Text 000000 auf FFFFFF. Kontrast 21.00:1 — AA normaler Text: erfüllt, "
                             "AA großer Text: erfüllt, AAA normaler Text: erfüllt\n"
                             "APCA Lc 106.0 — Fließtext: erfüllt, Inhaltstext: erfüllt, großer Text: erfüllt, "
                             "Überschriften: erfüllt")

            # The toolbar's captions in the window's title.
            app.move(*app.control_center("save_but"))
            wait_for(lambda: title(app.main) == "Bild speichern", what="the German hover caption")
            app.move(*app.main_point(120, 180))
            wait_for(lambda: title(app.main) == "Tintlet", what="the title back")

            # The window menu, and the information box it can open.
            self.assertEqual(open_window_menu(app, root), ["Aufnahmefenster ausblenden", "Hauptfenster ausblenden"])
            choose(app, 0)
            wait_for(lambda: not is_viewable(app.capture), what="the capture window to hide")
            self.assertEqual(open_window_menu(app, root), ["Aufnahmefenster einblenden", "Hauptfenster ausblenden"])
            choose(app, 1)
            caption, texts = message_box(app, root)
            self.assertEqual(caption, "Information")
            self.assertIn("Das Hauptfenster kann nicht ausgeblendet werden, solange das Aufnahmefenster nicht "
                          "sichtbar ist", texts)
            open_window_menu(app, root)
            choose(app, 0)
            wait_for(lambda: is_viewable(app.capture), what="the capture window back")

            # An error box: a pasted text that is no number, committed.
            app.click("r_l")
            put_on_clipboard("abc")
            app.key("shift+Insert")
            app.key("Return")
            caption, texts = message_box(app, root)
            self.assertEqual(caption, "Tintlet")
            self.assertIn("„abc“ ist keine gültige ganze Zahl.", texts)
            # The range check of the same Enter key reports it once more.
            message_box(app, root)

            # Qt's own save dialog speaks German too, from Debian's Qt
            # translations.
            app.key("F2")
            dialog = app.await_save_dialog()
            self.assertEqual(title(dialog), "Speichern unter")
            frame = wait_for(lambda: frame_of(root, "dialog", "Speichern unter"), what="the dialog on the bus")
            buttons = {obj.name for obj in walk(frame) if obj.getRoleName() == "push button"}
            self.assertLessEqual({"Speichern", "Abbrechen"}, buttons)
            app.key("Escape")
            app.wait_until_closed(dialog, what="the save dialog to close")


class EnglishAndCLocales(unittest.TestCase):
    def read_everything(self, env):
        """Every text of the main window, the window menu before and after
        hiding the capture window, the information box and the About
        window, and the command line's answers."""
        read = {}
        for option in ("--help", "--version"):
            result = subprocess.run([app_path(), option], env=environment(env), capture_output=True, timeout=20)
            read[option] = (result.returncode, result.stdout, result.stderr)
        with Tintlet(env=env) as app:
            root = accessible_root(app)
            # The pointer away from the windows, so that no hover caption
            # or pixel readout stands in a title.
            app.move(1275, 1015)
            wait_for(lambda: title(app.main) == "Tintlet", what="the main window's own title")
            read["main"] = texts_of(root)
            read["menu"] = open_window_menu(app, root)
            choose(app, 0)
            wait_for(lambda: not is_viewable(app.capture), what="the capture window to hide")
            read["menu after hiding"] = open_window_menu(app, root)
            choose(app, 1)
            read["information"] = message_box(app, root)
            open_window_menu(app, root)
            choose(app, 0)
            wait_for(lambda: is_viewable(app.capture), what="the capture window back")
            app.key("F1")
            about = wait_for(lambda: frame_of(root, "dialog", "About ..."), what="the About window")
            read["about"] = texts_of(about)
            app.key("alt+F4")
            wait_for(lambda: not is_viewable(app.find_window("about")), what="the About window to close")
        return read

    def test_every_text_byte_for_byte_in_english_and_c_locales(self):
        first = None
        for env in ENGLISH_LOCALES:
            with self.subTest(env=env):
                read = self.read_everything(env)
                offered = {(entry[0], entry[1]) for entry in read["main"]}
                self.assertEqual([t for t in ENGLISH_MAIN if t not in offered], [])
                self.assertEqual(read["menu"], ENGLISH_MENU)
                self.assertEqual(read["menu after hiding"], ENGLISH_MENU_AFTER_HIDING)
                caption, texts = read["information"]
                self.assertEqual(caption, ENGLISH_INFORMATION[0])
                self.assertIn(ENGLISH_INFORMATION[1], texts)
                about = {(entry[0], entry[1]) for entry in read["about"]}
                self.assertEqual([t for t in ENGLISH_ABOUT if t not in about], [])
                self.assertTrue(read["--help"][1].startswith(b"Usage: tintlet [--help | --version | --check-screen]\n"))
                # Whatever else the program shows is the same in each of
                # these locales, to the byte.
                if first is None:
                    first = read
                else:
                    for key in first:
                        self.assertEqual(read[key], first[key], key)


def app_path():
    return os.environ["TINTLET"]


def environment(env):
    full = dict(os.environ)
    full.update(env)
    full.pop("DISPLAY", None)
    return full


class LayoutInEveryLanguage(unittest.TestCase):
    def look(self, code):
        """The main window's size, the layout of its objects and the text of
        its labels; pictures of it and of the About window go to the
        screenshot folder."""
        with Tintlet(env=language(code)) as app:
            root = accessible_root(app)
            frame = frame_of(root, "frame", "Tintlet")
            size = client_rect(app.main)[2:]
            layout = layout_of(frame)
            labels = [(obj.name, obj.description) for obj in walk(refreshed(frame)) if obj.getRoleName() == "label"]
            run("import", "-window", str(app.main), os.path.join(SCREENSHOT_DIR, f"main_{code}.png"))
            app.key("F1")
            about = wait_for(lambda: app.find_window("about"), what="the About window")
            wait_for(lambda: is_viewable(about), what="the About window on the screen")
            wait_for(lambda: frame_of(root, "dialog"), what="the About window on the bus")
            run("import", "-window", str(about), os.path.join(SCREENSHOT_DIR, f"about_{code}.png"))
            app.key("alt+F4")
            wait_for(lambda: not is_viewable(about), what="the About window to close")
        return size, layout, labels

    def test_main_window_keeps_its_layout_with_every_text_whole(self):
        os.makedirs(SCREENSHOT_DIR, exist_ok=True)
        english_size, english_layout, _ = self.look("en")
        self.assertEqual(english_size, (255, 335))
        for code in LANGUAGES:
            with self.subTest(language=code):
                size, layout, labels = self.look(code)
                self.assertEqual(size, english_size)
                self.assertEqual(layout, english_layout)
                # A label shortened to fit carries its whole text as its
                # tooltip, which is its description on the bus; none has one.
                shortened = [name for name, description in labels if description]
                self.assertEqual(shortened, [])
                # The catalogue is in use: the labels are not the English ones.
                self.assertNotIn("Foreground color", [name for name, _ in labels])


if __name__ == "__main__":
    unittest.main()
