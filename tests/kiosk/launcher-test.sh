#!/usr/bin/env bash
# The launcher's choice of the device folder and the Qt platform (from the environment, the device
# profile, or the kiosk default), shown by --print-command without starting a display.
#
# usage: launcher-test.sh LAUNCHER PROGRAM_DIR
set -euo pipefail

launcher=$(readlink -f "$1") program_dir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/qmt-launcher.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
failures=0

# One case: its name, the environment's QT_QPA_PLATFORM ("-": unset), the profile ("-": none; printf
# escapes), the launcher's options, then the platform expected ("-": none chosen).
check() {
    local name=$1 env_platform=$2 profile=$3 options=$4 want=$5 device got expected
    device=$work/$name
    mkdir -p "$device"
    [ "$profile" = - ] || printf '%b' "$profile" >"$device/platform.ini"
    local -a env=(env -u QT_QPA_PLATFORM -u QMT_DEVICE)
    [ "$env_platform" = - ] || env+=(QT_QPA_PLATFORM="$env_platform")
    # shellcheck disable=SC2086 # the options are words
    got=$("${env[@]}" "$launcher" --device "$device" $options --print-command -- -style fusion) || {
        echo "FAIL $name: the launcher failed"
        failures=$((failures + 1))
        return
    }
    expected="QMT_DEVICE=$device"
    [ "$want" = - ] || expected+=$'\n'"QT_QPA_PLATFORM=$want"
    expected+=$'\n'"$program_dir/QMTDiagnostic"$'\n-style\nfusion'
    if [ "$got" != "$expected" ]; then
        echo "FAIL $name: printed"$'\n'"$got"$'\n'"instead of"$'\n'"$expected"
        failures=$((failures + 1))
    fi
}

#     name                  environment  profile                                                  options  platform
check no_choice             -            -                                                        ""       -
check kiosk_default         -            -                                                        --kiosk  linuxfb
check profile_linuxfb       -            '[display]\nplatform = linuxfb\n'                        ""       linuxfb
check profile_eglfs_kiosk   -            '[device]\ncode_page = 1252\n[display]\nplatform=eglfs\n' --kiosk  eglfs
check profile_options       -            '[display]\nplatform = linuxfb:fb=/dev/fb1:size=800x480\n' ""     linuxfb:fb=/dev/fb1:size=800x480
check environment_wins      xcb          '[display]\nplatform = linuxfb\n'                        --kiosk  xcb
check environment_alone     vnc          -                                                        ""       vnc
check case_and_crlf         -            '[ Display ]\r\n  PLATFORM = eglfs \r\n'                 ""       eglfs
check other_section         -            '[engine]\nplatform = eglfs\n[display]\nsize = 800x480\n' --kiosk  linuxfb
check comments              -            '[display]\n; platform = eglfs\n# platform = xcb\n'      ""       -
check last_one_counts       -            '[display]\nplatform = eglfs\nplatform = linuxfb\n'      ""       linuxfb
check empty_value           -            '[display]\nplatform =\n'                                --kiosk  linuxfb
check no_key_name           -            '[display]\n= eglfs\n'                                   ""       -

# QMT_DEVICE names the device when --device does not; a relative one is made absolute.
mkdir -p "$work/relative"
# The whole output is taken before its first line: a reader that stops early would end the launcher by
# SIGPIPE, which pipefail counts as a failure.
got=$(cd "$work" && env -u QT_QPA_PLATFORM QMT_DEVICE=relative "$launcher" --print-command)
got=${got%%$'\n'*}
if [ "$got" != "QMT_DEVICE=$work/relative" ]; then
    echo "FAIL device_from_environment: printed $got"
    failures=$((failures + 1))
fi

# Errors: no device folder named, one that does not exist, an option without its value.
usage_error() {
    local status=0
    env -u QMT_DEVICE "$launcher" "$@" >/dev/null 2>&1 || status=$?
    if [ "$status" != 2 ]; then
        echo "FAIL error with '$*': exit status $status instead of 2"
        failures=$((failures + 1))
    fi
}
usage_error --print-command
usage_error --device "$work/missing" --print-command
usage_error --device

[ "$failures" = 0 ] || exit 1
echo "every platform choice as expected"
