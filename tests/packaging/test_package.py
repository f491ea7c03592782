"""The Debian package and the files an installation holds, checked with the
validators that desktops and Debian themselves use.

The package is the one CTest's packaging_deb fixture built; it is unpacked
into a temporary folder, never installed on the system."""

import configparser
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from PIL import Image

APP_ID = "org.tintlet.Tintlet"
DEB_DIR = os.environ["TINTLET_DEB_DIR"]
BUILD_DIR = os.environ["TINTLET_BUILD_DIR"]
SOURCE_DIR = os.environ["TINTLET_SOURCE_DIR"]
VERSION = os.environ["TINTLET_VERSION"]
# The languages the program speaks besides English.
LANGUAGES = set(os.environ["TINTLET_LANGUAGES"].split(","))
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

# What the tests and the build need, and an installed program must not.
TEST_ONLY_PACKAGES = ("xvfb", "xauth", "openbox", "xdotool", "x11-utils", "x11-xserver-utils", "imagemagick",
                      "python3", "python3-pil", "xclip", "libgtest-dev", "googletest", "cmake", "g++",
                      "qt6-base-dev", "lintian", "appstream", "desktop-file-utils")


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=300, **kwargs)


def the_package():
    debs = [f for f in os.listdir(DEB_DIR) if f.endswith(".deb")]
    if len(debs) != 1:
        raise AssertionError(f"expected one package in {DEB_DIR}, found {debs}")
    return os.path.join(DEB_DIR, debs[0])


def files_under(root):
    """Every file and link under `root`, as paths relative to it, with
    their permission bits."""
    found = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, root)] = os.lstat(path).st_mode & 0o7777
    return found


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.deb = the_package()
        cls._work = tempfile.TemporaryDirectory(prefix="tintlet-package.")
        cls.root = os.path.join(cls._work.name, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)
        cls.share = os.path.join(cls.root, "usr", "share")

    @classmethod
    def tearDownClass(cls):
        cls._work.cleanup()

    def field(self, name):
        return run("dpkg-deb", "-f", self.deb, name).stdout.strip()

    def test_control_fields(self):
        architecture = run("dpkg", "--print-architecture").stdout.strip()
        self.assertEqual(os.path.basename(self.deb), f"tintlet_{VERSION}_{architecture}.deb")
        self.assertEqual(self.field("Package"), "tintlet")
        self.assertEqual(self.field("Version"), VERSION)
        self.assertEqual(self.field("Architecture"), architecture)
        self.assertEqual(self.field("Section"), "graphics")
        self.assertTrue(self.field("Description"))
        depends = [d.split()[0] for d in self.field("Depends").split(", ")]
        for needed in ("libqt6widgets6", "libqt6svg6", "libxcb1", "qt6-qpa-plugins"):
            self.assertIn(needed, depends)
        # Qt's own translations, for its dialogs in the user's language.
        self.assertIn("qt6-translations-l10n", [r.split()[0] for r in self.field("Recommends").split(", ")])
        relations = " ".join(self.field(f) for f in ("Depends", "Recommends", "Suggests", "Pre-Depends"))
        for test_only in TEST_ONLY_PACKAGES:
            self.assertNotIn(test_only, relations.replace(",", " ").split())

    def test_package_holds_what_the_install_rules_install(self):
        staged = os.path.join(self._work.name, "staged")
        result = run("cmake", "--install", BUILD_DIR, "--prefix", "/usr", env={**os.environ, "DESTDIR": staged})
        self.assertEqual(result.returncode, 0, result.stderr)
        installed = files_under(staged)
        packaged = files_under(self.root)
        self.assertEqual(sorted(packaged), sorted(installed))
        self.assertEqual(packaged, {path: 0o755 if path == "usr/bin/tintlet" else 0o644 for path in packaged})
        expected = {"usr/bin/tintlet", f"usr/share/applications/{APP_ID}.desktop",
                    f"usr/share/metainfo/{APP_ID}.metainfo.xml", f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                    "usr/share/man/man1/tintlet.1.gz", "usr/share/doc/tintlet/copyright",
                    "usr/share/doc/tintlet/changelog.gz"}
        expected |= {f"usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES}
        expected |= {f"usr/share/tintlet/translations/tintlet_{language}.qm" for language in LANGUAGES}
        self.assertEqual(set(packaged), expected)
        # The binary is stripped in the package; everything else is the same file.
        for path in expected - {"usr/bin/tintlet"}:
            with open(os.path.join(staged, path), "rb") as a, open(os.path.join(self.root, path), "rb") as b:
                self.assertEqual(a.read(), b.read(), path)

    def test_desktop_entry(self):
        path = os.path.join(self.share, "applications", f"{APP_ID}.desktop")
        result = run("desktop-file-validate", path)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # Hints too: two main categories, for one, list the program twice.
        problems = [line for line in (result.stdout + result.stderr).splitlines()
                    if "error:" in line or "warning:" in line or "hint:" in line]
        self.assertEqual(problems, [])

        entry = configparser.RawConfigParser(delimiters=("=",))
        entry.optionxform = str
        entry.read(path, encoding="utf-8")
        desktop = entry["Desktop Entry"]
        self.assertEqual(desktop["Name"], "Tintlet")
        self.assertEqual(desktop["GenericName"], "Colour Picker")
        self.assertEqual(desktop["Icon"], APP_ID)
        self.assertEqual(desktop["Exec"].split()[0], "tintlet")
        self.assertEqual(desktop["Categories"], "Graphics;")
        keywords = desktop["Keywords"].split(";")
        for keyword in ("colour", "color", "picker", "eyedropper", "hex", "contrast"):
            self.assertIn(keyword, keywords)
        # The entry speaks the program's languages, each text translated.
        for key in ("GenericName", "Comment", "Keywords"):
            translated = {k[len(key) + 1:-1]: v for k, v in desktop.items() if k.startswith(key + "[")}
            self.assertEqual(set(translated), LANGUAGES, key)
            for language, text in translated.items():
                self.assertNotEqual(text, desktop[key], f"{key}[{language}]")
        # The action a desktop's key binding can run.
        self.assertEqual(desktop["Actions"], "pick;")
        action = entry["Desktop Action pick"]
        self.assertEqual(action["Name"], "Pick a colour")
        self.assertEqual(action["Exec"], "tintlet --pick --copy")
        translated = {k[len("Name") + 1:-1] for k in action if k.startswith("Name[")}
        self.assertEqual(translated, LANGUAGES, "the action's name")

    def test_metainfo(self):
        path = os.path.join(self.share, "metainfo", f"{APP_ID}.metainfo.xml")
        # The file alone, then the whole installed tree, which also checks
        # the desktop entry it launches.
        for command in (["validate", path], ["validate-tree", self.root]):
            result = run("appstreamcli", command[0], "--no-net", "--no-color", command[1])
            output = result.stdout + result.stderr
            self.assertEqual(result.returncode, 0, output)
            problems = [line for line in output.splitlines() if line.strip()[:2] in ("E:", "W:", "I:")]
            self.assertEqual(problems, [], output)

        component = ElementTree.parse(path).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("project_license"), "MIT")
        self.assertEqual(component.find("launchable").text, f"{APP_ID}.desktop")
        self.assertTrue(os.path.exists(os.path.join(self.share, "applications", component.find("launchable").text)))
        binary = component.findtext("provides/binary")
        self.assertTrue(os.access(os.path.join(self.root, "usr", "bin", binary), os.X_OK))
        self.assertEqual(component.find("url[@type='homepage']").text, os.environ["TINTLET_WEB_ADDRESS"])
        self.assertEqual(component.findtext("update_contact"), os.environ["TINTLET_EMAIL_ADDRESS"])
        self.assertEqual(component.find("releases/release").get("version"), VERSION)
        self.assertIsNotNone(component.find("content_rating"))
        self.assertTrue(component.findtext("screenshots/screenshot/image").startswith("https://"))

        # The metadata speaks the program's languages: each text a person
        # reads has one translation in each, and the languages are listed.
        self.assertEqual({lang.text for lang in component.findall("languages/lang")}, LANGUAGES)
        untranslated = []
        for parent in component.iter():
            for tag in ("summary", "p", "li", "caption"):
                english = [e for e in parent.findall(tag) if XML_LANG not in e.attrib]
                for language in LANGUAGES:
                    translated = [e for e in parent.findall(tag) if e.get(XML_LANG) == language]
                    if len(translated) != len(english):
                        untranslated.append(f"<{parent.tag}>: {len(english)} <{tag}> in English, "
                                            f"{len(translated)} in {language}")
        self.assertEqual(untranslated, [])

    def test_icons(self):
        icons = os.path.join(self.share, "icons", "hicolor")
        with open(os.path.join(SOURCE_DIR, "app", "art", "tintlet.svg"), "rb") as art, \
                open(os.path.join(icons, "scalable", "apps", f"{APP_ID}.svg"), "rb") as installed:
            self.assertEqual(installed.read(), art.read())
        for size in ICON_SIZES:
            with self.subTest(size=size):
                with Image.open(os.path.join(icons, f"{size}x{size}", "apps", f"{APP_ID}.png")) as icon:
                    self.assertEqual(icon.format, "PNG")
                    self.assertEqual(icon.size, (size, size))
                    rgba = icon.convert("RGBA")
                    # The discs fill the middle; the corners stay clear.
                    self.assertEqual(rgba.getpixel((size // 2, size // 2))[3], 255)
                    self.assertEqual(rgba.getpixel((0, 0))[3], 0)

    def test_manual_page(self):
        path = os.path.join(self.share, "man", "man1", "tintlet.1.gz")
        result = run("man", "--warnings", "-l", "-Tutf8", path, env={**os.environ, "MANWIDTH": "80", "LC_ALL": "C.UTF-8"})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        # Bold and underline come as overstrikes; the words are what count.
        text = re.sub(".\x08", "", result.stdout).replace("\u2010", "-")
        for needed in ("tintlet", "--help", "--version", "DISPLAY", f"Tintlet {VERSION}"):
            self.assertIn(needed, text)

    def test_licence(self):
        with open(os.path.join(SOURCE_DIR, "LICENSE")) as f:
            licence = f.read()
        self.assertIn("MIT License", licence)
        with open(os.path.join(self.share, "doc", "tintlet", "copyright")) as f:
            copyright_file = f.read()
        self.assertIn("Copyright: ", copyright_file)
        self.assertIn("License: Expat", copyright_file)
        # Debian's format indents the text and marks its empty lines with a full stop.
        flattened = " ".join(word for word in copyright_file.split() if word != ".")
        body = licence.split("Permission is hereby granted", 1)[1]
        self.assertIn(" ".join(body.split()), flattened)



class Lintian(unittest.TestCase):
    """Debian's own package checker. It runs apart from the other checks,
    since it takes the longest."""

    def test_no_error(self):
        deb = the_package()
        result = run("lintian", "--fail-on", "error", "--display-info", deb, env={**os.environ, "LC_ALL": "C.UTF-8"})
        report = result.stdout.strip()
        # The remaining tags show in the test's log, for the record.
        print("\nlintian: " + (report or "no tags"))
        self.assertEqual(result.returncode, 0, report + result.stderr)
        self.assertEqual([line for line in report.splitlines() if line.startswith("E:")], [])


if __name__ == "__main__":
    unittest.main()
