"""The Debian package as a person gets it: unpacked (into a temporary
folder, not installed on the system), started the way the desktop's menu
starts it, by its desktop entry's Exec line."""

import configparser
import os
import shlex
import shutil
import subprocess
import tempfile
import unittest

from tintlet_driver import (Tintlet, client_rect, clipboard, is_viewable, pick_ready, run, screenshot, title,
                            wait_for, xdotool)

APP_ID = "org.tintlet.Tintlet"
DEB_DIR = os.environ["TINTLET_DEB_DIR"]


def exec_line_arguments(exec_value):
    """The desktop entry's Exec value as a launcher runs it with no files:
    split by the entry's quoting rules, field codes such as %f dropped."""
    return [word for word in shlex.split(exec_value) if not (len(word) == 2 and word[0] == "%")]


class InstalledPackage(unittest.TestCase):
    def setUp(self):
        debs = [f for f in os.listdir(DEB_DIR) if f.endswith(".deb")]
        self.assertEqual(len(debs), 1, f"one package in {DEB_DIR}")
        work = tempfile.TemporaryDirectory(prefix="tintlet-root.")
        self.addCleanup(work.cleanup)
        self.root = work.name
        subprocess.run(["dpkg-deb", "-x", os.path.join(DEB_DIR, debs[0]), self.root], check=True)

    def entry(self):
        entry = configparser.RawConfigParser(delimiters=("=",))
        entry.optionxform = str
        entry.read(os.path.join(self.root, "usr", "share", "applications", f"{APP_ID}.desktop"), encoding="utf-8")
        return entry

    def installed(self, program):
        """The unpacked package's bin folder stands where /usr/bin does for
        an installed one; the program must be found there and nowhere else.
        Gives the program's path and the PATH it was found on."""
        bin_dir = os.path.join(self.root, "usr", "bin")
        path = bin_dir + os.pathsep + os.environ.get("PATH", "")
        installed = shutil.which(program, path=path)
        self.assertEqual(installed, os.path.join(bin_dir, "tintlet"))
        return installed, path

    def test_menu_entry_starts_the_program(self):
        entry = self.entry()
        program, *arguments = exec_line_arguments(entry["Desktop Entry"]["Exec"])
        installed, path = self.installed(program)

        with Tintlet(*arguments, program=program, env={"PATH": path}, cwd=self.root) as app:
            self.assertEqual(os.path.realpath(f"/proc/{app.process.pid}/exe"), os.path.realpath(installed))
            self.assertEqual(title(app.main), "Tintlet")
            self.assertTrue(is_viewable(app.main))
            self.assertTrue(is_viewable(app.capture))
            self.assertEqual(client_rect(app.main)[2:], (255, 335))
            # Task bars find the entry (its name and icon) through the window's class.
            wm_class = run("xprop", "-id", str(app.main), "WM_CLASS").split("=", 1)[1]
            self.assertIn(f'"{entry["Desktop Entry"]["StartupWMClass"]}"', wm_class)
            # The window manager and panels get an icon to show.
            self.assertIn("_NET_WM_ICON(CARDINAL)", run("xprop", "-id", str(app.main), "_NET_WM_ICON"))

    def test_pick_action_picks_onto_the_clipboard(self):
        program, *arguments = exec_line_arguments(self.entry()["Desktop Action pick"]["Exec"])
        installed, path = self.installed(program)
        run("xsetroot", "-solid", "#5a1e9c")
        xdotool("mousemove", 300, 300)
        colour = "%02X%02X%02X" % screenshot().getpixel((300, 300))
        env = dict(os.environ, PATH=path)
        picking = subprocess.Popen([program, *arguments], env=env, cwd=self.root, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        wait_for(pick_ready, timeout=20, what="the pick")
        xdotool("key", "Return")
        out, _ = picking.communicate(timeout=20)
        self.assertEqual((picking.returncode, out), (0, colour + "\n"))
        self.assertEqual(clipboard(), colour)
        # The clipboard's server, left behind, ends once another program
        # takes the clipboard.
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    unittest.main()
