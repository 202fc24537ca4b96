#!/usr/bin/env bash
# Installs the support library's runtime and dev components into a fresh prefix and builds a program of
# the device against it twice, through the CMake package and through pkg-config; each build reads a
# settings file at a mapped path of a fresh device folder. Also: only the public headers are installed.
#
# usage: consume-test.sh BUILD_DIR LIBDIR CONSUMER_SOURCE_DIR "PUBLIC_HEADERS" CXX [FLAG...]
#   PUBLIC_HEADERS: the library's public headers (absolute, ":"-separated); CXX and FLAGs build the program.
#   For a cross build, CMAKE_TOOLCHAIN_FILE (which CMake reads), PKG_CONFIG (the pkg-config of its
#   architecture) and QMT_EMULATOR (the command that runs its programs) come from the environment.
set -euo pipefail

build=$1 libdir=$2 source=$3 headers=$4 cxx=$5
shift 5
flags=("$@")
pkg_config=${PKG_CONFIG:-pkg-config}
read -r -a emulator <<<"${QMT_EMULATOR:-}"

work=$(mktemp -d "${TMPDIR:-/tmp}/qmt-consume.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

for component in runtime dev; do
    cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done

# Only the public headers, each in its folder beneath include/qmtsupport.
expected=$(tr ':' '\n' <<<"$headers" | sed 's#.*/src/##' | sort)
installed=$(cd "$prefix/include/qmtsupport" && find . -type f | sed 's#^\./##' | sort)
[ "$installed" = "$expected" ] || fail "installed headers differ from the public ones:
$(diff <(echo "$expected") <(echo "$installed"))"
[ -L "$prefix/$libdir/libqmtsupport.so" ] || fail "no namelink libqmtsupport.so"
[ "$(readlink "$prefix/$libdir/libqmtsupport.so.1")" = libqmtsupport.so.1.0.0 ] ||
    fail "libqmtsupport.so.1 does not name libqmtsupport.so.1.0.0"

# A device whose storage is the SD card: "\store\..." maps to "\SD\store\...".
device=$work/device
mkdir -p "$device/fs/SD/Safe" "$device/fs/SD/store"
{ printf '\377\376'; printf '[general]\r\nname=label printer \xc3\xa4\r\n' | iconv -f UTF-8 -t UTF-16LE; } \
    >"$device/fs/SD/store/settings.ini"
want=$(printf '\\SD\\store\\settings.ini\nlabel printer \xc3\xa4')

run() {
    local program=$1 got
    got=$(QMT_DEVICE=$device "${emulator[@]}" "$program" '\store\settings.ini' general name) || fail "$program failed"
    [ "$got" = "$want" ] || fail "$(basename "$program") printed
$got
instead of
$want"
}

# Through the CMake package: find_package(QmtSupport) and its imported target.
cmake -S "$source" -B "$work/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="${flags[*]}" >"$work/cmake.log" 2>&1 ||
    { cat "$work/cmake.log"; fail "the consumer does not configure"; }
cmake --build "$work/cmake-build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the consumer does not build"; }
run "$work/cmake-build/consumer"

# Through pkg-config: its flags, the C++ standard it names, and nothing of SQLite.
export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
libs=$($pkg_config --libs qmtsupport)
[[ $libs != *sqlite* ]] || fail "pkg-config hands SQLite to the consumer: $libs"
standard=$($pkg_config --variable=cxx_standard qmtsupport)
# shellcheck disable=SC2046,SC2086 # pkg-config's output is a list of flags
"$cxx" "-std=c++$standard" "${flags[@]}" "$source/main.cpp" -o "$work/consumer-pc" \
    $($pkg_config --cflags qmtsupport) $libs -Wl,-rpath,"$($pkg_config --variable=libdir qmtsupport)" ||
    fail "the consumer does not build with pkg-config"
run "$work/consumer-pc"
echo "the consumer built and ran both ways against $prefix"
