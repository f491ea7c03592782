#!/usr/bin/env bash
# Remakes docs/pick-mode.png: `tintlet --pick` on a private X server (see
# tests/xsession) over a desktop of coloured shapes, the magnifier zoomed in
# on the edge of one, cropped to the part of the screen around it.
#
#   docs/pick-screenshot.sh [path/to/tintlet]     (default: build/app/tintlet)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$root/build/app/tintlet}")
[ -x "$binary" ] || { echo "no program at $binary; run 'make test' or 'make run' first" >&2; exit 1; }

"$root/tests/xsession" -- bash -c '
    set -euo pipefail
    # display sets the background, then exits non-zero whatever happened.
    convert -size 1280x1024 gradient:"#2d5f8b"-"#e8c872" \
        -fill "#d1495b" -draw "circle 420,330 420,250" \
        -fill "#00798c" -draw "roundrectangle 520,300 760,470 24,24" \
        -fill "#edae49" -draw "polygon 300,560 460,420 560,600" \
        -fill "#f4f1de" -font DejaVu-Sans-Bold -pointsize 44 -draw "text 560,560 \"Aa\"" \
        png:- | { display -window root png:- || true; }
    xdotool mousemove 497 318
    "$1" --pick >/dev/null 2>&1 &
    program=$!
    trap "kill $program 2>/dev/null; wait $program 2>/dev/null || true" EXIT
    # The magnifier is up once a shown window of the program has its role.
    lens_shown() {
        for w in $(xdotool search --onlyvisible --class tintlet 2>/dev/null); do
            xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null | grep -q "\"lens\"" && return 0
        done
        return 1
    }
    until lens_shown; do sleep 0.1; done
    sleep 0.5
    xdotool key plus a
    sleep 0.5
    import -window root -crop 600x440+230+160 +repage "$2"
' pick-screenshot "$binary" "$root/docs/pick-mode.png"
echo "wrote $root/docs/pick-mode.png"
