#!/usr/bin/env bash
# Installs a build into a scratch folder, starts the program, sees its window and closes it.
# Usage, in an X server of its own: installation_test.sh BUILD_FOLDER
set -euo pipefail
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
title="澄岳派排盘择日专业版 V1.0"

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

wait_for() {
  for _ in $(seq 600); do
    "$@" >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "Timed out: $*" >&2
  return 1
}

has_window() { wmctrl -l | grep -F "$title"; }

cmake --install "$1" --prefix "$folder"
test -s "$folder/city.mdb"
test -s "$folder/NOTICES.md"

# A second installation must keep the user's cases.
sqlite3 "$folder/save.edb" "INSERT INTO cases VALUES (1, '张三', '男', 1990, 5, 20, 8, 5, '公历', '')"
cmake --install "$1" --prefix "$folder"
test "$(sqlite3 "$folder/save.edb" 'SELECT name FROM cases')" = 张三

XDG_CACHE_HOME=$folder openbox &
wait_for wmctrl -m
"$folder/chengyue" &
program=$!
wait_for has_window
sleep 2 # for the browser to start, so that closing has to stop it
test "$(wmctrl -l | wc -l)" = 1 # no message box
wmctrl -F -c "$title"
wait "$program"
