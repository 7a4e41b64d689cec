#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root, checks its desktop entry, metainfo and icon
# together as installed, then starts the program the way the menu entry does, on a private Xvfb
# display, and waits for its window. Everything started here is stopped again on any exit.
# Usage: start-installed.sh PACKAGE_DIR APP_ID
set -euo pipefail
dir=$1 id=$2
windowTimeout=30

shopt -s nullglob
debs=("$dir"/karvel_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "expected one karvel_*.deb in $dir" >&2; exit 1; }

root=$(mktemp -d)
xvfbPid= karvelPid=
cleanup() {
  local status=$?
  # The program runs in a process group of its own, so anything it started goes with it.
  if [[ -n "$karvelPid" ]]; then kill -- "-$karvelPid" 2>/dev/null || true; fi
  if [[ -n "$xvfbPid" ]]; then kill "$xvfbPid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$root"
  exit "$status"
}
trap cleanup EXIT

dpkg-deb -x "${debs[0]}" "$root"

# Software centres read the metainfo, desktop entry and icon as one component.
appstreamcli validate-tree --no-net "$root"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop"
exec=$(sed -n 's/^Exec=//p' "$desktop")
[[ "$exec" == karvel ]] || { echo "Exec is '$exec', expected plain 'karvel'" >&2; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] ||
  { echo "the entry's icon '$icon' is not in the package" >&2; exit 1; }

# A display number of our own: the first one from 100 on with no lock file whose server comes up.
# Another server may take a number between the look and the start, so a failed start moves on.
display=
for n in $(seq 100 199); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -noreset -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfbPid=$!
  for _ in $(seq 50); do
    if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
      display=":$n"
      break
    fi
    kill -0 "$xvfbPid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n "$display" ]] && break
  kill "$xvfbPid" 2>/dev/null || true
  wait "$xvfbPid" 2>/dev/null || true
  xvfbPid=
done
[[ -n "$display" ]] || { echo "no Xvfb display could be started" >&2; exit 1; }
echo "Xvfb on $display"

# The test runner forces the offscreen platform for every test; the installed program must find
# the X11 one itself, as it does when started from a menu.
PATH="$root/usr/bin:$PATH" setsid env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" \
  "$exec" &
karvelPid=$!

# Poll rather than block, so that a program that dies at start fails the test at once.
export DISPLAY=$display
window=
for _ in $(seq $((windowTimeout * 10))); do
  window=$(xdotool search --onlyvisible --class '^Karvel$' 2>/dev/null | head -n 1) || true
  [[ -n "$window" ]] && break
  if ! kill -0 "$karvelPid" 2>/dev/null; then
    status=0
    wait "$karvelPid" || status=$?
    karvelPid=
    echo "karvel exited with status $status before showing a window" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ -z "$window" ]]; then
  echo "no visible window of class Karvel within ${windowTimeout}s" >&2
  exit 1
fi
# The window belongs to the program started from the unpacked package, and is its main window.
windowPid=$(xdotool getwindowpid "$window")
[[ "$windowPid" == "$karvelPid" ]] ||
  { echo "the window belongs to pid $windowPid, not to the started karvel ($karvelPid)" >&2; exit 1; }
title=$(xdotool getwindowname "$window")
[[ "$title" == Karvel* ]] || { echo "the window's title is '$title'" >&2; exit 1; }
kill -0 "$karvelPid" || { echo "karvel has exited" >&2; exit 1; }
echo "karvel from the package shows its window: '$title'"
