#!/usr/bin/env bash
# Counts the instructions each program runs from its start until it enters
# the event loop, under callgrind on a private X server (tests/xsession),
# and keeps the profiles for callgrind_annotate:
#
#   bench/profile-startup.sh OUTDIR PROGRAM...
#
# Instruction counts hardly change with the machine's load, unlike times, so
# they are what to compare when deciding what makes start-up slower.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "$1")
shift
mkdir -p "$out"
programs=()
for p in "$@"; do programs+=("$(realpath "$p")"); done

"$root/tests/xsession" -- bash -c '
    set -euo pipefail
    out=$1
    shift
    for program in "$@"; do
        name=$(basename "$program")
        rm -f "$out/$name".callgrind*
        # The profile is written as the event loop is entered; the program
        # is ended once it is there.
        valgrind --tool=callgrind --dump-before="QCoreApplication::exec*" --dump-instr=no \
            --callgrind-out-file="$out/$name.callgrind" "$program" >/dev/null 2>"$out/$name.log" &
        pid=$!
        for _ in $(seq 1 600); do
            [ -s "$out/$name.callgrind.1" ] && break
            sleep 0.1
        done
        sleep 0.5
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        total=$(awk "/^summary:/ { print \$2 }" "$out/$name.callgrind.1")
        printf "%-28s %14s instructions to the event loop\n" "$name" "$total"
    done
' profile "$out" "${programs[@]}"
