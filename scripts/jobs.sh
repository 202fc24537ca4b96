# Sourced by the scripts: the number of parallel build (and test) jobs in $jobs, from QMT_JOBS, by default
# the number of cores.
# shellcheck shell=bash
jobs=${QMT_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "$(basename "$0"): QMT_JOBS must be a whole number of at least 1, not '$jobs'" >&2
    exit 2
fi
