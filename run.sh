#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests and
# benchmarks), and starts it (a HEX file may follow).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh hexvarnitor
exec build/hexvarnitor "$@"
