#!/usr/bin/env python3
"""Checks every #include of the project's C++ files against the rule the
README gives under "Which folder may include which".

    tests/include_rule.py ROOT QT_HEADERS [--build BUILD]
    tests/include_rule.py ROOT QT_HEADERS [--build BUILD] --planted

ROOT is the source tree, QT_HEADERS Qt's header folder (the one holding
QtCore/, QtGui/...), where a header such as <QWidget> is looked up to learn
its Qt module. BUILD is a build tree, where headers the build generates
are found: one in BUILD/platform/wayland/protocols/ counts as a header of
platform/wayland/protocols/. Every break is printed as "file:line: ...", with the header,
the folder whose rule it breaks and what that rule allows; the status is 1
when there is one.

With --planted the check runs on the real tree plus a few files with wrong
includes planted in it, and passes only when each planted include is
reported with its file, line and rule: a check that finds nothing wrong
in a tree with faults in it proves nothing.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h", ".cc", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
HEADING = "### Which folder may include which"
# Where a quoted include is looked for, after the including file's own
# folder and the tree's root: the widget test support library, whose folder
# its users have on their include path.
EXTRA_QUOTED = ("tests/widget",)


class Rule:
    def __init__(self, folders, ours, outside, line):
        self.folders = folders  # "platform/forms/", ...
        self.ours = ours  # "colour/", "platform/x11/*_p.h", "*"
        self.outside = outside  # "std", "Qt", "QtCore", "xcb", "*"
        self.line = line

    def describe_ours(self):
        if not self.ours:
            return "nothing of ours beyond its own folder"
        return ", ".join("every header but the internal (_p.h) ones" if t == "*" else t for t in self.ours)

    def describe_outside(self):
        return ", ".join(self.outside) if self.outside else "nothing"


def backticked(cell):
    return re.findall(r"`([^`]+)`", cell)


def read_rules(readme):
    with open(readme, encoding="utf-8") as f:
        lines = f.read().split("\n")
    try:
        start = lines.index(HEADING)
    except ValueError:
        sys.exit(f"{readme}: no section \"{HEADING}\"")
    rules = []
    in_table = False
    for number, line in enumerate(lines[start + 1:], start + 2):
        if line.startswith("#"):
            break
        if not line.startswith("|"):
            if in_table:
                break
            continue
        in_table = True
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 3 or cells[0] == "Folder" or set(cells[0]) <= set("-: "):
            continue
        folders = backticked(cells[0])
        if not folders:
            sys.exit(f"{readme}:{number}: a rule names no folder")
        rules.append(Rule(folders, backticked(cells[1]), backticked(cells[2]), number))
    if not rules:
        sys.exit(f"{readme}: no rules under \"{HEADING}\"")
    return rules


def rule_for(path, rules):
    """The rule of the longest folder that holds `path`."""
    best, length = None, -1
    for rule in rules:
        for folder in rule.folders:
            if path.startswith(folder) and len(folder) > length:
                best, length = rule, len(folder)
    return best, (best and max((f for f in best.folders if path.startswith(f)), key=len))


def internal(header):
    return header.endswith("_p.h")


def allows_ours(folder, rule, header):
    """Whether a file under `rule`, whose row names it by `folder`, may
    include `header`: any of its own folder's, sub-folders included, and
    those its row names."""
    if header.startswith(folder):
        return True
    for token in rule.ours:
        if token == "*":
            if not internal(header):
                return True
        elif token.endswith("*_p.h"):
            if internal(header) and header.startswith(token[: -len("*_p.h")]):
                return True
        elif header.startswith(token) and not internal(header):
            return True
    return False


class QtModules:
    def __init__(self, headers):
        self.headers = headers
        self.modules = sorted(d for d in os.listdir(headers) if d.startswith("Qt")) if os.path.isdir(headers) else []
        self.cache = {}

    def module_of(self, name):
        """The Qt module of an angle-bracket include, or None for one that is
        no Qt header."""
        first = name.split("/")[0]
        if "/" in name and first in self.modules:
            return first
        if "/" in name or not name.startswith(("Q", "q")):
            return None
        if name not in self.cache:
            self.cache[name] = next(
                (m for m in self.modules if os.path.isfile(os.path.join(self.headers, m, name))), None)
        return self.cache[name]


def outside_kind(name, qt):
    """What an angle-bracket include brings in, as the rules name it: a Qt
    module, "xcb", or None for the C++ and C libraries and everything else,
    which the rule leaves alone."""
    if name.startswith("xcb/"):
        return "xcb"
    return qt.module_of(name)


def allows_outside(rule, kind):
    tokens = rule.outside
    return "*" in tokens or kind in tokens or (kind.startswith("Qt") and "Qt" in tokens)


def resolve(root, source, name, exists, generated):
    for base in (os.path.dirname(source), "", *EXTRA_QUOTED):
        candidate = os.path.normpath(os.path.join(base, name))
        if exists(candidate):
            return candidate
    # A header the build generates, as the folder it is generated in.
    found = [g for g in generated.get(os.path.basename(name), []) if g.endswith("/" + name) or g == name]
    return found[0] if len(found) == 1 else None


def generated_headers(build):
    """The headers a build tree holds, by file name, as paths from the
    build tree's root; none without a build tree."""
    headers = {}
    if not build:
        return headers
    for folder, dirs, files in os.walk(build):
        dirs[:] = [d for d in dirs if d != "CMakeFiles" and not d.endswith("_autogen")]
        for name in files:
            if name.endswith((".h", ".hpp")):
                headers.setdefault(name, []).append(os.path.relpath(os.path.join(folder, name), build))
    return headers


def source_files(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        dirs[:] = sorted(d for d in dirs if not d.startswith((".", "build")))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel, name))


def check(root, rules, qt, generated, planted=None):
    """Every break of the rules, as "file:line: message" texts; `generated`
    holds the build's own headers (see generated_headers), `planted` maps
    extra files (paths from the root) to their text."""
    planted = planted or {}
    files = list(source_files(root)) + sorted(planted)
    known = set(files)

    def exists(path):
        return path in known or os.path.isfile(os.path.join(root, path))

    def text_of(path):
        if path in planted:
            return planted[path]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            return f.read()

    breaks = []
    for folder in sorted({f for rule in rules for f in rule.folders}):
        if not os.path.isdir(os.path.join(root, folder)):
            breaks.append(f"README.md: the include rule names {folder}, which does not exist")
    for source in files:
        rule, folder = rule_for(source, rules)
        if rule is None:
            breaks.append(f"{source}:1: no rule covers its folder {os.path.dirname(source)}/; "
                          f"give the folder a row under \"{HEADING}\" in README.md")
            continue
        where = f"the rule for {folder} (README.md line {rule.line})"
        for number, line in enumerate(text_of(source).split("\n"), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, name = match.group(1) == '"', match.group(2)
            if quoted:
                if name.endswith(".moc"):
                    continue
                header = resolve(root, source, name, exists, generated)
                if header is None:
                    breaks.append(f"{source}:{number}: #include \"{name}\" is no file of the tree")
                elif not allows_ours(folder, rule, header):
                    what = f"#include \"{name}\"" + (f" ({header})" if header != name else "")
                    if internal(header):
                        what += ", an internal header,"
                    breaks.append(f"{source}:{number}: {what} breaks {where}: "
                                  f"of ours it may include {rule.describe_ours()}")
            else:
                kind = outside_kind(name, qt)
                if kind is not None and not allows_outside(rule, kind):
                    breaks.append(f"{source}:{number}: #include <{name}> ({kind}) breaks {where}: "
                                  f"from outside it may include {rule.describe_outside()}")
    return breaks


# Wrong includes planted for --planted: each file, its text, and what the
# report of it must say. Line numbers count from 1.
PLANTS = [
    ("colour/PlantedWidget.cpp", '#include "colour/ColourRef.h"\n#include "platform/forms/Form.h"\n',
     ["colour/PlantedWidget.cpp:2:", "platform/forms/Form.h", "the rule for colour/"]),
    ("colour/PlantedQt.cpp", "#include <vector>\n\n#include <QString>\n",
     ["colour/PlantedQt.cpp:3:", "<QString> (QtCore)", "the rule for colour/"]),
    ("saving/PlantedWidgets.cpp", "#include <QImage>\n#include <QWidget>\n",
     ["saving/PlantedWidgets.cpp:2:", "<QWidget> (QtWidgets)", "the rule for saving/"]),
    ("capture/PlantedX11.cpp", '#include "platform/x11/X11.h"\n',
     ["capture/PlantedX11.cpp:1:", "platform/x11/X11.h", "the rule for capture/"]),
    ("about/PlantedInternal.cpp", '#include "platform/widgets/EdgePainting_p.h"\n',
     ["about/PlantedInternal.cpp:1:", "internal header", "the rule for about/"]),
    ("tests/widget/PlantedInternal.cpp", '#include "platform/x11/XcbConnection_p.h"\n',
     ["tests/widget/PlantedInternal.cpp:1:", "internal header", "the rule for tests/"]),
    ("platform/input/PlantedUpward.cpp", '#include "platform/forms/Application.h"\n',
     ["platform/input/PlantedUpward.cpp:1:", "platform/forms/Application.h", "the rule for platform/input/"]),
    ("capture/PlantedXcb.cpp", "#include <xcb/xcb.h>\n",
     ["capture/PlantedXcb.cpp:1:", "<xcb/xcb.h> (xcb)", "the rule for capture/"]),
    ("tests/fuzz/PlantedWindow.cpp", '#include "capture/dcf.h"\n',
     ["tests/fuzz/PlantedWindow.cpp:1:", "capture/dcf.h", "the rule for tests/fuzz/"]),
    ("unruled/Planted.cpp", "#include <vector>\n",
     ["unruled/Planted.cpp:1:", "no rule covers its folder unruled/"]),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("root")
    parser.add_argument("qt_headers")
    parser.add_argument("--build", help="a build tree, for the headers the build generates")
    parser.add_argument("--planted", action="store_true",
                        help="plant wrong includes and pass only when each is reported")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    rules = read_rules(os.path.join(root, "README.md"))
    qt = QtModules(args.qt_headers)
    generated = generated_headers(args.build)
    if not qt.modules:
        sys.exit(f"{args.qt_headers}: no Qt module folders")

    if not args.planted:
        breaks = check(root, rules, qt, generated)
        for b in breaks:
            print(b)
        count = len(list(source_files(root)))
        print(f"{count} files checked against {len(rules)} rules: "
              f"{len(breaks) or 'no'} break{'s' if len(breaks) != 1 else ''}")
        return 1 if breaks else 0

    real = check(root, rules, qt, generated)
    breaks = check(root, rules, qt, generated, {path: text for path, text, _ in PLANTS})
    planted = [b for b in breaks if b not in real]
    failed = False
    for path, _, needles in PLANTS:
        found = [b for b in planted if b.startswith(path + ":")]
        if len(found) != 1 or not all(n in found[0] for n in needles):
            print(f"planted in {path}: expected one report with {needles}, got {found}")
            failed = True
        else:
            print(f"caught: {found[0]}")
    extra = [b for b in planted if not any(b.startswith(p + ":") for p, _, _ in PLANTS)]
    for b in extra:
        print(f"reported beyond the plants: {b}")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
