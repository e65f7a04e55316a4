#!/usr/bin/env bash
# A print spooler for the tests and benchmarks that print through a real queue:
# installs the scheduler and its PDF-writing printer driver when they are
# missing (Debian), starts the scheduler when it is not running and, given a
# queue name, adds a queue that writes each job as a PDF file. It changes no
# setting of the scheduler: the tests add queues of their own and remove them.
#
#   scripts/spooler.sh start [QUEUE]   the scheduler, and the queue when named
#   scripts/spooler.sh stop QUEUE      removes the queue; the scheduler keeps running
#
# Exits non-zero when no spooler can run here; the tests that need one then
# skip with their reason. Needs root (or sudo) to install and add queues.
set -euo pipefail
queue=${2:-}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo -n"

running() { lpstat -r 2>/dev/null | grep -q "is running"; }

install_missing() {
  if command -v lpadmin >/dev/null && [ -e /usr/lib/cups/backend/cups-pdf ]; then
    return 0
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get install -y -qq --no-install-recommends cups printer-driver-cups-pdf >/dev/null ||
    { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends \
        cups printer-driver-cups-pdf >/dev/null; }
}

start_scheduler() {
  running && return 0
  if command -v systemctl >/dev/null && systemctl is-system-running >/dev/null 2>&1; then
    $sudo systemctl start cups
  else
    $sudo /usr/sbin/cupsd
  fi
  for _ in $(seq 100); do
    running && return 0
    sleep 0.1
  done
  echo "the print scheduler did not start" >&2
  return 1
}

case "${1:-}" in
  start)
    install_missing
    start_scheduler
    if [ -z "$queue" ]; then
      echo "print scheduler running"
      exit 0
    fi
    ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ {print $1; exit}')
    $sudo lpadmin -p "$queue" -v cups-pdf:/ ${ppd:+-m "$ppd"} -E
    $sudo cupsenable "$queue"
    $sudo cupsaccept "$queue"
    echo "print queue $queue ready" ;;
  stop)
    [ -n "$queue" ] || { echo "spooler.sh stop: name the queue" >&2; exit 2; }
    $sudo lpadmin -x "$queue" 2>/dev/null || true ;;
  *)
    sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
    exit 2 ;;
esac
