#!/usr/bin/env bash
# The README's run command on a device that has never run the app: the sandbox's world signs the
# device account in under the loading screen and the client reaches the lobby, with the player's
# real data loaded before the first screen (the account is a month old, not a new one), in a window on the
# test display (OpenGL through Mesa's llvmpipe, as a player's window draws).
#   run_command_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../../.." && pwd)
data=$(mktemp -d)
log="$data/run.log"
trap 'rm -rf "$data"' EXIT
status=0
# Under the sanitizers leaks are not counted (Qt and the font and GL libraries keep memory to exit).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:new_delete_type_mismatch=0}
display=$("$root/tests/support/test-display")
env -u WAYLAND_DISPLAY DISPLAY="$display" VORL_DATA_DIR="$data/device" VORL_BUILD_DIR="$build" \
  timeout 280 "$root/dev" run --frames 1200 > "$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "the run command exited with $status"
  tail -30 "$log"
  exit 1
fi
if ! grep -q "Game initialized!" "$log"; then
  echo "the run command did not reach the lobby"
  grep -E '\[(warning|error)\]|Gone to|showing' "$log" | head -30
  exit 1
fi
if grep -q "Loaded fake profile" "$log"; then
  echo "the world's month-old device account started as a new player, on the app's templates"
  exit 1
fi
echo "the run command reached the lobby"
