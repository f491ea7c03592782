"""The sample's context menu in the real program: the nearest passing colour
and the pair as other eyes see it, chosen with the mouse and the keyboard
as a person chooses them; and the contrast panel."""

import unittest

from tintlet_driver import (Tintlet, client_rect, is_viewable, screenshot, viewable_popups, wait_for)


def set_foreground(app, red, green, blue):
    for field, value in (("r_l", red), ("g_l", green), ("b_l", blue)):
        app.click(field)
        app.type(str(value))
        app.key("Return")


def sample_colours(app):
    """Every colour the sample shows on the screen, inside its bevels."""
    x, y, w, h = (8, 40, 129, 81)
    left, top = app.main_point(x + 3, y + 3)
    right, bottom = app.main_point(x + w - 3, y + h - 3)
    return set(screenshot().crop((left, top, right, bottom)).getdata())


def open_sample_menu(app):
    app.click("color_panel", button=3)
    wait_for(lambda: viewable_popups(app.process.pid), what="the sample's menu")


class SampleMenu(unittest.TestCase):
    def test_nearest_passing_foreground_from_the_menu(self):
        with Tintlet() as app:
            set_foreground(app, 119, 119, 119)
            self.assertEqual(app.read_readout("f_hex"), "777777")
            # The pick from the screen, Contrast..., then the nearest passing
            # foreground.
            open_sample_menu(app)
            app.key("Down", "Down", "Down", "Return")
            wait_for(lambda: app.read_readout("f_hex") == "767676", what="the nearest passing foreground")
            self.assertEqual(app.read_readout("b_hex"), "FFFFFF")
            self.assertEqual(app.read_readout("f_int"), str(0x767676))

    def test_the_pair_as_seen_with_protanopia_and_back(self):
        with Tintlet() as app:
            set_foreground(app, 255, 0, 0)
            wait_for(lambda: (255, 0, 0) in sample_colours(app), what="red text on the sample")
            # The last item's submenu, its second choice.
            open_sample_menu(app)
            app.key("Up", "Right", "Down", "Return")
            wait_for(lambda: (0x6D, 0x5F, 0x00) in sample_colours(app), what="the red as protanopia sees it")
            self.assertNotIn((255, 0, 0), sample_colours(app))
            # The readouts still read the colours themselves.
            self.assertEqual(app.read_readout("f_hex"), "FF0000")
            self.assertEqual(app.read_readout("b_hex"), "FFFFFF")

            open_sample_menu(app)
            app.key("Up", "Right", "Return")
            wait_for(lambda: (255, 0, 0) in sample_colours(app), what="the pair as it is again")


class ContrastPanel(unittest.TestCase):
    def test_panel_opens_below_the_main_window_and_closes(self):
        with Tintlet() as app:
            app.key("alt+c")
            panel = wait_for(lambda: app.find_window("contrast"), what="the contrast panel")
            wait_for(lambda: is_viewable(panel), what="the contrast panel on the screen")
            main_x, main_y, _, main_h = client_rect(app.main)
            x, y, _, _ = client_rect(panel)
            self.assertGreater(y, main_y + main_h)
            self.assertTrue(is_viewable(app.capture))
            app.key("Escape")
            wait_for(lambda: not is_viewable(panel), what="Escape to close the panel")
            # The sample's menu opens it too: its second item.
            open_sample_menu(app)
            app.key("Down", "Down", "Return")
            wait_for(lambda: is_viewable(panel), what="the panel from the sample's menu")


if __name__ == "__main__":
    unittest.main()
