# Sourced by ./run: runs a package-manager command, and while another package manager (an
# apt or dpkg run, an automatic update) holds the lock it needs, waits for it instead of
# failing at once: a line says so, the command is tried again every APT_LOCK_POLL seconds
# (default 5), and after APT_LOCK_WAIT seconds (default 600) the wait ends with a message
# that says what to do.
#   apt_wait COMMAND [ARGS...]
apt_wait() {
  local limit=${APT_LOCK_WAIT:-600} poll=${APT_LOCK_POLL:-5} waited=0 told=0 out rc
  while :; do
    rc=0
    out=$("$@" 2>&1) || rc=$?
    if [ $rc -eq 0 ]; then
      [ -n "$out" ] && printf '%s\n' "$out"
      return 0
    fi
    if ! grep -qiE 'could not get lock|unable to acquire the dpkg frontend lock|is another process using it' <<<"$out"; then
      printf '%s\n' "$out" >&2
      return $rc
    fi
    if [ "$waited" -ge "$limit" ]; then
      printf '%s\n' "$out" >&2
      echo "run: another package manager still holds its lock after ${waited}s: let it finish (or stop it) and run again" >&2
      return $rc
    fi
    if [ $told -eq 0 ]; then
      echo "run: another package manager holds its lock (apt or dpkg is running): waiting for it, at most ${limit}s" >&2
      told=1
    fi
    sleep "$poll"
    waited=$((waited + poll))
  done
}
