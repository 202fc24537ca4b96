#!/usr/bin/env bash
# systemd-analyze verify of the unit of a service on the application's device folder (the remote service,
# the SNMP subagent), its program taken from the build tree. Skipped (77) where systemd-analyze is missing.
#
# usage: unit-test.sh UNIT PROGRAM
set -euo pipefail

unit=$1 program=$2
name=$(basename "$program")
command -v systemd-analyze >/dev/null || { echo "systemd-analyze is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/qmt-unit.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

grep -q "^ExecStart=/.*/$name\$" "$unit" || { echo "FAIL: ExecStart does not start $name"; exit 1; }
grep -q '^Environment=QMT_DEVICE=/var/lib/qmtdiagnostic$' "$unit" || { echo "FAIL: not the application's device"; exit 1; }
grep -q '^StateDirectory=qmtdiagnostic$' "$unit" || { echo "FAIL: not the application's state folder"; exit 1; }
grep -q '^NoNewPrivileges=yes$' "$unit" || { echo "FAIL: no NoNewPrivileges"; exit 1; }
sed "s#^ExecStart=[^ ]*#ExecStart=$program#" "$unit" >"$work/$name.service"
systemd-analyze verify --man=no "$work/$name.service"
echo "the unit verifies"
