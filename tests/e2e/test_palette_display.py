"""On a display the program cannot draw on (an 8-bit palette screen: CTest
runs this under such a server), the program says so in one line and ends
with status 1, before any window of it is shown."""

import os
import subprocess
import tempfile
import unittest

from tintlet_driver import TINTLET


class PaletteDisplay(unittest.TestCase):
    def test_the_program_refuses_the_display_in_one_line(self):
        # The window manager lists every client window it manages; a spy on
        # that list sees a window that is shown for however short a time.
        with tempfile.TemporaryFile(mode="w+") as clients:
            spy = subprocess.Popen(["stdbuf", "-oL", "xprop", "-spy", "-root", "_NET_CLIENT_LIST"],
                                   stdout=clients, stderr=subprocess.DEVNULL)
            try:
                # A session's own folder keeps Qt from warning about it.
                with tempfile.TemporaryDirectory(prefix="runtime-") as runtime:
                    os.chmod(runtime, 0o700)
                    result = subprocess.run([TINTLET], capture_output=True, text=True, timeout=20,
                                            env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
            finally:
                spy.terminate()
                spy.wait()
            clients.seek(0)
            listed = clients.read().splitlines()
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, "")
        lines = result.stderr.splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertRegex(lines[0], r"^tintlet: .*display.*8 bits")
        self.assertTrue(listed, "the spy read the client list")
        self.assertTrue(all("0x" not in line for line in listed), f"a window was shown: {listed}")


if __name__ == "__main__":
    unittest.main()
