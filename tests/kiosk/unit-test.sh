#!/usr/bin/env bash
# systemd-analyze verify of the kiosk unit, its launcher taken from the build tree. Skipped (77) where
# systemd-analyze is missing.
#
# usage: unit-test.sh UNIT LAUNCHER
set -euo pipefail

unit=$1 launcher=$2
command -v systemd-analyze >/dev/null || { echo "systemd-analyze is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/qmt-unit.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

grep -q '^ExecStart=/.*/qmtdiagnostic --kiosk$' "$unit" || { echo "FAIL: ExecStart does not start the launcher"; exit 1; }
grep -q '^Restart=on-failure$' "$unit" || { echo "FAIL: no Restart=on-failure"; exit 1; }
grep -q '^Environment=QMT_DEVICE=/' "$unit" || { echo "FAIL: no QMT_DEVICE"; exit 1; }
sed "s#^ExecStart=[^ ]*#ExecStart=$launcher#" "$unit" >"$work/qmtdiagnostic.service"
systemd-analyze verify --man=no "$work/qmtdiagnostic.service"
echo "the unit verifies"
