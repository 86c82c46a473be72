#!/usr/bin/env bash
# exploratory draft
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston/weston.sh"
binary=$1
start_weston
export XDG_CONFIG_HOME=$E2E_TMP/config
start_app "$binary"
read -r wx wy ww wh < <(wayland_window "[KH]-Tarnhollow")
echo "window $wx $wy $ww $wh"
sleep 1
wayland_screenshot /tmp/wlx/a0.png
side=$(( (ww - 621) / 2 ))
client_top=$((wy + wh - side - 334))
wayland_click $((wx + side + 20)) $((client_top - 9))
sleep 0.5
seat topmost
wayland_screenshot /tmp/wlx/a1.png
read -r px py pw ph < <(seat topmost)
wayland_click $((px + 30)) $((py + ph - 12))
wait_exit
cat "$E2E_TMP/app.log"
store_query "select name || '=' || hex(data) from reg_value order by name"
