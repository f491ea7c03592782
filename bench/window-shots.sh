#!/usr/bin/env bash
# Takes pictures of Tintlet's three windows on a private X server (see
# tests/xsession), at scale 1 and 2, to compare two builds pixel for pixel:
#
#   bench/window-shots.sh path/to/tintlet OUTDIR
#
# For each scale it saves the whole screen with the main and capture windows
# (title bars, icons and all), with the pointer over a toolbar button (its
# coloured glyph), with the About window open, and with the pointer over the
# About window's OK button; and the windows' _NET_WM_ICON properties. Each
# picture is taken twice, half a second apart, because a text cursor blinks
# in the About window: compare each against both of the other build's.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"

shoot() {
    local scale=$1 screen=$2
    "$root/tests/xsession" --screen "$screen" -- env QT_SCALE_FACTOR="$scale" bash -c '
        set -euo pipefail
        binary=$1 out=$2 scale=$3
        size=$(xdpyinfo | awk "/dimensions:/ { print \$2 }")
        convert -size "$size" gradient:"#2d5f8b"-"#e8c872" png:- | { display -window root png:- || true; }
        "$binary" >/dev/null 2>&1 &
        program=$!
        trap "kill $program 2>/dev/null; wait $program 2>/dev/null || true" EXIT
        # The window of a title and client width: the capture window can carry
        # the main window'"'"'s name for a while.
        window() {
            xdotool search --sync --onlyvisible --pid "$program" --name "$1" >/dev/null
            for w in $(xdotool search --onlyvisible --pid "$program" --name "$1"); do
                if xwininfo -id "$w" | grep -q "Width: $(($2 * scale))\$"; then echo "$w"; fi
            done
        }
        main=$(window "^Tintlet\$" 255)
        sleep 2    # the first snapshot and the window manager settle
        eval "$(xwininfo -id "$main" | awk "/Absolute upper-left X/ { print \"mx=\" \$4 } /Absolute upper-left Y/ { print \"my=\" \$4 }")"
        at() { echo $((mx + $1 * scale)) $((my + $2 * scale)); }
        twice() {
            import -window root "$out/$1-a.png"
            sleep 0.5
            import -window root "$out/$1-b.png"
        }
        xdotool mousemove 5 5
        sleep 0.3
        twice windows
        xdotool mousemove $(at 164 20)    # the update button
        sleep 0.5
        twice hover
        for w in $(xdotool search --pid "$program"); do
            name=$(xdotool getwindowname "$w" 2>/dev/null || true)
            xprop -id "$w" _NET_WM_ICON >"$out/icon-$(echo "$name" | tr -c "A-Za-z0-9\n" _).txt" 2>/dev/null || true
        done
        xdotool mousemove $(at 204 20) click 1    # About
        about=$(window "^About \\.\\.\\.\$" 305)
        sleep 1
        xdotool mousemove 5 5
        sleep 0.3
        twice about
        xprop -id "$about" _NET_WM_ICON >"$out/icon-About.txt" 2>/dev/null || true
        eval "$(xwininfo -id "$about" | awk "/Absolute upper-left X/ { print \"ax=\" \$4 } /Absolute upper-left Y/ { print \"ay=\" \$4 }")"
        xdotool mousemove $((ax + 260 * scale)) $((ay + 196 * scale))    # OK
        sleep 0.5
        twice about-ok
    ' shots "$binary" "$out/scale$scale" "$scale"
}

mkdir -p "$out/scale1" "$out/scale2"
shoot 1 1280x1024x24
shoot 2 2560x2048x24
echo "pictures in $out"
