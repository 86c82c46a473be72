#!/usr/bin/env bash
# Every text question, at every offset, of every edit box, asked through the
# accessibility bus with a short timeout: each must be answered at once.
source "$(dirname "$0")/own_session_bus.sh"
source "$(dirname "$0")/lib.sh"

start_x
start_app_for_readers "$1"
reader_script atspi_text_sweep.py
echo "text sweep end-to-end: passed"
