#!/usr/bin/env bash
# Plays one journey (tests/journeys/NAME.journey) through the app against the sandbox, in a window
# of an X server of its own (Xvfb) that renders through OpenGL (Mesa's llvmpipe), as a player's
# screen does. The pictures and the run's log stay in BUILD_DIR/journeys/NAME.
#   run_journey.sh BUILD_DIR NAME
# The journey fails on a failed step, a crash, a sanitizer report or an exit that is not clean.
set -uo pipefail
build=$(cd "$1" && pwd)
name=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
script="$root/tests/journeys/$name.journey"
out="$build/journeys/$name"
# The folder of the run before (ctest's first try, when this is its second) is kept beside this
# run's as NAME.before, so a journey that failed once still shows why.
rm -rf "$out.before"
[ -d "$out" ] && mv "$out" "$out.before"
mkdir -p "$out"
log="$out/run.log"
data=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$data"
}
trap cleanup EXIT

# A display of its own on a free number, so journeys can run side by side.
exec 3>"$data/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset > "$data/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$data/display" ] && break; sleep 0.1; done
if [ ! -s "$data/display" ]; then
  echo "journey $name: Xvfb did not start"
  cat "$data/xvfb.log"
  exit 1
fi
display=":$(head -n1 "$data/display")"

# Frames of the sanitizer build run several times slower by design; the limit there is for a
# frame that stalls, not for speed.
if grep -q '^VORL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  export VORL_JOURNEY_FRAME_LIMIT_MS=${VORL_JOURNEY_FRAME_LIMIT_MS:-1000}
  # The waits' time-outs were measured in the plain build.
  export VORL_JOURNEY_WAIT_SCALE=${VORL_JOURNEY_WAIT_SCALE:-3}
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:new_delete_type_mismatch=0}
status=0
# A journey may ask the sandbox for a world of its own on a line "# sandbox: OPTIONS".
journey_args=$(sed -n 's/^# sandbox: //p' "$script" | head -n1)
# And the app's launch link on a line "# link: URL" (the app opened from a link or an invitation).
journey_link=$(sed -n 's/^# link: //p' "$script" | head -n1)
# And the edition it runs as on a line "# bundle: ID" (the main product's otherwise).
journey_bundle=$(sed -n 's/^# bundle: //p' "$script" | head -n1)
# The app's link channel (a link opened while an app runs goes to that app) in a folder of this
# run's own: journeys side by side, and apps of other runs, never take each other's launch links.
mkdir -m 700 "$data/runtime"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" QT_QPA_PLATFORM=xcb VORL_DATA_DIR="$data/device" XDG_RUNTIME_DIR="$data/runtime" \
  VORL_SANDBOX_ARGS="--fast-rounds $journey_args ${VORL_SANDBOX_ARGS:-}" ${journey_bundle:+VORL_BUNDLE_ID="$journey_bundle"} \
  timeout 240 "$root/tests/sandbox/run_with_sandbox.sh" "$build" --journey "$script" --journey-out "$out" \
  ${journey_link:+--link "$journey_link"} > "$log" 2>&1 || status=$?

reports=$(grep -E 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$log" | head -5)
passed=$(grep -F '[Journey] Passed' "$log")
if [ "$status" -eq 0 ] && [ -z "$reports" ] && [ -n "$passed" ]; then
  echo "$passed" | sed "s/^.*\[Journey\]/journey $name:/"
  exit 0
fi
# An app that ends cleanly before its journey has passed has not played it.
[ "$status" -eq 0 ] && [ -z "$passed" ] && echo "the app ended before the journey passed"
echo "journey $name failed (exit $status); log and pictures in $out"
failed=$(grep -F '[Journey] Failed' "$log")
if [ -n "$failed" ]; then
  echo "$failed"
else
  last=$(grep -F '[Journey] Step ' "$log" | tail -1 | sed 's/^.*\[Journey\] //')
  [ "$status" -eq 124 ] && echo "the journey did not end in time"
  [ "$status" -gt 128 ] && [ "$status" -ne 124 ] && echo "the app crashed (signal $((status - 128)))"
  echo "during: ${last:-start-up, before the first step}; the screen before it: $out/last-step.png"
fi
[ -n "$reports" ] && echo "$reports" && grep -E -A14 'ERROR: AddressSanitizer|runtime error:' "$log" | head -40
grep -E '\[(error|critical)\]' "$log" | head -10
tail -15 "$log"
exit 1
