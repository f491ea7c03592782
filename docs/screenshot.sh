#!/usr/bin/env bash
# Remakes docs/screenshot.png: Tintlet on a private X server (see
# tests/xsession) over a gradient desktop, cropped to its two windows.
#
#   docs/screenshot.sh [path/to/tintlet]     (default: build/app/tintlet)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$root/build/app/tintlet}")
[ -x "$binary" ] || { echo "no program at $binary; run 'make test' or 'make run' first" >&2; exit 1; }

"$root/tests/xsession" -- bash -c '
    set -euo pipefail
    # display sets the background, then exits non-zero whatever happened.
    convert -size 1280x1024 gradient:"#2d5f8b"-"#e8c872" png:- | { display -window root png:- || true; }
    "$1" >/dev/null 2>&1 &
    program=$!
    trap "kill $program 2>/dev/null; wait $program 2>/dev/null || true" EXIT
    xdotool search --sync --pid "$program" --name "^Tintlet$" >/dev/null
    sleep 1.5    # the first snapshot and the window manager settle
    # The main window'"'"'s frame starts at (192, 107); the capture window
    # is docked to its right.
    import -window root -crop 580x390+182+97 +repage "$2"
' screenshot "$binary" "$root/docs/screenshot.png"
echo "wrote $root/docs/screenshot.png"
