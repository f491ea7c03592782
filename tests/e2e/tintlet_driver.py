"""Drives the real tintlet under the X server the test runs in.

Everything goes through the X server, the way a person uses the program:
xdotool moves the pointer, clicks and types; xwininfo and xprop read where
windows are; xclip reads what the program copied; ImageMagick's import
reads the screen.
"""

import io
import os
import subprocess
import time

from PIL import Image

TINTLET = os.environ.get("TINTLET", "tintlet")

# Client-area places of the main window's controls, as the window is laid
# out.
MAIN_CONTROLS = {
    "save_but": (24, 8, 40, 25),
    "sh_but": (64, 8, 40, 25),
    "full_but": (104, 8, 40, 25),
    "update_but": (144, 8, 40, 25),
    "about_but": (184, 8, 40, 25),
    "fore_c": (144, 48, 89, 20),
    "back_c": (144, 72, 89, 20),
    "r_img": (8, 128, 201, 17),
    "g_img": (8, 160, 201, 17),
    "b_img": (8, 192, 201, 17),
    "r_t": (1, 136, 216, 17),
    "g_t": (1, 168, 216, 17),
    "b_t": (1, 200, 216, 17),
    "r_l": (216, 128, 25, 19),
    "g_l": (216, 160, 25, 19),
    "b_l": (216, 192, 25, 19),
    "f_hex": (58, 250, 45, 14),
    "f_int": (170, 250, 68, 14),
    "b_hex": (58, 306, 45, 14),
    "b_int": (170, 306, 68, 14),
    "color_panel": (8, 40, 129, 81),
}


def run(*args, check=True, timeout=20):
    result = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    if check and result.returncode != 0:
        raise RuntimeError(f"{args} failed: {result.stderr.strip()}")
    return result.stdout


def xdotool(*args):
    return run("xdotool", *[str(a) for a in args])


def wait_for(condition, timeout=10.0, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def window_role(wid):
    out = run("xprop", "-id", str(wid), "WM_WINDOW_ROLE", check=False)
    if "=" not in out:
        return None
    return out.split("=", 1)[1].strip().strip('"')


def is_viewable(wid):
    out = run("xwininfo", "-id", str(wid), check=False)
    return "IsViewable" in out


def client_rect(wid):
    """The client area on the screen: (x, y, width, height)."""
    out = run("xwininfo", "-id", str(wid))
    values = {}
    for line in out.splitlines():
        line = line.strip()
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            if line.startswith(key + ":"):
                values[key] = int(line.split(":")[1])
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"], values["Height"])


def frame_extents(wid):
    """(left, right, top, bottom) of the window manager's frame."""
    out = run("xprop", "-id", str(wid), "_NET_FRAME_EXTENTS")
    if "=" not in out:
        return (0, 0, 0, 0)
    return tuple(int(v) for v in out.split("=", 1)[1].split(","))


def frame_rect(wid):
    x, y, w, h = client_rect(wid)
    left, right, top, bottom = frame_extents(wid)
    return (x - left, y - top, w + left + right, h + top + bottom)


def active_window():
    out = run("xprop", "-root", "_NET_ACTIVE_WINDOW", check=False)
    if "#" not in out:
        return None
    return int(out.split("#")[1].split(",")[0].strip(), 16)


def title(wid):
    return run("xdotool", "getwindowname", str(wid), check=False).rstrip("\n")


def screenshot():
    png = subprocess.run(["import", "-window", "root", "png:-"], capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGB")


def clipboard():
    return run("xclip", "-o", "-selection", "clipboard", check=False)


def paint_root(colour):
    run("xsetroot", "-solid", colour)


def window_pid(wid):
    out = run("xprop", "-id", str(wid), "_NET_WM_PID", check=False)
    if "=" not in out:
        return None
    return int(out.split("=", 1)[1])


def clear_clipboard():
    # xclip stays behind to serve the (now empty) clipboard.
    subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


class Tintlet:
    """One run of the program; use as a context manager."""

    def __init__(self, *args, env=None, cwd=None):
        full_env = dict(os.environ)
        full_env.update(env or {})
        # The program's own output goes to TINTLET_LOG when a developer
        # wants to see it.
        log = os.environ.get("TINTLET_LOG")
        self._log = open(log, "ab") if log else subprocess.DEVNULL
        self.process = subprocess.Popen([TINTLET, *args], env=full_env, cwd=cwd,
                                        stdout=self._log, stderr=self._log)
        self.main = wait_for(lambda: self._find("main"), what="the main window")
        self.capture = wait_for(lambda: self._find("capture"), what="the capture window")
        # The program is ready once the capture window has taken its first
        # snapshot, which ends with the main window active again.
        wait_for(lambda: is_viewable(self.capture) and active_window() == self.main, what="start-up")
        time.sleep(0.2)

    def _find(self, role):
        out = run("xdotool", "search", "--all", "--pid", str(self.process.pid), "--class", "tintlet", check=False)
        for line in out.split():
            wid = int(line)
            if window_role(wid) == role and is_viewable(wid):
                return wid
        return None

    def find_window(self, role):
        out = run("xdotool", "search", "--all", "--pid", str(self.process.pid), "--class", "tintlet", check=False)
        for line in out.split():
            if window_role(int(line)) == role:
                return int(line)
        return None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.quit()

    def quit(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self._log is not subprocess.DEVNULL:
            self._log.close()

    def running(self):
        return self.process.poll() is None

    # Places on the screen.
    def main_point(self, x, y):
        cx, cy, _, _ = client_rect(self.main)
        return (cx + x, cy + y)

    def control_center(self, name):
        x, y, w, h = MAIN_CONTROLS[name]
        return self.main_point(x + w // 2, y + h // 2)

    # Input.
    def move(self, x, y):
        xdotool("mousemove", x, y)
        time.sleep(0.05)

    def click_at(self, x, y, button=1):
        self.move(x, y)
        xdotool("click", button)
        time.sleep(0.1)

    def click(self, name, button=1, dx=0, dy=0):
        x, y = self.control_center(name)
        self.click_at(x + dx, y + dy, button)

    def key(self, *keys):
        xdotool("key", "--clearmodifiers", *keys)
        time.sleep(0.1)

    def type(self, text):
        xdotool("type", "--delay", "30", text)
        time.sleep(0.1)

    def copy_text(self, select_all=True, what="the copied text"):
        """What ctrl+c copies from the focused control, after ctrl+a selected
        all of it when `select_all`."""
        clear_clipboard()
        if select_all:
            self.key("ctrl+a")
        self.key("ctrl+c")
        return wait_for(clipboard, timeout=3, what=what)

    def read_readout(self, name):
        """The text of a readout, copied as a user would copy it."""
        self.click(name)
        return self.copy_text(what=f"the text of {name}")

    # Dialogs and message boxes.
    def wait_for_window(self, *known, what="a new window"):
        """The program's active window once it is neither the main window,
        nor the capture window, nor one of `known`: a dialog or a message
        box that has just opened."""
        def new_active():
            wid = active_window()
            if wid in (None, self.main, self.capture, *known) or not is_viewable(wid):
                return None
            return wid if window_pid(wid) == self.process.pid else None
        return wait_for(new_active, what=what)

    def wait_until_closed(self, wid, what="the window to close"):
        wait_for(lambda: not is_viewable(wid), what=what)

    def open_save_dialog(self, button):
        """Clicks `button` and returns the save dialog that it opens, which
        has the keyboard in its file-name box."""
        self.click(button)
        dialog = self.wait_for_window(what=f"the save dialog of {button}")
        # The dialog gives its file-name box the focus only after the window
        # manager has made it active.
        time.sleep(0.2)
        return dialog

    def hide_capture_window_with_menu(self):
        """Chooses the window menu's first item, which hides the capture
        window."""
        self.click("sh_but")
        self.key("Down")
        self.key("Return")
        wait_for(lambda: not is_viewable(self.capture), what="the capture window to hide")
