"""Drives the real tintlet under the X server the test runs in.

Everything goes through the X server, the way a person uses the program:
xdotool moves the pointer, clicks and types; xwininfo and xprop read where
windows are; xclip reads what the program copied; ImageMagick's import
reads the screen.
"""

import ctypes
import ctypes.util
import io
import os
import signal
import subprocess
import sys
import tempfile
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


def wait_for_steady(condition, hold, timeout=15.0, interval=0.05, what="condition"):
    """Waits until `condition` has been true at every look for `hold`
    seconds."""
    deadline = time.monotonic() + timeout
    since = None
    while True:
        now = time.monotonic()
        if condition():
            since = now if since is None else since
            if now - since >= hold:
                return
        else:
            since = None
        if now > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def window_role(wid):
    out = run("xprop", "-id", str(wid), "WM_WINDOW_ROLE", check=False)
    if "=" not in out:
        return None
    return out.split("=", 1)[1].strip().strip('"')


def is_viewable(wid):
    # xwininfo treats window 0 as "none given" and waits for a click.
    if not wid:
        return False
    out = run("xwininfo", "-id", str(wid), check=False)
    return "IsViewable" in out


def window_exists(wid):
    return subprocess.run(["xwininfo", "-id", str(wid)], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=20).returncode == 0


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


def rect_while_shown(rect, wid):
    """`rect(wid)` (client_rect or frame_rect), or None while the window is
    off the screen: a retake hides the capture window for a moment, and the
    window manager drops its frame meanwhile, while the X server goes on
    giving the hidden window's place."""
    try:
        return rect(wid) if is_viewable(wid) else None
    except RuntimeError:
        return None


def active_window():
    out = run("xprop", "-root", "_NET_ACTIVE_WINDOW", check=False)
    if "#" not in out:
        return None
    # 0 while no window is active, e.g. while the program has hidden its
    # windows to read the screen.
    return int(out.split("#")[1].split(",")[0].strip(), 16) or None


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


def put_on_clipboard(text):
    # xclip stays behind to serve the clipboard until another owner comes.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


def clear_clipboard():
    # xclip stays behind to serve the (now empty) clipboard.
    subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)

HISTORY_HEADER = "tintlet-history 1\n"


def history_colours(folder):
    """The colours of the history file under the state folder `folder`,
    newest first, or None while there is no file."""
    path = os.path.join(folder, "tintlet", "history")
    try:
        with open(path) as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return None
    if not lines or lines[0] != HISTORY_HEADER.strip():
        raise AssertionError(f"not a history file: {lines[:2]}")
    return [line.split(" ")[2] for line in lines[1:]]


def paint_root_pattern(foreground="#3b6e8f", background="#e8c872", cell=16):
    """A grid on the root window, so that pictures of the screen differ
    from place to place."""
    run("xsetroot", "-mod", str(cell), str(cell), "-fg", foreground, "-bg", background)


def viewable_popups(pid):
    """The client rects of a program's viewable override-redirect windows:
    its open menus."""
    popups = []
    out = run("xdotool", "search", "--all", "--pid", str(pid), check=False)
    for line in out.split():
        info = run("xwininfo", "-id", line, check=False)
        if "IsViewable" in info and "Override Redirect State: yes" in info:
            # A menu that closes between the two reads is not open.
            rect = rect_while_shown(client_rect, int(line))
            if rect:
                popups.append(rect)
    return popups


def windows_named(name):
    """Viewable windows whose title is exactly `name`."""
    out = run("xdotool", "search", "--onlyvisible", "--name", f"^{name}$", check=False)
    return [int(w) for w in out.split() if is_viewable(int(w))]


def close_box(wid):
    """Where the window manager draws the close box: the right end of the
    title bar (openbox's default layout puts it last)."""
    x, y, w, _ = frame_rect(wid)
    _, _, top, _ = frame_extents(wid)
    return (x + w - 10, y + top // 2)


def drag(start, end, steps=8):
    """Presses the left button at `start`, moves to `end` in steps, and lets
    go there, as a hand does."""
    xdotool("mousemove", *start)
    time.sleep(0.05)
    xdotool("mousedown", 1)
    time.sleep(0.1)
    for i in range(1, steps + 1):
        xdotool("mousemove", start[0] + (end[0] - start[0]) * i // steps,
                start[1] + (end[1] - start[1]) * i // steps)
        time.sleep(0.02)
    time.sleep(0.1)
    xdotool("mouseup", 1)
    time.sleep(0.2)


def drag_window(wid, dx, dy):
    """Moves a window by its title bar, as the user does."""
    x, y, w, _ = frame_rect(wid)
    _, _, top, _ = frame_extents(wid)
    grip = (x + w // 3, y + top // 2)
    drag(grip, (grip[0] + dx, grip[1] + dy))


class TitleSpy:
    """Records every change of a window's title, in order; use as a context
    manager. xprop reads the title when it gets to the change, so two
    changes in quick succession show as two entries of the later title."""

    def __init__(self, wid):
        self._log = tempfile.NamedTemporaryFile(mode="w+", prefix="titles.", suffix=".log")
        # stdbuf makes xprop write each change as it comes.
        self._process = subprocess.Popen(["stdbuf", "-oL", "xprop", "-spy", "-id", str(wid), "_NET_WM_NAME"],
                                         stdout=self._log, stderr=subprocess.DEVNULL)
        wait_for(lambda: self.titles(), what="the title spy")

    def titles(self):
        self._log.seek(0)
        found = []
        for line in self._log.read().splitlines():
            if "=" in line:
                found.append(line.split("=", 1)[1].strip().strip('"'))
        return found

    def since(self, count):
        return self.titles()[count:]

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self._process.terminate()
        self._process.wait()
        self._log.close()


class OtherProgram:
    """Another program's window, active while this lives: a small xmessage
    far from the program under test."""

    def __init__(self):
        self.process = subprocess.Popen(["xmessage", "-geometry", "+900+700", "-title", "OtherProgram",
                                         "Another program"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = int(wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                                               "--name", "OtherProgram", check=False).split()[:1],
                                   what="the other program")[0])
        xdotool("windowactivate", "--sync", self.window)
        wait_for(lambda: active_window() == self.window, what="the other program to be active")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()


class DesktopRecorder:
    """Stands in for the desktop's opener: an xdg-open first on PATH that
    writes each request's arguments, one request a line, to a file."""

    def __init__(self):
        self._dir = tempfile.TemporaryDirectory(prefix="desktop.")
        script = os.path.join(self._dir.name, "xdg-open")
        # The log lies next to the script, which finds it through $0.
        self.log = script + ".log"
        with open(script, "w") as f:
            f.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$0.log\"\n")
        os.chmod(script, 0o755)
        self.env = {"PATH": self._dir.name + os.pathsep + os.environ.get("PATH", "")}

    def requests(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log) as f:
            return f.read().splitlines()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self._dir.cleanup()


def send_close_request(wid):
    """Asks a window to close the way a window manager does: a
    WM_DELETE_WINDOW message of the WM_PROTOCOLS kind, sent to the window
    itself, which reaches it whether it is on the screen or not."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display")
    try:
        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = wid
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        xlib.XSendEvent(display, wid, 0, 0, ctypes.byref(event))
        xlib.XSync(display, 0)
    finally:
        xlib.XCloseDisplay(display)


def _xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_ulong]
    xlib.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    xlib.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


def input_grabbed():
    """Whether another client holds both the keyboard and the pointer, as a
    pick from the screen does once it can take keys and clicks: a grab of
    our own is refused then (AlreadyGrabbed), and let go at once where it
    is not."""
    xlib = _xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display")
    try:
        root = xlib.XDefaultRootWindow(display)
        already = 1
        keyboard = xlib.XGrabKeyboard(display, root, 0, 1, 1, 0)
        if keyboard == 0:
            xlib.XUngrabKeyboard(display, 0)
        pointer = xlib.XGrabPointer(display, root, 0, 0, 1, 1, 0, 0, 0)
        if pointer == 0:
            xlib.XUngrabPointer(display, 0)
        xlib.XSync(display, 0)
        return keyboard == already and pointer == already
    finally:
        xlib.XCloseDisplay(display)


def windows_with_role(role, pid=None):
    """Viewable windows of tintlet (of process `pid` when given) whose role
    is `role`."""
    args = ["xdotool", "search", "--all"] + (["--pid", str(pid)] if pid else []) + ["--class", "tintlet"]
    found = []
    for line in run(*args, check=False).split():
        wid = int(line)
        if window_role(wid) == role and is_viewable(wid):
            found.append(wid)
    return found


def pick_ready(pid=None):
    """Whether a pick from the screen is on the screen and has the keyboard
    and the pointer."""
    return bool(windows_with_role("pick", pid)) and bool(windows_with_role("lens", pid)) and input_grabbed()


class Tintlet:
    """One run of the program; use as a context manager.

    The run must end well: leaving the context closes the main window, as a
    person does, and the program has to end with status 0, so that a crash,
    or a sanitizer's report in a sanitized build (which ends the program with
    a status of its own), fails the test. Only a program that cannot close
    then (a modal box holds it) is terminated."""

    # How long a program asked to close may take to destroy its windows,
    # and then to end; a sanitized build checks for leaks on its way out.
    REFUSAL_TIMEOUT = 3
    CLOSE_TIMEOUT = 10
    # How long the program may take to stand ready. The capture window is on
    # the screen only for a moment before its first snapshot takes it away
    # again, and a snapshot through a desktop portal takes seconds on a busy
    # machine.
    START_TIMEOUT = 60

    def __init__(self, *args, env=None, cwd=None, program=None, started=None):
        """`program` is looked up on the PATH of `env` like a launcher
        does; the build's tintlet when none is given."""
        full_env = dict(os.environ)
        full_env.update(env or {})
        # The program's own output is kept for the failure message, and
        # also goes to TINTLET_LOG when a developer wants to see all of it.
        self._output = tempfile.TemporaryFile(prefix="tintlet.", suffix=".log")
        self._log_path = os.environ.get("TINTLET_LOG")
        self._closed = False
        self.process = subprocess.Popen([program or TINTLET, *args], env=full_env, cwd=cwd,
                                        stdout=self._output, stderr=subprocess.STDOUT)
        try:
            self.main = wait_for(lambda: self._find("main"), timeout=self.START_TIMEOUT, what="the main window")
            self.capture = wait_for(lambda: self._find("capture"), timeout=self.START_TIMEOUT,
                                    what="the capture window")
            # The program is ready once the capture window has taken its first
            # snapshot, which ends with the main window active again. The same
            # holds for a moment before the snapshot hides the capture window,
            # so it has to hold for a while.
            # A desktop that does not hand the activation around as asked
            # (sway only marks a window urgent) says by `started` when the
            # program stands ready.
            ready = started or (lambda app: is_viewable(app.capture) and active_window() == app.main)
            try:
                wait_for_steady(lambda: ready(self), hold=0.5, timeout=self.START_TIMEOUT, what="start-up")
            except AssertionError as timeout:
                raise AssertionError(f"{timeout}: {self._start_state()}" + self._output_tail()) from None
        except BaseException:
            self.quit(check=False)
            raise

    def _start_state(self):
        """What stood on the screen when start-up did not come to rest, for
        the failure message."""
        def named(wid):
            return {self.main: "the main window", self.capture: "the capture window"}.get(
                wid, f"window {wid} ({window_role(wid) or 'no role'})" if wid else "none")
        return (f"the main window {'shown' if is_viewable(self.main) else 'not shown'}, "
                f"the capture window {'shown' if is_viewable(self.capture) else 'not shown'}, "
                f"the active window {named(active_window())}")

    def _find(self, role):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended at start-up with status {self.process.returncode}"
                                 + self._output_tail())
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

    def __exit__(self, exc_type, exc, tb):
        # A failure inside the test is the one to report; the end of the run
        # is checked only after a test that passed.
        self.quit(check=exc_type is None)

    def output(self):
        """What the program has written to standard output and error so
        far. Read without moving the file's offset, which the running
        program shares for its writes."""
        fd = self._output.fileno()
        return os.pread(fd, os.fstat(fd).st_size, 0).decode(errors="replace")

    def _output_tail(self, limit=6000):
        self._output.seek(0)
        text = self._output.read().decode(errors="replace")
        return "\nThe program's output:\n" + text[-limit:] if text.strip() else ""

    def quit(self, check=True):
        """Ends the run; with `check`, fails unless the program ended with
        status 0, on its own or when asked to close."""
        if self._closed:
            return
        self._closed = True
        ended_before = self.process.poll() is not None
        if not ended_before:
            main = getattr(self, "main", None)
            if main:
                try:
                    send_close_request(main)
                    # A program that closes destroys its windows at once,
                    # then may take a while to end; one that keeps its main
                    # window refused.
                    wait_for(lambda: self.process.poll() is not None or not window_exists(main),
                             timeout=self.REFUSAL_TIMEOUT, what="the main window to go")
                    self.process.wait(self.CLOSE_TIMEOUT)
                except (RuntimeError, AssertionError, subprocess.TimeoutExpired):
                    pass
            if self.process.poll() is None:
                # A modal box keeps the main window from closing.
                self.process.terminate()
                try:
                    self.process.wait(5)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
        status = self.process.returncode
        tail = self._output_tail() if status not in (0, -signal.SIGTERM) else ""
        if self._log_path:
            self._output.seek(0)
            with open(self._log_path, "ab") as log:
                log.write(self._output.read())
        self._output.close()
        if check and status not in (0, -signal.SIGTERM):
            raise AssertionError(f"the program ended with status {status}" + tail)

    def running(self):
        return self.process.poll() is None

    # Places on the screen.
    def main_point(self, x, y):
        # The window's own coordinates are Qt's logical pixels; the screen's
        # are the scale factor (passed on to the program) times as many.
        scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
        cx, cy, _, _ = client_rect(self.main)
        return (cx + round(x * scale), cy + round(y * scale))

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

    def enter_file_name(self, text, tries=3):
        """Types `text` into the focused file-name box and reads it back,
        typing it again over a box that does not hold it: keys typed while
        the box's completion list opens can be lost on a busy machine, and
        a person looks before pressing Return."""
        for _ in range(tries):
            self.type(text)
            try:
                held = self.copy_text(what="the file name")
            except AssertionError:
                held = ""
            if held == text:
                return
            print(f"the file-name box held {held!r}, not {text!r}: typing it again", file=sys.stderr)
            self.key("ctrl+a")
            self.key("BackSpace")
        raise AssertionError(f"the file-name box never held {text!r}")

    def copy_text(self, select_all=True, what="the copied text"):
        """What ctrl+c copies from the focused control, after ctrl+a selected
        all of it when `select_all`."""
        clear_clipboard()
        if select_all:
            self.key("ctrl+a")
        self.key("ctrl+c")
        return wait_for(clipboard, timeout=3, what=what)

    # The toolbar's window menu.
    def open_window_menu(self):
        """Presses on sh_but, which opens the menu at once, and lets go;
        returns the menu's client rect."""
        self.move(*self.control_center("sh_but"))
        xdotool("mousedown", 1)
        menu = wait_for(lambda: viewable_popups(self.process.pid), what="the window menu")[0]
        xdotool("mouseup", 1)
        time.sleep(0.1)
        return menu

    def choose_from_window_menu(self, index):
        """Chooses item `index` (0 "Hide/Show screen capture window", 1 "Hide
        main window") with the mouse."""
        x, y, w, h = self.open_window_menu()
        self.click_at(x + w // 2, y + h * (2 * index + 1) // 4)
        wait_for(lambda: not viewable_popups(self.process.pid), what="the window menu to close")
        time.sleep(0.3)

    def shows_focus_frame(self, name="r_t"):
        """Whether the slider `name` draws its dotted focus frame, whose left
        side runs down the slider's first column. The focused control draws
        it only while the program sees one of its windows active, which
        follows the window manager's choice a moment later: the program
        learns that it lost the keyboard from its own event queue."""
        x, y, _, h = MAIN_CONTROLS[name]
        left, top = self.main_point(x, y)
        _, bottom = self.main_point(x, y + h)
        column = screenshot().crop((left, top, left + 1, bottom))
        return any(max(pixel) < 64 for pixel in column.getdata())

    def capture_picture(self):
        """What the capture window's client area shows."""
        x, y, w, h = client_rect(self.capture)
        return screenshot().crop((x, y, x + w, y + h))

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

    def wait_until_closed(self, wid, what="the window to close", timeout=10.0):
        wait_for(lambda: not is_viewable(wid), timeout=timeout, what=what)

    def open_save_dialog(self, button, keyboard=True):
        """Clicks `button` and returns the save dialog that it opens, which
        has the keyboard in its file-name box when `keyboard`."""
        self.click(button)
        if not keyboard:
            return self.wait_for_window(what=f"the save dialog of {button}")
        return self.await_save_dialog(what=f"the save dialog of {button}")

    def await_save_dialog(self, what="the save dialog"):
        """The save dialog that has just been asked for, once it has the
        keyboard in its file-name box."""
        dialog = self.wait_for_window(what=what)
        # The dialog gives its file-name box the focus only after the window
        # manager has made it active, and a busy manager may still be
        # activating a window shown again just before the dialog opened.
        wait_for_steady(lambda: active_window() == dialog, hold=0.2, what=f"{what} to keep the keyboard")
        return dialog

    def hide_capture_window_with_menu(self):
        """Chooses the window menu's first item, which hides the capture
        window."""
        self.click("sh_but")
        self.key("Down")
        self.key("Return")
        wait_for(lambda: not is_viewable(self.capture), what="the capture window to hide")
