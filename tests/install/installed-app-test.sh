#!/usr/bin/env bash
# Installs the application's components into a fresh prefix and starts the installed launcher on the
# offscreen platform against a fresh device folder whose registry (written by the installed qmtreg)
# chooses Japanese: the application must load the support library and the Japanese language library
# from the installed tree, not from the build, and take a device arrival from the installed qmtusb.
#
# usage: installed-app-test.sh BUILD_DIR LIBDIR PROGRAM_DIR
#   LIBDIR, PROGRAM_DIR: the library folder and the program folder, relative to the prefix.
set -euo pipefail

build=$1 libdir=$2 program_dir=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/qmt-installed.XXXXXX")
pid=""
finish() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf -- "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*" >&2
    [ ! -s "$work/app.log" ] || { echo "-- the application's output:" >&2; cat "$work/app.log" >&2; }
    exit 1
}

prefix=$work/prefix
for component in runtime app; do
    cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
for file in bin/qmtdiagnostic bin/qmtreg bin/qmtusb "$program_dir/QMTDiagnostic" "$program_dir/languages.ini" \
    "$program_dir/EN_QMTDiagnostic.dll" "$program_dir/DE_QMTDiagnostic.dll" "$program_dir/JA_QMTDiagnostic.dll"; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done

device=$work/device
mkdir -p "$device/fs/Boot" "$device/fs/store"
"$prefix/bin/qmtreg" --device "$device" set HKLM 'Software\KTX\SysSetup\LocalSetup' LanguagePrefix --text JA_

QT_QPA_PLATFORM=offscreen "$prefix/bin/qmtdiagnostic" --device "$device" >"$work/app.log" 2>&1 &
pid=$!
wanted=("$prefix/$libdir/libqmtsupport.so.1.0.0" "$prefix/$program_dir/JA_QMTDiagnostic.dll")
# Start-up on a loaded machine may take a while; the wait ends as soon as both are mapped.
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || fail "the application ended during its start-up"
    maps=$(cat "/proc/$pid/maps" 2>/dev/null || true)
    missing=0
    for file in "${wanted[@]}"; do
        grep -qF "$file" <<<"$maps" || missing=1
    done
    [ "$missing" = 1 ] || break
    sleep 0.1
done
[ "$missing" = 0 ] || fail "after 60 s the application has not mapped ${wanted[*]}"
# The second grep reads all it is given: one that stopped early would end the first by SIGPIPE.
if grep -F "$(cd "$build" && pwd)" <<<"$maps" | grep '\.so\|\.dll' >/dev/null; then
    fail "the installed application maps libraries of the build tree"
fi
# The installed USB event command reaches it.
"$prefix/bin/qmtusb" --device "$device" arrive 3 COM5 || fail "qmtusb did not deliver an arrival"
echo "the installed application runs with ${wanted[*]} and takes qmtusb's events"
