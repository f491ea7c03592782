"""Saving pictures: "Save picture" and "Full screen capture and save to a
file", answered in the save dialog the way a person answers it."""

import os
import struct
import subprocess
import tempfile
import time
import unittest

from PIL import Image

from blocking_fs import BlockingFolder
from tintlet_driver import (Tintlet, client_rect, frame_rect, is_viewable, paint_root, screenshot,
                            title, wait_for)

SCREEN = (1280, 1024)

# Root colours, chosen apart from everything the program draws.
BEFORE_START = (0x2A, 0x6F, 0x3B)
AFTER_START = (0x8A, 0x2B, 0xE2)


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def bmp_header(path):
    """The fields of a BMP file's two headers that the program chooses."""
    with open(path, "rb") as f:
        raw = f.read(54)
    (magic, bf_size, reserved1, reserved2, bf_off_bits, bi_size, width, height, planes, bit_count,
     compression, size_image, _, _, clr_used, _) = struct.unpack("<2sIHHIIiiHHIIiiII", raw)
    return {"bfType": magic, "bfSize": bf_size, "bfReserved": (reserved1, reserved2),
            "bfOffBits": bf_off_bits, "biSize": bi_size, "biWidth": width, "biHeight": height,
            "biPlanes": planes, "biBitCount": bit_count, "biCompression": compression,
            "biSizeImage": size_image, "biClrUsed": clr_used}


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def entries(folder):
    return sorted(os.listdir(folder))


def colours_in(image, rect=None):
    """The set of colours in `rect` (x, y, width, height) of `image`."""
    if rect is not None:
        x, y, w, h = rect
        image = image.crop((x, y, x + w, y + h))
    return {colour for _, colour in image.getcolors(maxcolors=image.width * image.height)}


class Saving(unittest.TestCase):
    def setUp(self):
        self.folder = self.make_folder()

    def make_folder(self):
        folder = tempfile.TemporaryDirectory(prefix="tintlet-save-")
        self.addCleanup(folder.cleanup)
        return folder.name

    def assert_32_bit_bmp(self, path, width, height):
        """A 32-bit BMP of `width` x `height` with no colour table, and the
        file holds exactly what its header says."""
        header = bmp_header(path)
        self.assertEqual(header["bfType"], b"BM")
        self.assertEqual((header["biWidth"], header["biHeight"]), (width, height))
        self.assertEqual(header["biBitCount"], 32)
        self.assertEqual((header["biSize"], header["biPlanes"], header["biCompression"]), (40, 1, 0))
        self.assertEqual(header["bfOffBits"], 54)
        self.assertEqual(header["biClrUsed"], 0)
        self.assertEqual(header["biSizeImage"], 4 * width * height)
        self.assertEqual(header["bfSize"], header["biSizeImage"] + 54)
        self.assertEqual(os.path.getsize(path), header["bfSize"])

    def decoded(self, path):
        # Pillow is a reader written independently of ours.
        with Image.open(path) as picture:
            self.assertEqual(picture.format, "BMP")
            return picture.convert("RGB")

    def save_and_wait(self, app, dialog, path, typed):
        """Types `typed` into the save dialog, confirms, and waits until the
        program has written `path` and its dialog is gone."""
        app.enter_file_name(typed)
        app.key("Return")
        app.wait_until_closed(dialog, what="the save dialog to close")
        wait_for(lambda: os.path.exists(path), what=f"{path} to be written")

    def test_full_screen_capture_leaves_out_the_programs_windows(self):
        paint_root(hex_colour(BEFORE_START))
        with Tintlet(cwd=self.folder) as app:
            # Only the windows can now show the colour of before: the capture
            # window's picture holds it.
            paint_root(hex_colour(AFTER_START))
            windows = {"main window": frame_rect(app.main), "capture window": frame_rect(app.capture)}

            dialog = app.open_save_dialog("full_but")
            self.assertTrue(is_viewable(app.main) and is_viewable(app.capture),
                            "the windows are back before the dialog opens")
            path = os.path.join(self.folder, "shot.bmp")
            self.save_and_wait(app, dialog, path, "shot")

            self.assertEqual(entries(self.folder), ["shot.bmp"])
            self.assert_32_bit_bmp(path, *SCREEN)
            picture = self.decoded(path)
            for name, rect in windows.items():
                self.assertEqual(colours_in(picture, rect), {AFTER_START}, f"the {name} is in the picture")
            self.assertEqual(colours_in(picture), {AFTER_START})

            # The capture window still shows its old picture: no snapshot.
            self.assertTrue(is_viewable(app.main) and is_viewable(app.capture))
            self.assertEqual(colours_in(screenshot(), client_rect(app.capture)), {BEFORE_START})

    def test_save_picture_writes_the_capture_windows_picture_and_offers_its_path_again(self):
        paint_root(hex_colour(BEFORE_START))
        # The dialog starts in the program's working folder; the file goes
        # elsewhere, so only its full path can lead the next dialogs back.
        elsewhere = self.make_folder()
        path = os.path.join(elsewhere, "shot.bmp")
        with Tintlet(cwd=self.folder) as app:
            width, height = client_rect(app.capture)[2:]
            dialog = app.open_save_dialog("save_but")
            self.save_and_wait(app, dialog, path, path)

            self.assertEqual(entries(elsewhere), ["shot.bmp"], "a typed extension is kept")
            self.assert_32_bit_bmp(path, width, height)
            self.assertEqual(colours_in(self.decoded(path)), {BEFORE_START})

            # A cancelled run in between does not change what is offered.
            dialog = app.open_save_dialog("full_but")
            app.type("other")
            app.key("Escape")
            app.wait_until_closed(dialog)

            for button, size in (("full_but", SCREEN), ("save_but", (width, height))):
                with self.subTest(button=button):
                    dialog = app.open_save_dialog(button)
                    self.assertEqual(app.copy_text(what="the file-name box"), "shot.bmp")
                    replaced = os.stat(path)
                    app.key("Return")
                    # Only a file that exists at the offered path is asked about.
                    confirmation = app.wait_for_window(dialog, what="the confirmation")
                    app.key("alt+y")
                    app.wait_until_closed(dialog, what="the save dialog to close")
                    wait_for(lambda: os.stat(path).st_ino != replaced.st_ino, what="the file to be replaced")
                    self.assertFalse(is_viewable(confirmation))
                    self.assert_32_bit_bmp(path, *size)
            self.assertEqual(entries(elsewhere), ["shot.bmp"])
            self.assertEqual(entries(self.folder), [])

    def test_cancelling_the_full_screen_dialog_writes_nothing_and_shows_both_windows(self):
        for hidden_by_menu in (False, True):
            with self.subTest(capture_window_hidden_by_the_window_menu=hidden_by_menu):
                with Tintlet(cwd=self.folder) as app:
                    if hidden_by_menu:
                        app.hide_capture_window_with_menu()
                    dialog = app.open_save_dialog("full_but")
                    app.key("Escape")
                    app.wait_until_closed(dialog, what="the save dialog to close")
                    time.sleep(0.3)
                    self.assertTrue(is_viewable(app.main), "the main window is shown")
                    self.assertTrue(is_viewable(app.capture), "the capture window is shown")
                    self.assertTrue(app.running())
                self.assertEqual(entries(self.folder), [])

    def test_an_existing_file_is_replaced_whole_only_when_confirmed(self):
        path = os.path.join(self.folder, "shot.bmp")
        # Longer than the new picture, so a file written over in place would
        # keep a tail of it.
        old = bytes(range(256)) * 4096
        with open(path, "wb") as f:
            f.write(old)
        with Tintlet(cwd=self.folder) as app:
            width, height = client_rect(app.capture)[2:]
            dialog = app.open_save_dialog("save_but")
            app.enter_file_name("shot.bmp")
            app.key("Return")
            confirmation = app.wait_for_window(dialog, what="the confirmation")
            self.assertEqual(read_bytes(path), old, "nothing is written before the answer")

            app.key("alt+n")
            app.wait_until_closed(confirmation, what="the confirmation to close")
            self.assertTrue(is_viewable(dialog), "No returns to the dialog")
            self.assertEqual(read_bytes(path), old)

            app.key("Return")
            app.wait_for_window(dialog, what="the confirmation")
            app.key("alt+y")
            app.wait_until_closed(dialog, what="the save dialog to close")
            wait_for(lambda: os.path.getsize(path) != len(old), what="the file to be replaced")
            self.assert_32_bit_bmp(path, width, height)
            self.decoded(path)
            self.assertEqual(entries(self.folder), ["shot.bmp"])

    def test_failures_are_reported_and_leave_no_trace(self):
        cases = (
            # A regular file in the place of the folder stops root as well.
            ("folder is a file", "save_but", self.prepare_folder_that_is_a_file, "Cannot create file {path}."),
            ("disk full", "full_but", self.prepare_full_disk, "Stream write error."),
        )
        for name, button, prepare, message in cases:
            with self.subTest(name):
                folder, path, existing = prepare()
                before = {entry: read_bytes(os.path.join(folder, entry)) for entry in entries(folder)}
                with Tintlet(cwd=self.folder) as app:
                    dialog = app.open_save_dialog(button)
                    app.enter_file_name(path)
                    app.key("Return")
                    answered = ()
                    if existing:
                        confirmation = app.wait_for_window(dialog, what="the confirmation")
                        app.key("alt+y")
                        app.wait_until_closed(confirmation, what="the confirmation to close")
                        answered = (confirmation,)
                    box = app.wait_for_window(dialog, *answered, what="the error box")
                    self.assertFalse(is_viewable(dialog))
                    self.assertEqual(title(box), "Tintlet")
                    self.assertEqual(app.copy_text(select_all=False, what="the error box's text"),
                                     message.format(path=path))
                    app.key("Return")
                    app.wait_until_closed(box, what="the error box to close")
                    self.assertTrue(app.running())
                    self.assertTrue(is_viewable(app.main) and is_viewable(app.capture))
                after = {entry: read_bytes(os.path.join(folder, entry)) for entry in entries(folder)}
                self.assertEqual(after, before, "the folder is as it was")

    def test_the_dialog_shows_a_folder_without_reading_its_files(self):
        # A file that never answers a read, as /proc/kmsg does for root: a
        # dialog that looked inside files to tell their types would hang.
        try:
            folder = BlockingFolder()
        except RuntimeError as error:
            self.skipTest(str(error))
        # The folder lets its readers go before the program is asked to end,
        # so that a program caught in a read can still end. The dialog
        # starts in the program's working folder.
        with Tintlet(cwd=folder.path) as app, folder:
            for button in ("save_but", "full_but"):
                dialog = app.open_save_dialog(button)
                # The folder's files are listed, with their icons, meanwhile.
                time.sleep(1.5)
                app.key("Escape")
                app.wait_until_closed(dialog, timeout=1, what=f"the dialog of {button} to close on Escape")

    def prepare_folder_that_is_a_file(self):
        with open(os.path.join(self.folder, "file.txt"), "w") as f:
            f.write("text")
        return self.folder, os.path.join(self.folder, "file.txt", "shot.bmp"), False

    def prepare_full_disk(self):
        """A 64 KiB file system holding a small picture that the much larger
        full-screen picture is to replace."""
        folder = os.path.join(self.make_folder(), "small")
        os.mkdir(folder)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder],
                                 capture_output=True, text=True)
        if mounted.returncode != 0:
            self.skipTest(f"cannot mount a small tmpfs here ({mounted.stderr.strip()}); "
                          "the unit tests of the safe save cover the failing write")
        self.addCleanup(subprocess.run, ["umount", folder], check=True)
        path = os.path.join(folder, "shot.bmp")
        with open(path, "wb") as f:
            f.write(bytes(range(256)) * 16)
        return folder, path, True


if __name__ == "__main__":
    unittest.main()
