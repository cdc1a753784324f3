#!/usr/bin/env bash
# ./run's package-manager step against a stand-in apt-get that finds its lock taken a few
# times: the step waits with one clear line and goes on once the lock is free; it gives up
# with a message after its limit; other failures end it at once.
#   TestAptWait.sh PATH/TO/AptWait.sh
set -u
source "$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
check() {  # what, condition result
  if [ "$2" -ne 0 ]; then echo "FAILED: $1"; fail=1; else echo "ok: $1"; fi
}

# A stand-in that fails with apt's lock message until it has been called N times.
cat >"$dir/fake-apt" <<'FAKE'
#!/usr/bin/env bash
n=$(cat "$COUNT" 2>/dev/null || echo 0); n=$((n + 1)); echo $n >"$COUNT"
if [ "$n" -le "$LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  exit 100
fi
[ -n "${BROKEN:-}" ] && { echo "E: Unable to locate package nothing-of-the-sort" >&2; exit 100; }
echo "installed"
FAKE
chmod +x "$dir/fake-apt"

# Locked twice, then free: two waits, then the command's own output, success.
export COUNT="$dir/count1" LOCKED=2
out=$(APT_LOCK_POLL=0 apt_wait "$dir/fake-apt" 2>"$dir/err1"); rc=$?
check "waits and succeeds" $(( rc != 0 ))
check "the command's output" $([ "$out" = "installed" ]; echo $?)
check "three tries" $([ "$(cat "$COUNT")" = 3 ]; echo $?)
check "one line says why it waits" $([ "$(grep -c 'holds its lock' "$dir/err1")" = 1 ]; echo $?)

# Locked for longer than the limit: it gives up with the lock's message and what to do.
export COUNT="$dir/count2" LOCKED=100
APT_LOCK_POLL=1 APT_LOCK_WAIT=2 apt_wait "$dir/fake-apt" >/dev/null 2>"$dir/err2"; rc=$?
check "gives up after the limit" $(( rc == 0 ))
check "says it gave up" $(grep -q 'still holds its lock after 2s' "$dir/err2"; echo $?)
check "shows apt's own message" $(grep -q 'Could not get lock' "$dir/err2"; echo $?)
check "tried a bounded number of times" $([ "$(cat "$COUNT")" -le 4 ]; echo $?)

# Any other failure ends it at once.
export COUNT="$dir/count3" LOCKED=0 BROKEN=1
APT_LOCK_POLL=0 apt_wait "$dir/fake-apt" >/dev/null 2>"$dir/err3"; rc=$?
check "other failures end it" $(( rc == 0 ))
check "at the first try" $([ "$(cat "$COUNT")" = 1 ]; echo $?)
check "with apt's message" $(grep -q 'Unable to locate package' "$dir/err3"; echo $?)
exit $fail
