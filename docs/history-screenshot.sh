#!/usr/bin/env bash
# Remakes docs/history.png and docs/settings.png: Tintlet on a private X
# server (see tests/xsession) with a history of a few colours, its Color
# history window beside the main window, and the Settings window with a
# user's template.
#
#   docs/history-screenshot.sh [path/to/tintlet]     (default: build/app/tintlet)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$root/build/app/tintlet}")
[ -x "$binary" ] || { echo "no program at $binary; run 'make test' or 'make run' first" >&2; exit 1; }

"$root/tests/xsession" -- bash -c '
    set -euo pipefail
    convert -size 1280x1024 gradient:"#2d5f8b"-"#e8c872" png:- | { display -window root png:- || true; }
    # A history and a template of their own, in the session'"'"'s private
    # folders.
    mkdir -p "$XDG_STATE_HOME/tintlet" "$XDG_CONFIG_HOME/tintlet"
    {
        echo "tintlet-history 1"
        i=0
        for c in "#E4572E" "#17BEBB" "#FFC914" "#2E282A" "#76B041" "#663399" "#F3F3F3" "#0CC807" \
                 "#1D3557" "#E63946" "#A8DADC" "#F4A261" "#264653" "#2A9D8F"; do
            printf "%d %016x %s\n" $((1797000000000 - i * 60000)) $((i + 1)) "$c"
            i=$((i + 1))
        done
    } > "$XDG_STATE_HOME/tintlet/history"
    printf "%s\n" "{\"version\": 1, \"lastFormat\": \"oklch\", \"templates\": [" \
        "{\"name\": \"swift\", \"template\": \"UIColor(red: {rf}, green: {gf}, blue: {bf}, alpha: 1)\"}," \
        "{\"name\": \"css-var\", \"template\": \"--accent: {hex};\"}]}" > "$XDG_CONFIG_HOME/tintlet/settings.json"

    # The program'"'"'s window of that title (a search matches more).
    window_named() {
        for _ in $(seq 1 100); do
            for w in $(xdotool search --onlyvisible --pid "$program" --name "$1"); do
                [ "$(xdotool getwindowname "$w")" = "$1" ] && { echo "$w"; return; }
            done
            sleep 0.1
        done
        return 1
    }
    "$1" >/dev/null 2>&1 &
    program=$!
    trap "kill $program 2>/dev/null; wait $program 2>/dev/null || true" EXIT
    window_named Tintlet >/dev/null
    sleep 1.5    # the first snapshot and the window manager settle
    xdotool key alt+h
    history=$(window_named "Color history")
    # Beside the main window, below the capture window.
    xdotool windowsize "$history" 460 300 windowmove "$history" 440 250
    sleep 1
    # The first colour becomes the foreground; the keyboard moves on.
    xdotool key Return Right Right
    sleep 0.5
    import -window root -crop 720x470+182+97 +repage "$2"
    xdotool key alt+t
    settings=$(window_named Settings)
    xdotool windowmove "$settings" 200 120
    sleep 1
    # The window with the frame openbox draws around it.
    info=$(xwininfo -id "$settings")
    x=$(awk "/Absolute upper-left X/ {print \$4}" <<<"$info")
    y=$(awk "/Absolute upper-left Y/ {print \$4}" <<<"$info")
    w=$(awk "/Width:/ {print \$2}" <<<"$info")
    h=$(awk "/Height:/ {print \$2}" <<<"$info")
    IFS=", " read -r left right top bottom <<<"$(xprop -id "$settings" _NET_FRAME_EXTENTS | sed "s/.*= //")"
    x=$((x - left)); y=$((y - top)); w=$((w + left + right)); h=$((h + top + bottom))
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$3"
' screenshot "$binary" "$root/docs/history.png" "$root/docs/settings.png"
echo "wrote $root/docs/history.png and $root/docs/settings.png"
