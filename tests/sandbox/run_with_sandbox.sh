#!/usr/bin/env bash
# Starts the sandbox backend and the client against it, as `./dev run` does, and ends the sandbox
# when the client ends; exits with the client's code.
#   run_with_sandbox.sh BUILD_DIR [client args]
# VORL_SANDBOX_ARGS passes options to the sandbox ("--first-run": the pre-login answer brings the
# first-run flow; "--payment-page": the coin packs are paid on the sandbox's payment page).
set -uo pipefail
build=$1
shift
port_file=$(mktemp)
socket_port_file=$(mktemp)
store_file=$(mktemp)
# The device's gallery (the photo picker's pictures): VORL_GALLERY_DIR when given, otherwise a
# folder of this run's own with a few photos the sandbox draws.
gallery_made=""
if [ -z "${VORL_GALLERY_DIR:-}" ]; then
  gallery_made=$(mktemp -d)
  export VORL_GALLERY_DIR="$gallery_made"
fi
# shellcheck disable=SC2086
"$build/tests/vorl_sandbox_server" --port-file "$port_file" --socket-port-file "$socket_port_file" --store-file "$store_file" \
  ${gallery_made:+--gallery-dir "$gallery_made"} ${VORL_SANDBOX_ARGS:-} &
sandbox=$!
trap 'kill $sandbox 2>/dev/null || true; wait $sandbox 2>/dev/null; rm -f "$port_file" "$socket_port_file" "$store_file"; [ -n "$gallery_made" ] && rm -rf "$gallery_made"' EXIT
for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.1; done
if [ ! -s "$port_file" ]; then
  echo "the sandbox did not start" >&2
  exit 1
fi
port=$(cat "$port_file")
# "--procedural" plays the edition whose home screens are procedural: the client runs as that
# edition's bundle.
case " ${VORL_SANDBOX_ARGS:-} " in
  *" --procedural "*) export VORL_BUNDLE_ID=${VORL_BUNDLE_ID:-com.vorlroom.web} ;;
esac
# "--notifications-off": the device's player has switched the app's notifications off.
case " ${VORL_SANDBOX_ARGS:-} " in
  *" --notifications-off "*) export VORL_NOTIFICATIONS_OFF=1 ;;
esac
# "--microphone-asks ANSWERS" ("deny,grant"): the device's player has not allowed the microphone
# yet and answers the system's asks so, in turn.
case " ${VORL_SANDBOX_ARGS:-} " in
  *" --microphone-asks "*)
    VORL_MICROPHONE_ASKS=$(echo " ${VORL_SANDBOX_ARGS:-} " | sed -n 's/.* --microphone-asks \([a-z,]*\) .*/\1/p')
    export VORL_MICROPHONE_ASKS ;;
esac
# The client reaches the sandbox's socket at ws://127.0.0.1:$port/v1, the address it derives from
# the server's (the same socket listens on the socket port too).
# The client's store stand-in sells what the sandbox's store file lists, signed with its key.
# The advert SDK stand-in wants a key of the edition's form; the run makes one afresh.
ads_key=${VORL_ADS_SDK_KEY:-$(head -c 4096 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9-' | cut -c1-86)}
# The sandbox's payment page ("--payment-page") opens from the sandbox's own address, and the
# sandbox's content server (where the options' example content host points) is a content host;
# it also serves the content host's own files, where the built-in picture addresses lead.
# VORL_CLIENT_WRAPPER runs the client under another program, e.g. "gdb -batch -ex run -ex bt --args".
# A journey's restart step ends the client with 75 after leaving the note "restart-at" in its
# pictures' folder: the client starts again against the same sandbox and goes on from there.
journey_out=""
previous=""
for argument in "$@"; do
  [ "$previous" = "--journey-out" ] && journey_out=$argument
  previous=$argument
done
while :; do
  # shellcheck disable=SC2086
  VORL_PAYMENT_HOSTS="127.0.0.1:$port" VORL_HELP_HOSTS="${VORL_HELP_HOSTS:-vorlroom.example}" VORL_ADS_SDK_KEY="$ads_key" VORL_STORE_SETTINGS="$store_file" VORL_SERVER_URL="http://127.0.0.1:$port/" VORL_EVENT_LOG_URL="http://127.0.0.1:$port/eventlog" \
    VORL_CONTENT_URL="http://127.0.0.1:$port/content/groups/" VORL_CONTENT_HOST_URL="http://127.0.0.1:$port/content/host/" VORL_CONTENT_HOSTS="${VORL_CONTENT_HOSTS:-127.0.0.1:$port}" ${VORL_CLIENT_WRAPPER:-} "$build/src/vorlroom" "$@"
  code=$?
  if [ "$code" -eq 75 ] && [ -n "$journey_out" ] && [ -s "$journey_out/restart-at" ]; then
    echo "run_with_sandbox: the journey restarts the client"
    continue
  fi
  exit "$code"
done
