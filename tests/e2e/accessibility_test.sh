#!/usr/bin/env bash
# The built program as a screen reader meets it: on a private X server with
# a session bus and an accessibility bus, its board, counters and pause
# cover are read through AT-SPI and a game is played with keys alone.
source "$(dirname "$0")/own_session_bus.sh"
source "$(dirname "$0")/lib.sh"

start_x
start_app_for_readers "$1"
sleep 0.3
reader_script atspi_board.py
echo "accessibility end-to-end: passed"
