#!/usr/bin/env bash
# Runs a command with a full colour history in place: 100 colours (the
# history's size unless set otherwise) in $XDG_STATE_HOME/tintlet/history,
# so that the start-up benchmark times Tintlet as a user who has picked for
# a while starts it. tests/xsession gives XDG_STATE_HOME a private folder.
#
#   bench/full-history.sh command [args...]
set -euo pipefail
: "${XDG_STATE_HOME:?run under tests/xsession}"
mkdir -p "$XDG_STATE_HOME/tintlet"
{
    echo "tintlet-history 1"
    for i in $(seq 0 99); do
        printf "%d %016x #%06X\n" $((1797000000000 - i * 60000)) $((i + 1)) $(((i * 2654435761) & 0xFFFFFF))
    done
} > "$XDG_STATE_HOME/tintlet/history"
exec "$@"
