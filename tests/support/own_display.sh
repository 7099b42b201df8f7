#!/usr/bin/env bash
# Runs one desktop test on a virtual X server of its own, so that desktop tests can run side by side and
# none meets the windows, the focus or the window manager another left. Listing the tests needs no server.
#   own_display.sh TEST_PROGRAM [ARGUMENTS...]
set -uo pipefail
case " $* " in
*" --gtest_list_tests "*) exec "$@" ;;
esac

folder=$(mktemp -d "${TMPDIR:-/tmp}/own-display.XXXXXX")
mkfifo "$folder/number"
# The server picks a free display number itself and writes it; it never resets, since a reset (whenever
# its last client has gone) would drop the connections that come meanwhile.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$folder/number" >"$folder/server.log" 2>&1 &
server=$!
stop_server() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$folder"
}
trap stop_server EXIT
trap 'exit 143' TERM INT

if ! read -r -t 30 number <"$folder/number" || [ -z "$number" ]; then
    echo "own_display.sh: the virtual X server did not start:" >&2
    cat "$folder/server.log" >&2
    exit 1
fi
DISPLAY=":$number" "$@"
