#!/usr/bin/env bash
# Makes the Debian packages of this build with CPack into a fresh folder and checks their file lists and
# dependencies (packaging/check-packages), then the application package's systemd units through its
# maintainer scripts (packaging/check-unit-lifecycle), from a package installed under /usr, where
# Debian's systemd helper looks for units.
#
# usage: packages-test.sh BUILD_DIR CHECKER PREFIX LIBDIR VERSION [ARCH]
set -euo pipefail

build=$1 checker=$2 prefix=$3 libdir=$4 version=$5
shift 5
work=$(mktemp -d "${TMPDIR:-/tmp}/qmt-packages.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: CPack did not make the packages"
    exit 1
fi
"$checker" "$work" "$prefix" "$libdir" "$version" "$@"

lifecycle=$(dirname "$checker")/check-unit-lifecycle
if [ "$prefix" = /usr ]; then
    "$lifecycle" "$work"/qmtdiagnostic_*.deb
else
    mkdir "$work/usr"
    if ! cpack --config "$build/CPackConfig.cmake" -G DEB -D CPACK_PACKAGING_INSTALL_PREFIX=/usr \
        -D CPACK_COMPONENTS_ALL=app -B "$work/usr" >"$work/cpack-usr.log" 2>&1; then
        cat "$work/cpack-usr.log"
        echo "FAIL: CPack did not make the application package under /usr"
        exit 1
    fi
    "$lifecycle" "$work"/usr/qmtdiagnostic_*.deb
fi
