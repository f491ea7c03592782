"""A pick from anywhere on the screen, in the real program: `tintlet --pick`
on its own, and the pick mode of the running program (Alt+P, the sample's
context menu). The desktop is a pattern in which every pixel differs from
its neighbours, so a pick one pixel off shows; what the screen showed before
the pick is the truth every pick is checked against.

Run at scale 1 and at scale 2 (QT_SCALE_FACTOR=2 on a double-size screen),
where the keys must still reach every screen pixel."""

import os
import subprocess
import tempfile
import unittest
import uuid

from PIL import Image, ImageChops

from tintlet_driver import (TINTLET, Tintlet, active_window, client_rect, clipboard, history_colours, is_viewable,
                            pick_ready, run, screenshot, viewable_popups, wait_for, wait_for_steady, windows_with_role,
                            xdotool)

SCALED = float(os.environ.get("QT_SCALE_FACTOR", "1")) != 1

# A runtime folder of the test's own, where the session has none, so that
# Qt's complaint about it does not stand among what the program says.
if not os.environ.get("XDG_RUNTIME_DIR"):
    os.environ["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="runtime.")


def pattern_colour(x, y):
    return ((x * 7 + y * 3) % 256, (y * 5 + x * 2) % 256, ((x ^ y) * 11) % 256)


def paint_pattern_desktop():
    """Lays the pattern on the root window; gives the screen as it shows."""
    width, height = screenshot().size
    picture = Image.new("RGB", (width, height))
    picture.putdata([pattern_colour(x, y) for y in range(height) for x in range(width)])
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        picture.save(file.name)
        # display sets the root's background and ends with status 1 all the
        # same; the screen read back below says whether it worked.
        run("display", "-window", "root", file.name, check=False)
    shown = screenshot()
    assert shown.getpixel((11, 7)) == pattern_colour(11, 7), "the pattern is not on the screen"
    return shown


def hex_of(rgb):
    return "%02X%02X%02X" % rgb


def mean_of(screen, centre, side):
    """The mean a pick averaged over the square of `side` around `centre`
    gives: each channel rounded to the nearest value, halves up."""
    half = side // 2
    pixels = [screen.getpixel((x, y)) for y in range(centre[1] - half, centre[1] + half + 1)
              for x in range(centre[0] - half, centre[0] + half + 1)]
    n = len(pixels)
    return tuple((2 * sum(p[i] for p in pixels) + n) // (2 * n) for i in range(3))


def processes_marked(marker):
    """The processes whose environment holds `marker`."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if marker.encode() in f.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            pass
    return found


def set_monitors(*monitors):
    """Replaces the screen's one monitor by `monitors`, (name, x, y, width,
    height) each; the first takes over the screen's output."""
    for index, (name, x, y, w, h) in enumerate(monitors):
        run("xrandr", "--setmonitor", name, f"{w}/100x{h}/100+{x}+{y}", "screen" if index == 0 else "none")


def remove_monitors(*names):
    for name in names:
        run("xrandr", "--delmonitor", name, check=False)


class Pick:
    """One `tintlet --pick` run, started with the pointer at `pointer`;
    ready for input once constructed."""

    def __init__(self, *args, pointer=None, env=None, ready=True):
        if pointer:
            xdotool("mousemove", *pointer)
        self.marker = "TINTLET_PICK_TEST=" + uuid.uuid4().hex
        full_env = dict(os.environ)
        full_env.update(env or {})
        name, value = self.marker.split("=", 1)
        full_env[name] = value
        self.process = subprocess.Popen([TINTLET, "--pick", *args], env=full_env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        if ready:
            try:
                wait_for(lambda: self.process.poll() is not None or pick_ready(), timeout=20,
                         what="the pick to be on the screen")
            except AssertionError:
                self.process.kill()
                raise
            if self.process.poll() is not None:
                raise AssertionError("the pick ended at once: " + self.process.stderr.read())

    def key(self, *keys):
        xdotool("key", *keys)

    def click(self, at, button=1):
        xdotool("mousemove", *at)
        xdotool("click", button)

    def result(self, timeout=20):
        out, err = self.process.communicate(timeout=timeout)
        return self.process.returncode, out, err


class PickCommand(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.screen = paint_pattern_desktop()
        cls.width, cls.height = cls.screen.size

    def assertPicked(self, pick, rgb):
        status, out, err = pick.result()
        self.assertEqual((status, out, err), (0, hex_of(rgb) + "\n", ""))
        wait_for(lambda: not windows_with_role("pick"), what="the pick to leave the screen")

    def test_a_click_prints_the_exact_pixel(self):
        for at in [(0, 0), (self.width - 1, self.height - 1), (517, 389)]:
            with self.subTest(at=at):
                pick = Pick(pointer=(self.width // 2, self.height // 2))
                pick.click(at)
                self.assertPicked(pick, self.screen.getpixel(at))

    def test_keys_move_one_screen_pixel_and_zoom_changes_nothing(self):
        # Every step is one screen pixel at any scale; Shift takes ten. The
        # zoom keys and the wheel change what the magnifier shows, not the
        # pixel picked.
        start = (301, 203)
        pick = Pick(pointer=start)
        pick.key("Right", "Right", "Right", "Down", "shift+Right", "Up", "Up", "Left", "plus", "plus", "minus")
        xdotool("click", 4)
        xdotool("click", 5)
        xdotool("click", 4)
        pick.key("Return")
        self.assertPicked(pick, self.screen.getpixel((start[0] + 12, start[1] - 1)))

    def test_format_prints_the_text_of_the_named_format(self):
        at = (123, 45)
        r, g, b = self.screen.getpixel(at)
        for name, text in [("hex-bare", "%02X%02X%02X" % (r, g, b)), ("hex", "#%02X%02X%02X" % (r, g, b)),
                           ("rgb", f"rgb({r}, {g}, {b})")]:
            with self.subTest(format=name):
                pick = Pick("--format", name, pointer=at)
                pick.key("Return")
                self.assertEqual(pick.result(), (0, text + "\n", ""))
                wait_for(lambda: not windows_with_role("pick"), what="the pick to leave the screen")

    def test_a_pick_goes_into_the_history_and_one_that_cannot_costs_the_pick_nothing(self):
        at = (217, 133)
        expected = self.screen.getpixel(at)
        state = tempfile.mkdtemp(prefix="state.")
        pick = Pick(pointer=at, env={"XDG_STATE_HOME": state})
        pick.key("Return")
        self.assertPicked(pick, expected)
        self.assertEqual(history_colours(state), ["#" + hex_of(expected)])

        # A history folder that cannot be made: the pick is printed all the
        # same, and standard error says why the history was not written.
        blocked = os.path.join(state, "a-file")
        open(blocked, "w").close()
        pick = Pick(pointer=at, env={"XDG_STATE_HOME": blocked})
        pick.key("Return")
        status, out, err = pick.result()
        self.assertEqual((status, out), (0, hex_of(expected) + "\n"))
        self.assertRegex(err, r"\Atintlet: Cannot create the folder [^\n]*a-file/tintlet\n\Z")
        wait_for(lambda: not windows_with_role("pick"), what="the pick to leave the screen")

    def test_space_picks_too(self):
        pick = Pick(pointer=(40, 50))
        pick.key("Left", "space")
        self.assertPicked(pick, self.screen.getpixel((39, 50)))

    def test_averaging_gives_the_exact_mean(self):
        at = (600, 300)
        # A cycles 1×1, 3×3, 5×5, 9×9 and back.
        for presses, side in [(1, 3), (2, 5), (3, 9), (4, 1)]:
            with self.subTest(side=side):
                pick = Pick(pointer=at)
                pick.key(*["a"] * presses)
                pick.key("Return")
                self.assertPicked(pick, mean_of(self.screen, at, side))

    def test_the_frozen_view_shows_the_screen_as_it_was(self):
        # While the pick lasts, what the screen shows is the picture read at
        # its start, pixel for pixel, wherever the magnifier is not, and a
        # pick takes that picture's pixel, whatever lies beneath by then.
        at = (700, 500)
        pick = Pick(pointer=at)
        self.addCleanup(paint_pattern_desktop)
        run("xsetroot", "-solid", "#102030")
        shown = screenshot()
        x, y, w, h = client_rect(windows_with_role("lens")[0])
        shown.paste(self.screen.crop((x, y, x + w, y + h)), (x, y))
        self.assertIsNone(ImageChops.difference(shown, self.screen).getbbox())
        pick.key("Return")
        self.assertPicked(pick, self.screen.getpixel(at))

    def test_escape_or_a_right_click_cancels(self):
        for name, cancel in [("Escape", lambda p: p.key("Escape")), ("right click", lambda p: p.click((50, 60), 3))]:
            with self.subTest(name):
                pick = Pick(pointer=(100, 100))
                cancel(pick)
                self.assertEqual(pick.result(), (1, "", ""))

    def test_copy_serves_the_clipboard_until_another_program_takes_it(self):
        at = (222, 111)
        pick = Pick("--copy", "--format", "hex-bare", pointer=at)
        pick.key("Return")
        # The command ends as soon as the colour is printed ...
        self.assertPicked(pick, self.screen.getpixel(at))
        self.assertEqual(clipboard(), hex_of(self.screen.getpixel(at)))
        # ... and a process of its own stays to serve the clipboard ...
        servers = processes_marked(pick.marker)
        self.assertEqual(len(servers), 1)
        wait_for_steady(lambda: processes_marked(pick.marker) == servers, hold=0.5,
                        what="the clipboard to stay served")
        self.assertEqual(clipboard(), hex_of(self.screen.getpixel(at)))
        # ... until another program takes the clipboard.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input="other", text=True, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: not processes_marked(pick.marker), what="the clipboard's server to end")
        self.assertEqual(clipboard(), "other")

    def test_an_unreadable_screen_says_why_in_one_line(self):
        # The portal reader with no session bus to reach a portal on.
        pick = Pick(env={"TINTLET_SCREEN_READER": "portal", "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"},
                    ready=False)
        status, out, err = pick.result()
        self.assertEqual(status, 2)
        self.assertEqual(out, "")
        lines = err.splitlines()
        self.assertEqual(len(lines), 1, err)
        self.assertTrue(lines[0].startswith("tintlet: "), err)
        self.assertIn("D-Bus", lines[0])
        self.assertFalse(windows_with_role("pick"))

    @unittest.skipIf(SCALED, "one scale is enough for the monitor layout")
    def test_two_monitors_with_a_gap(self):
        half = self.width // 2
        # The right monitor starts 100 pixels after the left one ends and
        # is shorter than the screen.
        set_monitors(("tintlet-left", 0, 0, half, self.height), ("tintlet-right", half + 100, 0, half - 100, 700))
        self.addCleanup(remove_monitors, "tintlet-left", "tintlet-right")
        wait_for(lambda: run("xrandr", "--listmonitors").count("tintlet-") == 2, what="the monitors")
        on_the_right = (half + 300, 400)
        pick = Pick(pointer=(100, 100))
        # A frozen view on each monitor.
        self.assertEqual(len(windows_with_role("pick")), 2)
        pick.click(on_the_right)
        self.assertPicked(pick, self.screen.getpixel(on_the_right))

        # Between the monitors, and below the shorter one, there is nothing
        # to pick: the clicks leave the pick running, Escape ends it.
        pick = Pick(pointer=(100, 100))
        pick.click((half + 50, 300))
        pick.click((half + 300, 900))
        pick.key("Escape")
        self.assertEqual(pick.result(), (1, "", ""))

    @unittest.skipIf(SCALED, "one scale is enough for the monitor layout")
    def test_a_monitor_added_meanwhile_cancels(self):
        pick = Pick(pointer=(100, 100))
        self.addCleanup(remove_monitors, "tintlet-extra")
        run("xrandr", "--setmonitor", "tintlet-extra", "300/100x300/100+0+0", "none")
        self.assertEqual(pick.result(), (1, "", ""))


class PickModeInTheProgram(unittest.TestCase):
    """Alt+P and the sample's menu in the running program: the windows leave
    the screen for the read and the pick, and the pick goes into the colour
    being edited through its sliders."""

    @classmethod
    def setUpClass(cls):
        cls.screen = paint_pattern_desktop()

    def start_pick(self, app, keys=("alt+p",)):
        app.key(*keys)
        wait_for(lambda: pick_ready(app.process.pid), what="the pick mode")
        self.assertFalse(is_viewable(app.main))
        self.assertFalse(is_viewable(app.capture))

    def wait_until_over(self, app):
        wait_for(lambda: not windows_with_role("pick") and is_viewable(app.main) and is_viewable(app.capture),
                 what="the pick mode to end and the windows to come back")

    def test_a_pick_goes_into_the_active_colour(self):
        state = tempfile.mkdtemp(prefix="state.")
        with Tintlet(env={"XDG_STATE_HOME": state}) as app:
            at = (1000, 900)
            self.start_pick(app)
            xdotool("mousemove", *at)
            xdotool("click", 1)
            self.wait_until_over(app)
            self.assertEqual(app.read_readout("f_hex"), hex_of(self.screen.getpixel(at)))
            self.assertEqual(app.read_readout("b_hex"), "FFFFFF")

            # From the capture window, into the background, by keys.
            app.key("alt+b")
            xdotool("windowactivate", "--sync", app.capture)
            wait_for(lambda: active_window() == app.capture, what="the capture window to be active")
            xdotool("mousemove", *at)
            self.start_pick(app)
            app.key("Left", "Return")
            self.wait_until_over(app)
            self.assertEqual(app.read_readout("b_hex"), hex_of(self.screen.getpixel((at[0] - 1, at[1]))))

            # Both picks went into the history, newest first.
            picks = ["#" + hex_of(self.screen.getpixel(p)) for p in [(at[0] - 1, at[1]), at]]
            wait_for(lambda: history_colours(state) == picks, what="both picks in the history file")

    def test_escape_changes_nothing_and_a_second_start_is_ignored(self):
        with Tintlet() as app:
            before = (app.read_readout("f_hex"), app.read_readout("b_hex"))
            self.start_pick(app)
            # Alt+P again while the pick runs starts no second one.
            app.key("alt+p")
            app.key("Escape")
            self.wait_until_over(app)
            wait_for_steady(lambda: not windows_with_role("pick"), hold=0.5, what="no second pick")
            self.assertEqual((app.read_readout("f_hex"), app.read_readout("b_hex")), before)

    def test_the_samples_menu_starts_it(self):
        with Tintlet() as app:
            app.click("color_panel", button=3)
            x, y, w, h = wait_for(lambda: viewable_popups(app.process.pid), what="the sample's menu")[0]
            # The pick is the first of the menu's five items, all one height.
            xdotool("mousemove", x + w // 2, y + h // 10)
            xdotool("click", 1)
            wait_for(lambda: pick_ready(app.process.pid), what="the pick mode")
            app.key("Escape")
            self.wait_until_over(app)


if __name__ == "__main__":
    unittest.main()
