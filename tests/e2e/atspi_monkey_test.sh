#!/usr/bin/env bash
# The program as a reader meets it at its worst: played at random while
# every question a reader asks is asked of the board and its cells, in range
# and out, of cells fresh and kept from earlier boards. It must live on.
source "$(dirname "$0")/own_session_bus.sh"
source "$(dirname "$0")/lib.sh"

start_x
start_app_for_readers "$1"
reader_script atspi_monkey.py "$E2E_APP_PID"
echo "reader monkey end-to-end: passed"
