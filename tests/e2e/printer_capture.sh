#!/bin/sh
# A CUPS print queue for tests whose jobs end up as files.
#
#   printer_capture.sh start QUEUE DIR   make sure a scheduler runs (starting one when none
#                                        does), install the capture backend and add QUEUE;
#                                        job N then arrives as DIR/job-N, its title in
#                                        DIR/job-N.title
#   printer_capture.sh stop QUEUE DIR    remove QUEUE and the backend, and stop the scheduler
#                                        when start started it
#
# Needs root: backends and queues belong to the system. The queue is raw, so a job reaches the
# backend exactly as it was sent.
set -eu
export LC_ALL=C

action=$1
queue=$2
dir=$3

backend_dir=/usr/lib/cups/backend
[ -d "$backend_dir" ] || backend_dir=/usr/libexec/cups/backend
backend=$backend_dir/kelvaro-capture
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)

running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

# Waits up to ten seconds for a condition.
wait_for() {
  tries=0
  while ! "$@"; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || return 1
    sleep 0.1
  done
}

not_running_pid() { ! kill -0 "$1" 2>/dev/null; }

case $action in
start)
  mkdir -p "$dir"
  if ! running; then
    setsid "$cupsd" -f </dev/null >"$dir/cupsd.log" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    wait_for running || { echo "the CUPS scheduler did not start" >&2; cat "$dir/cupsd.log" >&2; exit 1; }
  fi
  # Owned by root and closed to others, so the scheduler runs it as root and it may write
  # into the test's directory.
  cat >"$backend.new" <<'BACKEND'
#!/bin/sh
# CUPS backend for tests: each job is copied to a file in the directory of the device URI.
if [ $# -eq 0 ]; then
  echo 'direct kelvaro-capture "Unknown" "Kelvaro capture for tests"'
  exit 0
fi
out="${DEVICE_URI#kelvaro-capture:}/job-$1"
printf '%s' "$3" >"$out.title"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$out.part" && mv "$out.part" "$out"
BACKEND
  chown root:root "$backend.new"
  chmod 0700 "$backend.new"
  mv "$backend.new" "$backend"
  lpadmin -p "$queue" -E -v "kelvaro-capture:$dir"
  ;;
stop)
  lpadmin -x "$queue" 2>/dev/null || true
  rm -f "$backend"
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    wait_for not_running_pid "$pid" || kill -9 "$pid" 2>/dev/null || true
    rm -f "$dir/cupsd.pid"
  fi
  ;;
*)
  echo "usage: $0 start|stop QUEUE DIR" >&2
  exit 2
  ;;
esac
