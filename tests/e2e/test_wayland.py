"""The real program on a Wayland desktop (run under tests/waylandsession):
its windows live on the desktop's XWayland, and what lies beneath them is a
native Wayland window, a terminal painted with blocks of known colours,
which only the compositor (through its screen copy or the desktop's
Screenshot portal) can see. The hover readout, a pick, "Save picture" and
the full-screen capture must all read that window's exact pixels, on every
output, whatever its scale: where a pixel of XWayland's covers several of
the output's, or one and a half, the output's pixel under its corner.

The reader is the one the program chooses, or the one
TINTLET_SCREEN_READER names. Through the portal, with the portal gone, a
snapshot and a full-screen capture say so in an error box and save nothing.
With WAYLAND_TEST_STOP_PORTAL=1 the portal is stopped before the program
starts.

One program run does it all, after `tintlet --pick` on each output: the
desktop takes seconds to start."""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import gi
from PIL import Image

gi.require_version("Gio", "2.0")
from gi.repository import GLib, Gio  # noqa: E402

from tintlet_driver import (TINTLET, Tintlet, active_window, client_rect, is_viewable, pick_ready, rect_while_shown, run,
                            title, wait_for, wait_for_steady, xdotool)

DESKTOP = os.environ.get("XDG_CURRENT_DESKTOP", "")
READER = os.environ.get("TINTLET_SCREEN_READER", "")

# The terminal's blocks, chosen apart from each other and from everything
# the desktop and the program draw.
PALETTE = [(0x12, 0x9A, 0x3C), (0xE0, 0x4F, 0x1B), (0x3B, 0x2C, 0xD8), (0xF2, 0xD4, 0x0E), (0x8E, 0x17, 0x6B),
           (0x0B, 0xC4, 0xC9)]
BACKGROUND = (0x33, 0x66, 0x99)


def blocks_script():
    """A shell script that hides the cursor and prints rows of coloured
    blocks, three rows and six columns to a block, then waits."""
    rows = []
    for row in range(90):
        cells = "".join("\033[48;2;%d;%d;%dm      " % PALETTE[(row // 3 + block) % len(PALETTE)] for block in range(26))
        rows.append(cells + "\033[0m")
    text = "\033[?25l\033[H" + "\n".join(rows)
    return "printf '%s' " + "'" + text.replace("'", "'\\''").replace("%", "%%") + "'; exec sleep 1000"


def opened(path):
    with Image.open(path) as shot:
        return shot.convert("RGB")


def grim(path):
    run("grim", path)
    return opened(path)


def root_size():
    """The X screen's size: XWayland's coordinates, which on an output
    scaled by the compositor are its logical pixels."""
    info = run("xwininfo", "-root")
    field = lambda name: int(next(l for l in info.splitlines() if l.strip().startswith(name)).split(":")[1])
    return field("Width"), field("Height")


def in_logical_pixels(shot, logical_size):
    """`shot`, an output's own pixels, at its logical size: each logical
    pixel takes the output pixel under its top-left corner, unblended (at
    a scale of 1.5, logical 1 lies at 1.5, inside pixel 1)."""
    if shot.size == logical_size:
        return shot
    sx, sy = shot.width / logical_size[0], shot.height / logical_size[1]
    # The transform samples at the middle of each logical pixel; a sliver
    # past its corner instead, which stays inside the corner's pixel.
    sliver = 1 / 64
    return shot.transform(logical_size, Image.AFFINE, (sx, 0, sliver - sx / 2, 0, sy, sliver - sy / 2), Image.NEAREST)


def hex_of(rgb):
    return "%02X%02X%02X" % rgb


def crop(image, rect):
    x, y, w, h = rect
    return image.crop((x, y, x + w, y + h))


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def differing_pixels(a, b):
    if a.size != b.size:
        return -1
    return sum(1 for p, q in zip(a.getdata(), b.getdata()) if p != q)


def portal_screenshot(token, timeout=30):
    """Asks the desktop's Screenshot portal for the screen, without a
    dialog, and waits on the bus for its answer: the response code and the
    file's path."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    sender = bus.get_unique_name()[1:].replace(".", "_")
    request = f"/org/freedesktop/portal/desktop/request/{sender}/{token}"
    loop = GLib.MainLoop()
    answer = []

    def response(_bus, _sender, _path, _interface, _signal, parameters):
        answer.append(parameters.unpack())
        loop.quit()
    # Listened for before asking, so that no answer can come first.
    subscription = bus.signal_subscribe("org.freedesktop.portal.Desktop", "org.freedesktop.portal.Request",
                                        "Response", request, None, Gio.DBusSignalFlags.NONE, response)
    try:
        options = {"handle_token": GLib.Variant("s", token), "interactive": GLib.Variant("b", False)}
        bus.call_sync("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                      "org.freedesktop.portal.Screenshot", "Screenshot", GLib.Variant("(sa{sv})", ("", options)),
                      GLib.VariantType("(o)"), Gio.DBusCallFlags.NONE, timeout * 1000, None)
        timer = GLib.timeout_add_seconds(timeout, loop.quit)
        loop.run()
        if answer:
            GLib.source_remove(timer)
    finally:
        bus.signal_unsubscribe(subscription)
    if not answer:
        raise AssertionError("the Screenshot portal did not answer")
    code, results = answer[0]
    return code, GLib.filename_from_uri(results["uri"])[0] if "uri" in results else None


def portal_on_bus():
    """Whether the desktop's portal service is on the session bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    owned = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", ("org.freedesktop.portal.Desktop",)), GLib.VariantType("(b)"),
                          Gio.DBusCallFlags.NONE, 5000, None)
    return owned.unpack()[0]


class Sway:
    """Moves and focuses windows through sway's IPC, standing in for the
    person's drag and click, which XTest cannot give the compositor."""

    def outputs(self):
        """Each output's name and place in the layout, left to right."""
        outputs = json.loads(run("swaymsg", "-t", "get_outputs"))
        placed = [(o["name"], (o["rect"]["x"], o["rect"]["y"], o["rect"]["width"], o["rect"]["height"]))
                  for o in outputs if o.get("active")]
        return sorted(placed, key=lambda o: o[1])

    def shoot(self, path):
        """The screen in XWayland's pixels, read output by output by a
        program of the compositor's own kind, each output in its own
        pixels."""
        picture = Image.new("RGB", root_size())
        for name, (x, y, w, h) in self.outputs():
            run("grim", "-o", name, path)
            picture.paste(in_logical_pixels(opened(path), (w, h)), (x, y))
        return picture

    def shoot_output(self, name, path):
        """One output in its own pixels."""
        run("grim", "-o", name, path)
        return opened(path)

    def start_terminals(self, command):
        """A maximised terminal on each output."""
        terminals = []
        for index, (name, _) in enumerate(self.outputs()):
            run("swaymsg", "focus", "output", name)
            terminals.append(subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_for(lambda: len(self.content_rects()) == index + 1, timeout=20, what=f"the terminal on {name}")
        return terminals

    def move(self, wid, x, y):
        run("swaymsg", f"[id={wid}] move absolute position {x} {y}")

    def focus(self, wid):
        run("swaymsg", f"[id={wid}] focus")
        wait_for(lambda: active_window() == wid, what="the window to take the focus")

    def content_rects(self):
        """Where the terminals draw, from sway's tree, left to right."""
        found = []

        def find(node):
            if node.get("app_id") == "foot":
                r = node["rect"]
                found.append((r["x"], r["y"], r["width"], r["height"]))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                find(child)
        find(json.loads(run("swaymsg", "-t", "get_tree")))
        return sorted(found)

    def make_primary(self, index):
        """Makes the X screen's monitor `index` (left to right) the
        primary one, the one a full-screen capture reads."""
        monitors = []
        for line in run("xrandr", "--listmonitors").splitlines()[1:]:
            fields = line.split()
            monitors.append((int(fields[2].split("+")[1]), fields[-1]))
        run("xrandr", "--output", sorted(monitors)[index][1], "--primary")


class Gnome:
    """mutter honours the X11 requests themselves."""

    def __init__(self):
        self.requests = 0

    def shoot(self, path):
        """The screen as GNOME's screenshot portal gives it (the shell's own
        screenshot service serves only GNOME's programs), read with
        Pillow. The request is made as the program makes it, staying on the
        bus until the answer: the portal cancels the request of a caller
        that leaves, and GNOME's back end then ends with the shell's late
        answer, to be started afresh in the middle of the test."""
        self.requests += 1
        code, file = portal_screenshot("tintlettest%d" % self.requests)
        if code != 0 or not file:
            raise AssertionError(f"the Screenshot portal answered {code}")
        shot = opened(file)
        os.remove(file)
        shot.save(path)
        return shot

    def outputs(self):
        return [("Meta-0", (0, 0) + root_size())]

    def shoot_output(self, name, path):
        return self.shoot(path)

    def start_terminals(self, command):
        return [subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]

    def move(self, wid, x, y):
        xdotool("windowmove", "--sync", wid, x, y)

    def focus(self, wid):
        xdotool("windowactivate", wid)
        wait_for(lambda: active_window() == wid, what="the window to take the focus")

    def content_rects(self):
        # The maximised terminal fills the screen below the top bar; the
        # start-up notification covers the top centre for a while.
        return [(0, 160, 1280, 1024 - 160)]

    def make_primary(self, index):
        pass


@unittest.skipUnless(os.environ.get("WAYLAND_DISPLAY"), "runs under tests/waylandsession")
class WaylandDesktop(unittest.TestCase):
    def setUp(self):
        self.desktop = Sway() if DESKTOP == "sway" else Gnome()
        self.folder = tempfile.mkdtemp(prefix="tintlet-wayland-")
        self.addCleanup(shutil.rmtree, self.folder)
        if os.environ.get("WAYLAND_TEST_STOP_PORTAL") == "1":
            # A portal that has gone away before the program starts.
            os.kill(int(os.environ["WAYLAND_SESSION_PORTAL_PID"]), 15)
        command = ["foot", "--maximized", "-o", "colors.background=%02x%02x%02x" % BACKGROUND, "sh", "-c",
                   blocks_script()]
        for terminal in self.desktop.start_terminals(command):
            self.addCleanup(terminal.wait)
            self.addCleanup(terminal.terminate)
        # The screen as the compositor shows it before the program starts.
        reference = os.path.join(self.folder, "reference.png")
        wait_for(lambda: self.painted(reference), timeout=20, what="the terminals' blocks")
        self.screen = self.desktop.shoot(reference)
        os.remove(reference)

    def painted(self, path):
        shot = self.desktop.shoot(path)
        for x, y, w, h in self.desktop.content_rects():
            colours = {c for _, c in crop(shot, (x + w // 4, y + h // 4, w // 2, h // 2)).getcolors(1 << 20)}
            if not set(PALETTE) <= colours:
                return False
        return True

    def save(self, app, button, name):
        """Runs `button`'s save dialog and saves to `name` in the folder."""
        path = os.path.join(self.folder, name)
        dialog = app.open_save_dialog(button, keyboard=False)
        # The desktop may give the keyboard to a window of the program shown
        # again after the dialog opened; a person would click the dialog.
        time.sleep(0.5)
        self.desktop.focus(dialog)
        app.enter_file_name(path)
        app.key("Return")
        app.wait_until_closed(dialog, what="the save dialog to close")
        wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 54, what=f"{name} to be written")
        time.sleep(0.2)
        with Image.open(path) as picture:
            return picture.convert("RGB")

    def wait_until_put(self, wid, where=lambda rect: True):
        """The window's client rect once it has stood on the screen at one
        place, one that `where` accepts, for a while: a window away for a
        retake has not been put yet."""
        places = [None]

        def put():
            places.append(rect_while_shown(client_rect, wid))
            return places[-1] is not None and places[-1] == places[-2] and where(places[-1])
        wait_for_steady(put, hold=1.5, what="the window to stay put")
        return places[-1]

    def error_box(self, app):
        """The text of the error box that opens now; closes it."""
        box = app.wait_for_window(what="the error box")
        self.assertEqual(title(box), "Tintlet")
        text = app.copy_text(select_all=False, what="the error box's text")
        app.key("Return")
        app.wait_until_closed(box, what="the error box to close")
        return text

    def picks_on(self, app, content, name):
        """Puts the windows on the terminal drawing at `content` and checks
        the hover readout, a pick and "Save picture" there; gives the
        snapshot's rectangle and what it must hold."""
        # The windows go where nothing of the program lies beneath the
        # capture window, which then takes a new snapshot. sway puts an X11
        # window back in the middle of its output each time it is shown
        # again, and the program then takes the snapshot where the window
        # landed: the picture is what lies beneath the window's last place.
        cx, cy, cw, ch = content
        self.desktop.move(app.main, cx + 40, cy + 40)
        self.desktop.move(app.capture, cx + 640, cy + 420)
        # mutter puts a window a title bar's height off the asked place at
        # first and moves it there a moment later; sway may put it back in
        # the middle when a retake shows it again.
        self.wait_until_put(app.capture, where=lambda rect: overlap(rect, content))
        app.click("update_but")
        snapped = self.wait_until_put(app.capture, where=lambda rect: overlap(rect, content))
        main = client_rect(app.main)
        self.assertFalse(overlap(main, snapped), "the main window lies clear of the capture window")
        expected = crop(self.screen, snapped)
        self.assertGreaterEqual(len(expected.getcolors(1 << 20)), 3, "the blocks are beneath the window")

        # The hover readout and a pick.
        x, y, w, h = snapped
        for dx, dy in ((w // 4, h // 3), (w // 2, h // 2), (3 * w // 4, 2 * h // 3)):
            pixel = expected.getpixel((dx, dy))
            readout = "R: %d G: %d B: %d" % pixel

            def hovered():
                # The pointer comes from a neighbouring pixel, as a hand
                # moves it, until the window has its first move.
                app.move(x + dx + 1, y + dy)
                app.move(x + dx, y + dy)
                return title(app.capture) == readout
            try:
                wait_for(hovered, timeout=5, what="the hover readout")
            except AssertionError:
                self.assertEqual(title(app.capture), readout, f"at {(dx, dy)} of the snapshot at {snapped}")
        xdotool("click", 1)
        self.desktop.focus(app.main)
        self.assertEqual(app.read_readout("f_hex"), hex_of(pixel))

        # "Save picture" saves the exact pixels.
        picture = self.save(app, "save_but", name)
        self.assertEqual(differing_pixels(picture, expected), 0, f"the picture of {snapped}")
        return snapped, expected

    def retake_during_another(self, app, content, name):
        """A snapshot asked for while another is under way, on sway, where
        the capture window comes back from the first at the place it was
        moved to and sway puts it back in the middle; the second snapshot
        takes the window away again at once. The portal is held still over
        the first read, so that the second is surely asked for meanwhile.
        The picture must be what lies beneath the window where it ends up.
        Gives the snapshot's rectangle and what it must hold."""
        portal = int(os.environ["WAYLAND_SESSION_PORTAL_PID"])
        cx, cy, _, _ = content
        moved = (cx + 640, cy + 420)
        os.kill(portal, signal.SIGSTOP)
        try:
            self.desktop.move(app.capture, *moved)
            # The move's retake has taken the window away and waits for the
            # portal.
            wait_for(lambda: not is_viewable(app.capture), what="the move's retake to take the window away")
            away = client_rect(app.capture)
            app.click("update_but")
        finally:
            os.kill(portal, signal.SIGCONT)
        snapped = self.wait_until_put(app.capture, where=lambda rect: overlap(rect, content))
        expected = crop(self.screen, snapped)
        self.assertNotEqual(snapped[:2], away[:2], "sway put the window back in the middle")
        self.assertNotEqual(differing_pixels(crop(self.screen, away), expected), 0, "the two places differ")
        picture = self.save(app, "save_but", name)
        self.assertEqual(differing_pixels(picture, expected), 0, f"the picture of {snapped}")
        return snapped, expected

    def pick(self, at, *actions):
        """What `tintlet --pick` prints when started with the pointer at
        `at` and worked with xdotool's `actions`."""
        xdotool("mousemove", *at)
        picking = subprocess.Popen([TINTLET, "--pick"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   cwd=self.folder)
        try:
            wait_for(lambda: picking.poll() is not None or pick_ready(), timeout=30, what="the pick")
            for action in actions:
                xdotool(*action)
            out, err = picking.communicate(timeout=30)
        finally:
            if picking.poll() is None:
                picking.kill()
                picking.wait()
        self.assertEqual(picking.returncode, 0, err)
        return out

    def picks_from_the_screen(self, outputs, contents):
        """`tintlet --pick` on each output: a click gives the colour under
        the pointer, and the keys step one of the output's own pixels, so
        that on an output the compositor scales they reach the pixels
        between XWayland's."""
        for index, (name, (ox, oy, ow, oh)) in enumerate(outputs):
            with self.subTest(pick=name):
                cx, cy, cw, ch = contents[index]
                at = (cx + cw // 2 + 7, cy + ch // 2 + 5)
                self.assertEqual(self.pick(at, ("click", 1)), hex_of(self.screen.getpixel(at)) + "\n")
                own = self.desktop.shoot_output(name, os.path.join(self.folder, "output.png"))
                # The output pixel under the corner of the pointer's pixel.
                corner = ((at[0] - ox) * own.width // ow, (at[1] - oy) * own.height // oh)
                self.assertEqual(self.pick(at, ("key", "Right", "Down", "Down", "Return")),
                                 hex_of(own.getpixel((corner[0] + 1, corner[1] + 2))) + "\n")

    def test_native_windows_read_exactly_on_every_output(self):
        if DESKTOP == "sway":
            # The whole desktop at once, across every output, through the
            # reader the program chooses: what a screen-wide read gets.
            # (GNOME's top bar has a clock.)
            whole = os.path.join(self.folder, "whole.png")
            run(os.environ["TINTLET_READ_SCREEN"], whole, timeout=60)
            self.assertEqual(differing_pixels(opened(whole), self.screen), 0, "the whole desktop reads exactly")
            os.remove(whole)

        contents = self.desktop.content_rects()
        outputs = self.desktop.outputs()
        self.picks_from_the_screen(outputs, contents)

        started = lambda a: is_viewable(a.main) and is_viewable(a.capture)
        with Tintlet(cwd=self.folder, started=started) as app:
            for index, content in enumerate(contents):
                with self.subTest(output=outputs[index][0]):
                    snapped, expected = self.picks_on(app, content, f"picture{index}.bmp")
            if DESKTOP == "sway" and READER == "portal":
                with self.subTest("a snapshot asked for during another"):
                    snapped, expected = self.retake_during_another(app, contents[0], "during_another.bmp")

            # The full-screen capture reads the primary monitor: each output
            # in turn.
            for index, (name, (ox, oy, ow, oh)) in enumerate(outputs):
                with self.subTest(full_screen=name):
                    self.desktop.make_primary(index)
                    self.desktop.focus(app.main)
                    full = self.save(app, "full_but", f"full{index}.bmp")
                    self.assertEqual(full.size, (ow, oh))
                    cx, cy, cw, ch = contents[index]
                    content = (cx - ox, cy - oy + 10, cw, ch - 10)
                    self.assertEqual(differing_pixels(crop(full, content),
                                                      crop(crop(self.screen, (ox, oy, ow, oh)), content)), 0,
                                     "the full-screen capture holds the terminal exactly")

            if READER != "portal":
                return
            # The picture as it stands before the portal goes. Changing the
            # primary output above may have made sway move the capture
            # window, and a move retakes the snapshot, so the last step's
            # picture need not be the one the program holds now.
            self.wait_until_put(app.capture)
            self.desktop.focus(app.main)
            held = self.save(app, "save_but", "held.bmp")
            # Without the portal: an error box that says what is missing and
            # what to install, the old picture kept, no dialog and no file.
            os.kill(int(os.environ["WAYLAND_SESSION_PORTAL_PID"]), signal.SIGTERM)
            wait_for(lambda: not portal_on_bus(), what="the portal to leave the bus")
            before = sorted(os.listdir(self.folder))
            self.desktop.focus(app.main)
            app.click("update_but")
            message = self.error_box(app)
            self.assertIn("screenshot portal", message)
            self.assertIn("xdg-desktop-portal", message)
            self.assertIn("--check-screen", message)
            self.desktop.focus(app.main)
            app.click("full_but")
            self.assertIn("xdg-desktop-portal", self.error_box(app))
            self.assertEqual(sorted(os.listdir(self.folder)), before)
            self.desktop.focus(app.main)
            again = self.save(app, "save_but", "kept.bmp")
            self.assertEqual(differing_pixels(again, held), 0, "the picture is kept")


if __name__ == "__main__":
    unittest.main()
