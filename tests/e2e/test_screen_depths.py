"""Picking and saving on a screen of the depth the X server was started
with (CTest runs this once for each depth): the hover readout, the pick and
both saved pictures give the colour the screen shows, whatever the layout
of its pixels."""

import os
import subprocess
import tempfile
import unittest

from PIL import Image

from tintlet_driver import Tintlet, client_rect, paint_root, title, wait_for, xdotool
from test_saving import bmp_header

COLOUR = (0x3B, 0x6E, 0x8F)


def root_visual():
    """(depth, bits of red, green and blue) of the screen's default visual."""
    out = subprocess.run(["xdpyinfo"], capture_output=True, text=True, check=True).stdout
    depth = int(out.split("depth of root window:")[1].split()[0])
    default = out.split("default visual id:")[1].split()[0]
    visual = out.split(f"visual id:    {default}")[1]
    masks = visual.split("red, green, blue masks:")[1].split("\n")[0]
    return depth, tuple(bin(int(mask.strip(), 16)).count("1") for mask in masks.split(","))


def shown(colour, bits):
    """The 8-bit channels of `colour` as a screen with `bits` bits a channel
    shows it: the server keeps the top bits of each channel, and a reader
    widens them back to 8 bits."""
    out = []
    for value, n in zip(colour, bits):
        kept = (value * 257) >> (16 - n)
        if n >= 8:
            out.append(kept >> (n - 8))
        else:
            widened = 0
            for shift in range(8 - n, -n, -n):
                widened |= kept << shift if shift >= 0 else kept >> -shift
            out.append(widened & 0xFF)
    return tuple(out)


class ScreenDepth(unittest.TestCase):
    def setUp(self):
        self.depth, self.bits = root_visual()
        self.expected = shown(COLOUR, self.bits)
        folder = tempfile.TemporaryDirectory(prefix="tintlet-depth-")
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        paint_root("#%02x%02x%02x" % COLOUR)
        self.addCleanup(paint_root, "black")

    def bmp_bits(self):
        # A layout with a BMP form of its own keeps it (5-5-5 for 15 and 16
        # bits); any other is written with 8 bits a channel in 32 bits.
        return 16 if self.depth in (15, 16) else 32

    def assert_picture(self, path, size):
        header = bmp_header(path)
        self.assertEqual((header["biWidth"], header["biHeight"]), size)
        self.assertEqual(header["biBitCount"], self.bmp_bits())
        self.assertEqual(header["biCompression"], 0)
        self.assertEqual(os.path.getsize(path), header["bfSize"])
        with Image.open(path) as picture:
            colours = {c for _, c in picture.convert("RGB").getcolors(maxcolors=size[0] * size[1])}
        self.assertEqual(len(colours), 1, f"one colour in {path}")
        # A 16-bit file has 5 bits a channel, whatever the screen had.
        keep = 5 if self.bmp_bits() == 16 else 8
        found = colours.pop()
        self.assertEqual(tuple(c >> (8 - keep) for c in found), tuple(c >> (8 - keep) for c in self.expected),
                         f"{path} holds {found}, the screen shows {self.expected}")

    def save(self, app, button, name):
        dialog = app.open_save_dialog(button)
        path = os.path.join(self.folder, name)
        app.enter_file_name(path)
        app.key("Return")
        app.wait_until_closed(dialog, what="the save dialog to close")
        wait_for(lambda: os.path.exists(path), what=f"{path} to be written")
        return path

    def test_readout_pick_and_saved_pictures_hold_the_screens_colour(self):
        with Tintlet() as app:
            x, y, w, h = client_rect(app.capture)
            app.move(x + w // 2, y + h // 2)
            readout = "R: %d G: %d B: %d" % self.expected
            wait_for(lambda: title(app.capture) == readout,
                     what=f"the readout {readout} at depth {self.depth} (it reads {title(app.capture)!r})")
            xdotool("click", 1)
            self.assertEqual(app.read_readout("f_hex"), "%02X%02X%02X" % self.expected)

            self.assert_picture(self.save(app, "save_but", "picture.bmp"), (w, h))
            full = self.save(app, "full_but", "screen.bmp")
            with Image.open(full) as picture:
                size = picture.size
            self.assert_picture(full, size)


if __name__ == "__main__":
    unittest.main()
