#!/usr/bin/env bash
# A small fleet end to end: scripts/fleet with three printers, Prometheus scraping them with the shipped
# rules. Every target is up and every dashboard query returns series; two stand-ins stop and the
# not-answering alert fires for exactly those two in Prometheus's own API; started again, it resolves;
# the fleet stops everything when told to, and no program of it reported a sanitizer finding.
#
# usage: fleet-test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$1 build_dir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/qmt-fleet-test.XXXXXX")
fleet_pid=""
cleanup() {
    [ -n "$fleet_pid" ] && kill -TERM "$fleet_pid" 2>/dev/null && wait "$fleet_pid" 2>/dev/null
    rm -rf -- "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# A TCP port that nothing listens on now, from a range of its own for each run.
free_port() {
    local port
    for _ in $(seq 1 100); do
        port=$((20000 + RANDOM % 30000))
        ss -Htln "sport = :$port" | grep -q . || { echo "$port"; return; }
    done
    return 1
}
# Asks `check` (a command) every half second until it succeeds; fails after `seconds`.
eventually() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.5
    done
}

port=$(free_port)
prometheus_port=$(free_port)
prometheus=http://127.0.0.1:$prometheus_port
count=3

QMT_BUILD_DIR=$build_dir "$source_dir/scripts/fleet" $count --no-build --dir "$work/fleet" --port "$port" \
    --prometheus-port "$prometheus_port" >"$work/fleet.log" 2>&1 &
fleet_pid=$!
ready() { grep -q '^fleet: ready' "$work/fleet.log"; }
eventually 120 ready || { cat "$work/fleet.log"; fail "the fleet did not start"; exit 1; }

targets_up() {
    [ "$(curl -sf "$prometheus/api/v1/targets" | jq '[.data.activeTargets[] | select(.health == "up")] | length')" = $count ]
}
eventually 60 targets_up || fail "not all $count targets are up: $(curl -sf "$prometheus/api/v1/targets" |
    jq -c '[.data.activeTargets[] | {instance: .labels.instance, health, lastError}]')"

# Lines written to each printer's error log since its service started count by code.
for i in $(seq 1 $count); do
    printf '2027-01-01 10:00:0%d  E230  XY cutter axis X stalled\r\n' 1 2 3 >>"$work/fleet/printer-$i/fs/store/Error_Log.txt"
done

# Every panel's query, with the dashboard's variables given values, returns series.
returns_series() {
    [ "$(promtool query instant -o json "$prometheus" "$1" 2>/dev/null | jq 'length')" -gt 0 ] 2>/dev/null
}
while IFS= read -r query; do
    query=${query//\$instance/.+}
    query=${query//\$__rate_interval/1m}
    query=${query//\$__range/1h}
    eventually 60 returns_series "$query" || fail "no series for the dashboard's query $query"
done < <(jq -r '.panels[].targets[].expr' "$source_dir/monitoring/qmt-dashboard.json")

# The service's own counts: Prometheus's scrapes answered, and the error lines appended.
returns_series "qmt_remote_http_requests_total{handler=\"metrics\",code=\"200\"} > 0" ||
    fail "the scrapes are not counted"
eventually 30 returns_series 'sum(qmt_printer_error_log_lines_total{code="E230",severity="error"}) == 9' ||
    fail "the appended error lines are not counted"

not_answering() {
    curl -sf "$prometheus/api/v1/alerts" |
        jq -r '[.data.alerts[] | select(.labels.alertname == "QmtPrinterNotAnswering" and .state == "firing")
                | .labels.instance] | sort | join(" ")'
}
fires_for() { [ "$(not_answering)" = "$1" ]; }

[ -z "$(not_answering)" ] || fail "printers not answering before any stopped: $(not_answering)"
stopped=(1 3)
for i in "${stopped[@]}"; do
    kill "$(cat "$work/fleet/printer-$i/engine.pid")"
done
expected="127.0.1.1:$port 127.0.1.3:$port"
eventually 150 fires_for "$expected" || fail "the not-answering alert fires for '$(not_answering)', not '$expected'"

for i in "${stopped[@]}"; do
    device=$work/fleet/printer-$i
    "$build_dir/engine/qmt-engine" --device "$device" >>"$device/engine.log" 2>&1 &
    echo $! >"$device/engine.pid"
done
eventually 150 fires_for "" || fail "the not-answering alert still fires for '$(not_answering)'"

kill -TERM "$fleet_pid"
wait "$fleet_pid" || true
fleet_pid=""
left=$(pgrep -f -- "$work/fleet" || true)
[ -z "$left" ] || fail "processes of the fleet left running: $left"
# In the sanitizer builds the services and stand-ins report races, memory errors and undefined behaviour
# in their logs while they run.
reports=$(grep -l 'ERROR: AddressSanitizer\|WARNING: ThreadSanitizer\|runtime error:' "$work"/fleet/printer-*/*.log || true)
[ -z "$reports" ] || fail "sanitizer reports in $(echo $reports)"$'\n'"$(cat $reports | head -40)"

echo "$((failures == 0 ? 1 : 0)) passed, $((failures == 0 ? 0 : 1)) failed"
[ $failures -eq 0 ]
