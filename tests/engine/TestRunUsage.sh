#!/usr/bin/env bash
# ./run without a command prints its usage and builds nothing (exit 2); --help prints it on
# standard output and succeeds; an unknown command is named.
#   TestRunUsage.sh PATH/TO/run
set -u
run=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
check() {  # what, condition result
  if [ "$2" -ne 0 ]; then echo "FAILED: $1"; fail=1; else echo "ok: $1"; fi
}

# A run that starts building instead is stopped: it would take minutes.
timeout 30 "$run" >"$dir/out0" 2>"$dir/err0"; rc=$?
check "no command: exit 2" $(( rc != 2 ))
check "no command: the usage on standard error" $(grep -q '^usage: ./run COMMAND' "$dir/err0"; echo $?)
check "no command: no build started" $(grep -q 'stage ' "$dir/out0" "$dir/err0"; echo $(( $? == 0 )))

"$run" --help >"$dir/out1" 2>"$dir/err1"; rc=$?
check "--help: exit 0" $(( rc != 0 ))
check "--help: the usage on standard output" $(grep -q '^usage: ./run COMMAND' "$dir/out1"; echo $?)
check "--help: every command listed" $(for c in demo test build tour bench fuzz; do grep -q "^  $c" "$dir/out1" || exit 1; done; echo 0)

"$run" bogus >"$dir/out2" 2>"$dir/err2"; rc=$?
check "unknown command: exit 2" $(( rc != 2 ))
check "unknown command: named" $(grep -q 'unknown command "bogus"' "$dir/err2"; echo $?)
exit $fail
