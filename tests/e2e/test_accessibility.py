"""The program as an assistive tool sees it: the whole accessible tree read
over the accessibility bus with pyatspi, every control named and in its
role, and controls worked through their accessible actions and values.

Runs under tests/e2e/a11ysession, which starts the accessibility bus before
the program."""

import unittest

import pyatspi
from gi.repository import Atspi

from tintlet_driver import (Tintlet, client_rect, is_viewable, paint_root_pattern, pick_ready, put_on_clipboard, screenshot,
                            wait_for, windows_with_role)

# Roles of objects a person acts on; each of them needs a name.
INTERACTIVE_ROLES = {
    "push button", "toggle button", "radio button", "check box", "slider", "spin button", "text", "entry",
    "password text", "link", "menu item", "combo box", "scroll bar", "page tab",
}
# Roles that tell an assistive tool nothing about what an object does.
VAGUE_ROLES = {"filler", "unknown", "invalid", "redundant object"}

# (role, name) of what the main window must offer.
MAIN_WINDOW = [("frame", "Tintlet")] + [
    ("push button", caption) for caption in (
        "Save picture", "Show/Hide forms", "Full screen capture and save to a file", "Update screen capture form",
        "About...")
] + [("radio button", "Foreground"), ("radio button", "Background")] + [
    (role, f"{colour} {channel}{suffix}")
    for colour in ("Foreground", "Background")
    for channel in ("red", "green", "blue")
    for role, suffix in (("slider", ""), ("text", " value"))
] + [("text", f"{colour} {kind}") for colour in ("Foreground", "Background") for kind in ("hex", "integer")] + [
    ("image", f"{channel} scale") for channel in ("Red", "Green", "Blue")
]

ABOUT_WINDOW = [("dialog", "About ..."), ("push button", "OK"), ("image", "Tintlet logo")]

HISTORY_WINDOW = [("frame", "Color history"), ("list", "Colors"), ("label", "Format:")] + [
    ("push button", caption) for caption in ("Use", "Copy", "Remove", "Clear...", "Import...", "Export...",
                                             "Settings...", "Close")
]

SETTINGS_WINDOW = [("dialog", "Settings"), ("spin button", "History size"), ("table", "Copy templates"),
                   ("push button", "Add template"), ("push button", "Remove template"), ("push button", "OK"),
                   ("push button", "Cancel")]

CONTRAST_PANEL = [("frame", "Contrast"), ("panel", "Sample"), ("push button", "Use as foreground"),
                  ("push button", "Use as background"), ("push button", "Close")] + [
    ("radio button", name) for name in ("Normal vision", "Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia")
]


def refreshed(obj):
    """`obj` with what the library cached about it dropped, so that states,
    names and texts are read afresh from the program."""
    Atspi.Accessible.clear_cache(obj)
    return obj


def walk(obj):
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def action_names(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def describe(obj):
    return f"{obj.getRoleName()} {obj.name!r} (parent {obj.parent.getRoleName() if obj.parent else None!r})"


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return refreshed(app)
    return None


def find(root, role, name):
    for obj in walk(refreshed(root)):
        if obj.getRoleName() == role and obj.name == name:
            return obj
    return None


def press(obj, action="Press"):
    interface = obj.queryAction()
    names = [interface.getName(i) for i in range(interface.nActions)]
    interface.doAction(names.index(action))


def text_of(obj):
    text = refreshed(obj).queryText()
    return text.getText(0, text.characterCount)


def children(obj):
    return [c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c is not None]


def open_menus(root):
    return [obj for obj in walk(refreshed(root)) if obj.getRoleName() == "popup menu"]


def item_names(menu):
    """The menu's item names, each without the shortcut Qt writes after a
    tab."""
    return [item.name.split("\t")[0] for item in children(menu) if item.getRoleName() == "menu item"]


def problems_in(root):
    """Every interactive object without a name, and every object that a
    person can act on but whose role says nothing."""
    found = []
    for obj in walk(root):
        role = obj.getRoleName()
        acts = [a for a in action_names(obj) if a != "SetFocus"]
        interactive = role in INTERACTIVE_ROLES or acts or "focusable" in states(obj)
        if not interactive:
            continue
        if not obj.name:
            found.append(f"unnamed: {describe(obj)}")
        if role in VAGUE_ROLES:
            found.append(f"vague role: {describe(obj)} with actions {acts}")
    return found


class AccessibleTree(unittest.TestCase):
    def assertOffers(self, root, expected):
        missing = [f"{role} {name!r}" for role, name in expected if find(root, role, name) is None]
        self.assertEqual(missing, [], "missing from the accessible tree")

    def test_every_control_named_in_its_role(self):
        with Tintlet() as app:
            root = wait_for(lambda: application(app.process.pid), what="the program on the accessibility bus")
            self.assertEqual(problems_in(root), [])
            self.assertOffers(root, MAIN_WINDOW)
            for role, name in MAIN_WINDOW:
                if role in ("push button", "radio button"):
                    self.assertIn("Press", action_names(find(root, role, name)), name)

            capture = [obj for obj in walk(root) if obj.getRoleName() == "frame" and obj.name != "Tintlet"]
            self.assertEqual(len(capture), 1, "the capture window is one frame")
            self.assertEqual(capture[0].name, "Screen capture")
            picture = [obj for obj in walk(capture[0]) if obj.getRoleName() == "image"]
            self.assertEqual(len(picture), 1)
            self.assertTrue(picture[0].name)
            self.assertIn("arrow keys", picture[0].description)

            sample = find(root, "panel", "Sample")
            self.assertIsNotNone(sample)
            self.assertIn("000000", sample.description)
            self.assertIn("FFFFFF", sample.description)
            self.assertIn("Contrast 21.00:1", sample.description)

            # The readouts say which caption labels them.
            hex_box = find(root, "text", "Foreground hex")
            labels = [target.name for relation in hex_box.getRelationSet()
                      if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
            self.assertIn("Hex", labels)

            # The About window, opened through its toolbar button.
            press(find(root, "push button", "About..."))
            about = wait_for(lambda: find(root, "dialog", "About ..."), what="the About window")
            self.assertEqual(problems_in(about), [])
            self.assertOffers(about, ABOUT_WINDOW)
            links = [obj for obj in walk(about) if obj.getRoleName() == "link"]
            self.assertEqual(len(links), 2, "the web and e-mail links")
            for link in links:
                self.assertIn("open", action_names(link), link.name)
            press(find(about, "push button", "OK"))
            window = app.find_window("about")
            wait_for(lambda: not is_viewable(window), what="OK to close the About window")

            # The contrast panel, opened by its key; its sample describes the
            # pair as the tooltip does.
            app.key("alt+c")
            panel = wait_for(lambda: find(root, "frame", "Contrast"), what="the contrast panel")
            self.assertEqual(problems_in(panel), [])
            self.assertOffers(panel, CONTRAST_PANEL)
            self.assertIn("APCA Lc 106.0", find(panel, "panel", "Sample").description)
            app.key("Escape")
            wait_for(lambda: "showing" not in states(refreshed(panel)), what="Escape to close the contrast panel")

            # The colour history, opened by its key, with a pasted colour
            # in it; and the Settings window, through its button.
            put_on_clipboard("#0CC807")
            app.click("color_panel")
            app.key("ctrl+v")
            wait_for(lambda: text_of(find(root, "text", "Foreground hex")) == "0CC807", what="the pasted colour")
            app.key("alt+h")
            history = wait_for(lambda: find(root, "frame", "Color history"), what="the history window")
            wait_for(lambda: find(history, "list item", "#0CC807, near limegreen"), what="the colour in the history")
            self.assertEqual(problems_in(history), [])
            self.assertOffers(history, HISTORY_WINDOW)
            # The format list is named by its label, and, as any list box
            # is, by the format it shows.
            formats = next(obj for obj in walk(history) if obj.getRoleName() == "combo box")
            labels = [target.name for relation in formats.getRelationSet()
                      if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
            self.assertEqual((formats.name, labels), ("#RRGGBB", ["Format:"]))
            press(find(history, "push button", "Settings..."))
            settings = wait_for(lambda: find(root, "dialog", "Settings"), what="the Settings window")
            self.assertEqual(problems_in(settings), [])
            self.assertOffers(settings, SETTINGS_WINDOW)
            app.key("Escape")
            wait_for(lambda: "showing" not in states(refreshed(settings)), what="Escape to close the Settings window")
            app.key("Escape")
            wait_for(lambda: "showing" not in states(refreshed(history)), what="Escape to close the history window")

            # The window menu, dropped down through its button; its items
            # are there while it is open.
            press(find(root, "push button", "Show/Hide forms"))
            wait_for(lambda: find(root, "menu item", "Hide main window"), what="the window menu")
            self.assertIsNotNone(find(root, "menu item", "Hide screen capture window"))
            app.key("Escape")


# Every menu a person can open in the main window: what opens it, and items
# it must offer. The standard items of a text box's menu are Qt's own.
MAIN_WINDOW_MENUS = [
    ("the window menu", lambda app, root: press(find(root, "push button", "Show/Hide forms")),
     ["Hide screen capture window", "Hide main window"]),
    ("the foreground hex readout's menu", lambda app, root: app.click("f_hex", button=3),
     ["Copy", "Select All", "Paste color", "Copy as", "Copy as #RRGGBB", "Copy as rgb(r, g, b)"]),
    ("the background hex readout's menu", lambda app, root: app.click("b_hex", button=3),
     ["Copy", "Select All", "Paste color", "Copy as", "Copy as #RRGGBB", "Copy as rgb(r, g, b)"]),
    ("an integer readout's menu", lambda app, root: app.click("f_int", button=3), ["Copy", "Paste", "Select All"]),
    ("a numeric field's menu", lambda app, root: app.click("g_l", button=3), ["Copy", "Paste", "Select All"]),
    ("the sample's menu", lambda app, root: app.click("color_panel", button=3),
     ["Contrast...", "Use the nearest passing foreground", "Use the nearest passing background", "Paste color",
      "Swap foreground and background", "Color history...", "Settings...", "Show as seen with"]),
]

VISIONS = ["Normal vision", "Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia"]


class AccessibleMenus(unittest.TestCase):
    """Each menu, opened as a person opens it, is on the bus with its items
    while it is open, and only then: a child of the program, which is where
    the menu itself says it belongs, so a screen reader finds it walking
    down from the program and walking up from an item."""

    def assertMenuOnTheBus(self, root, expected):
        menu = wait_for(lambda: next((m for m in open_menus(root) if set(expected) <= set(item_names(m))), None),
                        what=f"a menu with {expected} on the bus")
        program = menu.parent
        self.assertEqual((program.getRoleName(), program.name), ("application", root.name))
        sibling = program.getChildAtIndex(menu.getIndexInParent())
        self.assertEqual((sibling.getRoleName(), item_names(sibling)), ("popup menu", item_names(menu)))
        for item in children(menu):
            self.assertEqual(item.parent.getRoleName(), "popup menu", item.name)
        self.assertNotIn("", item_names(menu))

    def closeMenu(self, app, root):
        app.key("Escape")
        wait_for(lambda: not open_menus(root), what="the menu to leave the bus")

    def test_every_menu_and_its_items(self):
        with Tintlet() as app:
            root = wait_for(lambda: application(app.process.pid), what="the program on the accessibility bus")
            self.assertEqual(open_menus(root), [])
            for what, open_menu, expected in MAIN_WINDOW_MENUS:
                with self.subTest(what):
                    open_menu(app, root)
                    try:
                        self.assertMenuOnTheBus(root, expected)
                    finally:
                        self.closeMenu(app, root)

            # The sample menu's submenu hangs under the item that opens it.
            app.click("color_panel", button=3)
            self.assertMenuOnTheBus(root, ["Show as seen with"])
            app.key("Up", "Right")
            submenu = wait_for(lambda: next((m for m in open_menus(root) if item_names(m) == VISIONS), None),
                               what="the vision submenu on the bus")
            self.assertEqual((submenu.parent.getRoleName(), submenu.parent.name), ("menu item", "Show as seen with"))
            checked = [item.name for item in children(submenu) if "checked" in states(item)]
            self.assertEqual(checked, ["Normal vision"])
            app.key("Escape")
            self.closeMenu(app, root)

            # A hex readout's "Copy as" submenu, reached by the keyboard,
            # hangs under its item and names each format.
            app.click("f_hex", button=3)
            self.assertMenuOnTheBus(root, ["Copy as"])
            app.key("Up", "Up", "Up", "Right")
            formats = wait_for(lambda: next((m for m in open_menus(root) if "oklch(L% C h)" in item_names(m)), None),
                               what="the Copy as submenu on the bus")
            self.assertEqual((formats.parent.getRoleName(), formats.parent.name), ("menu item", "Copy as"))
            self.assertEqual(item_names(formats)[:3], ["#RRGGBB", "#RGB", "rgb(r, g, b)"])
            self.assertIn("oklch(0% 0 0)", [item.name.split("\t")[1] for item in children(formats)])
            app.key("Escape")
            self.closeMenu(app, root)

            # The About window's disclaimer, in a modal window of its own.
            press(find(root, "push button", "About..."))
            about = wait_for(lambda: app.find_window("about"), what="the About window")
            wait_for(lambda: is_viewable(about), what="the About window on the screen")
            x, y, _, _ = client_rect(about)
            app.click_at(x + 100, y + 100, button=3)
            try:
                self.assertMenuOnTheBus(root, ["Copy", "Select All"])
            finally:
                self.closeMenu(app, root)
            press(find(root, "push button", "OK"))
            wait_for(lambda: not is_viewable(about), what="OK to close the About window")

            # A menu that Qt's own save dialog opens: its file name box's.
            press(find(root, "push button", "Save picture"))
            dialog = wait_for(lambda: next((w for w in children(refreshed(root)) if w.getRoleName() == "dialog"
                                            and "showing" in states(w)), None), what="the save dialog")
            name_box = wait_for(lambda: next((o for o in walk(dialog) if o.getRoleName() == "text"
                                              and "showing" in states(o)), None), what="the file name box")
            x, y, width, height = name_box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            app.click_at(x + width // 2, y + height // 2, button=3)
            try:
                self.assertMenuOnTheBus(root, ["Copy", "Paste", "Select All"])
            finally:
                self.closeMenu(app, root)
            app.key("Escape")
            wait_for(lambda: not any(w.getRoleName() == "dialog" and "showing" in states(w)
                                     for w in children(refreshed(root))), what="the save dialog to close")


class AccessibleControls(unittest.TestCase):
    def test_radio_button_and_slider_worked_through_the_bus(self):
        with Tintlet() as app:
            root = wait_for(lambda: application(app.process.pid), what="the program on the accessibility bus")
            background = find(root, "radio button", "Background")
            self.assertNotIn("checked", states(background))
            press(background)
            wait_for(lambda: "checked" in states(refreshed(background)), what="Background to be checked")
            self.assertNotIn("checked", states(refreshed(find(root, "radio button", "Foreground"))))
            green = find(root, "slider", "Background green")
            wait_for(lambda: "showing" in states(refreshed(green)), what="the background sliders to show")

            value = green.queryValue()
            self.assertEqual((value.minimumValue, value.maximumValue, value.currentValue), (0, 255, 255))
            value.currentValue = 18
            self.assertEqual(refreshed(green).queryValue().currentValue, 18)
            self.assertEqual(text_of(find(root, "text", "Background green value")), "18")
            self.assertEqual(text_of(find(root, "text", "Background hex")), "FF12FF")
            self.assertEqual(text_of(find(root, "text", "Background integer")), str(255 + 18 * 256 + 255 * 65536))
            self.assertIn("FF12FF", refreshed(find(root, "panel", "Sample")).description)
            # What the screen shows, copied as a person copies it.
            self.assertEqual(app.read_readout("b_hex"), "FF12FF")
            # A value out of range is clamped, as every write of a slider is.
            value.currentValue = 300
            self.assertEqual(text_of(find(root, "text", "Background green value")), "255")

    def test_toolbar_button_pressed_through_the_bus(self):
        with Tintlet() as app:
            root = wait_for(lambda: application(app.process.pid), what="the program on the accessibility bus")
            press(find(root, "push button", "About..."))
            about = wait_for(lambda: app.find_window("about"), what="the About window")
            wait_for(lambda: is_viewable(about), what="the About window on the screen")
            # While it is open, the main window's buttons take no press.
            press(find(root, "push button", "Show/Hide forms"))
            app.key("Escape")
            self.assertIsNone(find(root, "menu item", "Hide main window"))
            press(find(root, "push button", "OK"))
            wait_for(lambda: not is_viewable(about), what="OK to close the About window")


class AccessiblePick(unittest.TestCase):
    def test_pick_started_by_name_and_its_surface_names_the_colour_under_the_pointer(self):
        paint_root_pattern()
        with Tintlet() as app:
            root = wait_for(lambda: application(app.process.pid), what="the program on the accessibility bus")
            screen = screenshot()
            # A pixel whose right neighbour has another colour.
            at = next((x, 600) for x in range(700, 900) if screen.getpixel((x, 600)) != screen.getpixel((x + 1, 600)))
            app.move(*at)
            sample = find(root, "panel", "Sample")
            self.assertIn("Pick a colour from the screen", action_names(sample))
            press(sample, "Pick a colour from the screen")
            wait_for(lambda: pick_ready(app.process.pid), what="the pick mode")

            def surface_name():
                for obj in walk(refreshed(root)):
                    if obj.name.startswith("#") and " red " in obj.name:
                        return obj
                return None

            surface = wait_for(surface_name, what="the pick surface on the bus")
            self.assertNotIn(surface.getRoleName(), VAGUE_ROLES)
            self.assertIn("focused", states(surface))
            self.assertIn("Escape", surface.description)
            hex_at = lambda x: "#%02X%02X%02X" % screen.getpixel((x, at[1]))
            self.assertTrue(surface.name.startswith(hex_at(at[0]) + ", "), surface.name)
            self.assertIn(f"at {at[0]}, {at[1]}", surface.name)
            # As the keys move the pixel being picked, the name follows.
            app.key("Right")
            wait_for(lambda: refreshed(surface).name.startswith(hex_at(at[0] + 1) + ", "),
                     what="the name to give the next pixel's colour")
            self.assertIn(f"at {at[0] + 1}, {at[1]}", surface.name)
            app.key("Escape")
            wait_for(lambda: not windows_with_role("pick") and is_viewable(app.main), what="the pick to end")


if __name__ == "__main__":
    unittest.main()
