"""Signals from outside: SIGTERM, SIGINT and SIGHUP end the program in
order, a save under way included, also one into a named pipe whose reader
has stopped reading, and a file size limit makes a save fail with a report
instead of ending the program. Runs on a 4K screen, so that a
full-screen save takes long enough to be caught half-way."""

import array
import fcntl
import os
import re
import signal
import stat
import subprocess
import tempfile
import termios
import threading
import time
import unittest

from PIL import Image

from tintlet_driver import Tintlet, client_rect, is_viewable, title, wait_for

TEMPORARY_NAME = re.compile(r"^\.shot\.bmp\.tintlet-[A-Za-z0-9]{6}$")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def screen_size():
    out = subprocess.run(["xdpyinfo"], capture_output=True, text=True, check=True).stdout
    width, height = re.search(r"dimensions:\s+(\d+)x(\d+)", out).groups()
    return int(width), int(height)


class Signals(unittest.TestCase):
    def make_folder(self):
        folder = tempfile.TemporaryDirectory(prefix="tintlet-signals-")
        self.addCleanup(folder.cleanup)
        return folder.name

    def wait_for_end(self, app, timeout=15):
        app.process.wait(timeout)
        return app.process.returncode

    def test_each_signal_ends_the_program_as_closing_it_does(self):
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=number.name):
                with Tintlet(cwd=self.make_folder()) as app:
                    app.process.send_signal(number)
                    # Status 0, as when the main window closes; a sanitized
                    # build checks for leaks on the way.
                    self.assertEqual(self.wait_for_end(app), 0)

    def test_a_signal_while_a_dialog_is_open_ends_the_program(self):
        with Tintlet(cwd=self.make_folder()) as app:
            dialog = app.open_save_dialog("save_but")
            app.process.send_signal(signal.SIGTERM)
            self.assertEqual(self.wait_for_end(app), 0)
            self.assertFalse(is_viewable(dialog))

    def bindfs_folder(self):
        """A folder seen through bindfs, which like most FUSE and network
        file systems cannot make a file without a name; returns the mount
        point and the folder that really holds its files."""
        base = self.make_folder()
        source, mount = os.path.join(base, "source"), os.path.join(base, "mount")
        os.mkdir(source)
        os.mkdir(mount)
        try:
            mounted = subprocess.run(["bindfs", source, mount], capture_output=True, text=True)
        except FileNotFoundError:
            self.skipTest("bindfs is not installed")
        if mounted.returncode != 0:
            self.skipTest(f"cannot mount bindfs here ({mounted.stderr.strip()})")
        self.addCleanup(subprocess.run, ["umount", mount], check=True)
        return mount, source

    def test_sigterm_during_a_save_finishes_the_save_and_leaves_no_temporary_file(self):
        mount, source = self.bindfs_folder()
        width, height = screen_size()
        path = os.path.join(mount, "shot.bmp")
        seen = []
        with Tintlet(cwd=self.make_folder()) as app:
            # Sends SIGTERM the moment the first file appears in the folder:
            # the save's temporary file, while the save is under way.
            def signal_when_written():
                deadline = time.monotonic() + 30
                while time.monotonic() < deadline:
                    names = os.listdir(source)
                    if names:
                        app.process.send_signal(signal.SIGTERM)
                        seen.extend(names)
                        return
            watcher = threading.Thread(target=signal_when_written)
            dialog = app.open_save_dialog("full_but")
            app.enter_file_name(path)
            watcher.start()
            app.key("Return")
            watcher.join()
            self.assertEqual(self.wait_for_end(app), 0)

        self.assertEqual(len(seen), 1, f"more than one file at first: {seen}")
        self.assertRegex(seen[0], TEMPORARY_NAME, "the signal came during the save, in its hidden temporary file")
        self.assertEqual(sorted(os.listdir(source)), ["shot.bmp"], "a temporary file was left")
        stored = os.path.join(source, "shot.bmp")
        self.assertEqual(os.path.getsize(stored), 54 + 4 * width * height, "the save was cut short")
        with Image.open(stored) as picture:
            self.assertEqual(picture.size, (width, height))
            picture.load()

    def test_sigterm_ends_a_save_into_a_pipe_whose_reader_stopped(self):
        folder = self.make_folder()
        path = os.path.join(folder, "pipe.bmp")
        os.mkfifo(path)
        # A reader that never reads: the save fills the pipe, then waits.
        reader = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
        self.addCleanup(os.close, reader)
        capacity = fcntl.fcntl(reader, 1032)  # F_GETPIPE_SZ

        def queued():
            count = array.array("i", [0])
            fcntl.ioctl(reader, termios.FIONREAD, count)
            return count[0]

        with Tintlet(cwd=self.make_folder()) as app:
            dialog = app.open_save_dialog("save_but")
            app.enter_file_name(path)
            app.key("Return")
            confirmation = app.wait_for_window(dialog, what="the question whether to replace the pipe")
            app.key("alt+y")
            app.wait_until_closed(confirmation, what="the question to close")
            wait_for(lambda: queued() >= capacity, timeout=30, what="the save to fill the pipe")
            app.process.send_signal(signal.SIGTERM)
            # The save gives up on the stalled reader, and the program ends
            # as it does on SIGTERM.
            self.assertEqual(self.wait_for_end(app), 0)
        self.assertTrue(stat.S_ISFIFO(os.stat(path).st_mode), "the pipe was replaced")
        self.assertEqual(os.listdir(folder), ["pipe.bmp"])

    def test_file_size_limit_makes_a_write_error_and_keeps_the_old_file(self):
        folder = self.make_folder()
        path = os.path.join(folder, "shot.bmp")
        old = bytes(range(256)) * 16
        for existing in (True, False):
            with self.subTest(existing_file=existing):
                if existing:
                    with open(path, "wb") as f:
                        f.write(old)
                with Tintlet(cwd=folder) as app:
                    width, height = client_rect(app.capture)[2:]
                    # Half the picture's file may be written, as on a disk
                    # that fills; the limit binds the running program.
                    limit = (54 + 4 * width * height) // 2
                    subprocess.run(["prlimit", "--pid", str(app.process.pid), f"--fsize={limit}:{limit}"],
                                   check=True)
                    dialog = app.open_save_dialog("save_but")
                    app.enter_file_name(path)
                    app.key("Return")
                    answered = ()
                    if existing:
                        confirmation = app.wait_for_window(dialog, what="the confirmation")
                        app.key("alt+y")
                        app.wait_until_closed(confirmation, what="the confirmation to close")
                        answered = (confirmation,)
                    box = app.wait_for_window(dialog, *answered, what="the error box")
                    self.assertTrue(app.running(), "the program ended")
                    self.assertEqual(title(box), "Tintlet")
                    self.assertEqual(app.copy_text(select_all=False, what="the error box's text"),
                                     "Stream write error.")
                    app.key("Return")
                    app.wait_until_closed(box, what="the error box to close")
                    self.assertTrue(app.running())
                self.assertEqual(sorted(os.listdir(folder)), ["shot.bmp"] if existing else [])
                if existing:
                    self.assertEqual(read_bytes(path), old, "the old file was changed")
                    os.remove(path)


if __name__ == "__main__":
    unittest.main()
