#!/usr/bin/env bash
# A blind player's game, heard through the Orca screen reader: Orca,
# speech-dispatcher and espeak-ng on an accessibility bus of their own,
# under openbox on a private X server, the program played with real keys,
# and what Orca sends to speech read from its log, all on Orca's own default
# settings. A short game is heard again in German, and in Hebrew, which reads
# from right to left, the program and Orca both in that language.
source "$(dirname "$0")/own_session_bus.sh"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca_lib.sh"
binary=$1

readers_available || skip "Orca or speech-dispatcher's espeak-ng module is missing"
# TARNHOLLOW_ORCA_LOGS=folder keeps Orca's logs and the program's there.
keep_logs() {
    [ -n "${TARNHOLLOW_ORCA_LOGS:-}" ] || return 0
    mkdir -p "$TARNHOLLOW_ORCA_LOGS" && cp "$E2E_TMP"/*.log "$TARNHOLLOW_ORCA_LOGS"/ 2>/dev/null || true
}
trap 'keep_logs; stop_readers; e2e_cleanup' EXIT
# The program, once Orca reads, its window given the keys.
start_program() {
    start_app "$binary"
    xdotool windowfocus --sync "$(wait_window "[KH]-Tarnhollow")"
}
start_x
start_readers
start_orca "$E2E_TMP/orca-defaults.log"
start_program
reader_script orca_play.py whole-game "$E2E_TMP/orca-defaults.log"

kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the program ended: $(cat "$E2E_TMP/app.log")"

# The player's language: the program and Orca both in it, a short game.
for language in de he; do
    stop_orca
    end_processes "$E2E_APP_PID"
    export LANGUAGE=$language
    start_orca "$E2E_TMP/orca-$language.log"
    start_program
    reader_script orca_play.py language "$E2E_TMP/orca-$language.log" \
        "$E2E_DIR/../../translations/tarnhollow_$language.ts"
done
echo "orca end-to-end: passed"
