#!/usr/bin/env bash
# Start-up of the program with a recognised HEX file on the command line
# against a bare Qt window, both on a fresh Xvfb display, started alternately.
#   bench/startup.sh [RUNS] [HEX-FILE]
# The file must load without a question: a box would count as the first
# window. Needs Xvfb (Debian package xvfb) and a build in build/ (or $BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
runs=${1:-30}
file=${2:-bench/startup/decoder.hex}
command -v Xvfb >/dev/null || { echo "bench/startup.sh needs Xvfb (apt-get install xvfb)" >&2; exit 1; }

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
"$build/bench/startup_harness" "$runs" "$build/hexvarnitor" "$file" -- "$build/bench/bare_window"
