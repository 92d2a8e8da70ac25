#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (a HEX file may follow).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
exec build/hexvarnitor "$@"
