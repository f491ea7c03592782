#!/usr/bin/python3
"""Remakes docs/contrast.png: Tintlet on a private X server (see
tests/xsession) with a pair that fails WCAG AA, shown as seen with
protanopia, and the contrast panel open below the main window.

    docs/contrast-screenshot.py [path/to/tintlet]     (default: build/app/tintlet)
"""

import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

if "DISPLAY" not in os.environ or not os.environ.get("TINTLET_SCREENSHOT"):
    binary = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/app/tintlet"))
    if not os.access(binary, os.X_OK):
        sys.exit(f"no program at {binary}; run 'make test' or 'make run' first")
    env = dict(os.environ, TINTLET=binary, TINTLET_SCREENSHOT="1")
    sys.exit(subprocess.call([os.path.join(ROOT, "tests/xsession"), "--", sys.executable, __file__], env=env))

sys.path.insert(0, os.path.join(ROOT, "tests/e2e"))
from tintlet_driver import Tintlet, is_viewable, run, wait_for  # noqa: E402

# display sets the background, then exits non-zero whatever happened.
subprocess.run("convert -size 1280x1024 gradient:'#2d5f8b'-'#e8c872' png:- | display -window root png:-",
               shell=True, check=False)
with Tintlet() as app:
    for field, value in (("r_l", 217), ("g_l", 83), ("b_l", 79)):
        app.click(field)
        app.type(str(value))
        app.key("Return")
    # The sample as seen with protanopia: the menu's last item, its second
    # choice.
    app.click("color_panel", button=3)
    app.key("Up", "Right", "Down", "Return")
    app.key("alt+c")
    panel = wait_for(lambda: app.find_window("contrast"), what="the contrast panel")
    wait_for(lambda: is_viewable(panel), what="the contrast panel on the screen")
    app.move(1000, 900)
    time.sleep(1)
    # The main window's frame starts at (192, 107); the panel lies below it,
    # the capture window to its right.
    out = os.path.join(ROOT, "docs/contrast.png")
    run("import", "-window", "root", "-crop", "580x890+182+97", "+repage", out)
    print(f"wrote {out}")
