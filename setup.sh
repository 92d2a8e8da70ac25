#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the missing Debian packages,
# then configures and builds into build/: the targets named (run.sh: only the
# program, hexvarnitor), or everything when none is named (test.sh).
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n libgl1-mesa-dev libfontconfig-dev fonts-liberation2
          libgtest-dev libgmock-dev libbenchmark-dev gputils srecord)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -gt 0 ]; then
  cmake --build build --parallel --target "$@"
else
  cmake --build build --parallel
fi
