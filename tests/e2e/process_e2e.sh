#!/usr/bin/env bash
# The process around the session: standard output that cannot be written is
# reported and fails the run; a line too long for the memory left is dropped
# with a report and the session goes on; the address-space limit is fitted
# to the memory of the machine at start-up, so that exhaustion is reported
# instead of the process being killed.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

# Runs the case with standard output sent to $1 ("closed" closes it) and
# compares standard error and the exit status only.
end_case_writing_to() {
  local status
  if [ "$1" = closed ]; then
    (cd "$CASE_DIR/run" && timeout 120 "$CASE_BINARY" < "$CASE_DIR/stdin" \
      >&- 2> "$CASE_DIR/actual_stderr")
  else
    (cd "$CASE_DIR/run" && timeout 120 "$CASE_BINARY" < "$CASE_DIR/stdin" \
      > "$1" 2> "$CASE_DIR/actual_stderr")
  fi
  status=$?
  echo "$status" > "$CASE_DIR/actual_status"
  compare_streams 1 stderr status
}

fail_case() {
  echo "FAIL $1"
  FAILURES=$((FAILURES + 1))
}

LISTING='kllist
B2 sc s
2
2

qq
'
NOT_WRITTEN='error: standard output could not be written'

for target in /dev/full closed; do
  begin_case "a listing on standard output ($target) is reported once and fails the run" without_messages
  printf '%s' "$LISTING" | stdin_is
  echo "$NOT_WRITTEN" | expect_stderr
  expect_status 1
  end_case_writing_to "$target"

  begin_case "an empty session on standard output ($target) is reported" without_messages
  echo "$NOT_WRITTEN" | expect_stderr
  expect_status 1
  end_case_writing_to "$target"
done

# With standard output closed, a report file opened during the session must
# not take its place: it holds the report and nothing else.
begin_case "a report file written with standard output closed holds only the report" without_messages
stdin_is <<'END'
kgb
A1 sc s
1
k.txt
END
echo "$NOT_WRITTEN" | expect_stderr
expect_status 1
end_case_writing_to closed
closed_report=$(cat "$CASE_DIR/run/k.txt")
(cd "$CASE_DIR/run" && rm k.txt && "$BINARY" < "$CASE_DIR/stdin" > /dev/null 2>&1)
if [ -z "$closed_report" ] || [ "$closed_report" != "$(cat "$CASE_DIR/run/k.txt")" ]; then
  fail_case "the report written with standard output closed differs from the one written without"
fi

# Memory caps and address-space limits. Address sanitizers reserve far more
# address space than the caps allow, and their builds leave the limit alone,
# so these cases are skipped for such builds.
if ! sanitizer_build; then
  # $1 MiB of "a" and a newline.
  long_line() {
    head -c $(($1 * 1048576)) /dev/zero | tr '\0' a
    echo
  }

  for cap in "4 20000" "2 12000"; do
    set -- $cap
    begin_case "a command line of $1 MiB under a cap of $2 kB is dropped; the next one runs" without_messages
    { long_line "$1"; echo special; } | stdin_is
    expect_stdout <<END
${BANNER}empty: empty: not defined for now
empty: qq
END
    echo 'error: memory overflow' | expect_stderr
    end_limited_case -v "$2"
  done

  begin_case "an answer too long for the memory left is dropped and asked again" without_messages
  { echo type; long_line 4; echo 'A1 sc s'; echo special; } | stdin_is
  expect_stdout <<END
${BANNER}empty: Lie type: Lie type: main: not defined for now
main: qq
END
  echo 'error: memory overflow' | expect_stderr
  end_limited_case -v 14000

  begin_case "under a limit set by the user a KLV computation too big for it is reported; the next command works" without_messages
  stdin_is <<'END'
kllist
E7 sc s
3
3
special
END
  expect_stdout <<END
${BANNER}empty: Lie type: ${E7_FORMS}${E7_DUALS}block: not defined for now
block: qq
END
  expect_stderr <<'END'

 memory full, KL computation abondoned.
error: memory overflow
END
  end_limited_case -v 120000

  meminfo_kb() { sed -n "s/^$1: *\([0-9]*\) kB\$/\1/p" /proc/meminfo; }

  # The least memory limit of the control groups of process $1, in bytes
  # (empty for none): memory.max of its cgroup v2 group and the groups above
  # it, memory.limit_in_bytes of its cgroup v1 memory group and those above.
  cgroup_limit() {
    local least="" hierarchy controllers path file value
    while IFS=: read -r hierarchy controllers path; do
      local root="" name=""
      if [ "$hierarchy" = 0 ] && [ -z "$controllers" ]; then
        root=/sys/fs/cgroup name=memory.max
      elif [[ ",$controllers," == *,memory,* ]]; then
        root=/sys/fs/cgroup/memory name=memory.limit_in_bytes
      else
        continue
      fi
      path=${path%/}
      while :; do
        file="$root$path/$name"
        if [ -r "$file" ]; then
          value=$(cat "$file")
          if [ "$value" != max ] && { [ -z "$least" ] || [ "$value" -lt "$least" ]; }; then
            least=$value
          fi
        fi
        [ -z "$path" ] && break
        path=${path%/*}
      done
    done < "/proc/$1/cgroup"
    echo "$least"
  }

  min() {
    local least=$1 value
    for value in "$@"; do
      [ -n "$value" ] && [ "$value" -lt "$least" ] && least=$value
    done
    echo "$least"
  }

  # Starts the program under the soft limit $1 (kB or unlimited) with its
  # standard input from a fifo, reads its address-space limits from
  # /proc/PID/limits while it waits at its first prompt, then ends it. Sets
  # SOFT and HARD (bytes or "unlimited"), and AVAILABLE_LOW and
  # AVAILABLE_HIGH: the least and the greatest MemAvailable (bytes) read
  # before it started and after its limits were read.
  limits_at_prompt() {
    local dir="$WORK_ROOT/limits$CASES" pid fd before after i
    mkdir -p "$dir"
    mkfifo "$dir/in"
    before=$(meminfo_kb MemAvailable)
    (ulimit -S -v "$1" && exec "$BINARY" < "$dir/in" > "$dir/out" 2>&1) &
    pid=$!
    exec {fd}> "$dir/in"
    for i in $(seq 200); do
      grep -q 'empty: ' "$dir/out" 2>/dev/null && break
      sleep 0.05
    done
    read -r SOFT HARD < <(sed -n 's/^Max address space *\([0-9a-z]*\) *\([0-9a-z]*\) .*/\1 \2/p' \
      "/proc/$pid/limits")
    CGROUP=$(cgroup_limit "$pid")
    after=$(meminfo_kb MemAvailable)
    echo qq >&"$fd"
    exec {fd}>&-
    wait "$pid"
    if [ "$before" -lt "$after" ]; then
      AVAILABLE_LOW=$((before * 1024)) AVAILABLE_HIGH=$((after * 1024))
    else
      AVAILABLE_LOW=$((after * 1024)) AVAILABLE_HIGH=$((before * 1024))
    fi
  }

  TOTAL=$(($(meminfo_kb MemTotal) * 1024))
  # MemAvailable moves between the reads; the program's reading lies between
  # the two around it, give or take this much.
  TOLERANCE=$((16 * 1048576))
  TRIES=3

  HARD_LIMIT=$(ulimit -H -v)
  [ "$HARD_LIMIT" = unlimited ] || HARD_LIMIT=$((HARD_LIMIT * 1024))

  if [ "$HARD_LIMIT" = unlimited ]; then
    for start in unlimited $((2 * TOTAL / 1024)); do
      CASES=$((CASES + 1))
      name="started with the address-space limit $start (kB), the program fits it to the memory"
      fitted=0
      for try in $(seq $TRIES); do
        limits_at_prompt "$start"
        low=$(min "$TOTAL" "$AVAILABLE_LOW" "$CGROUP")
        high=$(min "$TOTAL" "$AVAILABLE_HIGH" "$CGROUP")
        if [ "$HARD" = unlimited ] && [[ "$SOFT" =~ ^[0-9]+$ ]] &&
          [ "$SOFT" -ge $((low - TOLERANCE)) ] && [ "$SOFT" -le $((high + TOLERANCE)) ]; then
          fitted=1
          break
        fi
      done
      if [ "$fitted" = 1 ]; then
        echo "ok   $name"
      else
        fail_case "$name: soft $SOFT, hard $HARD, expected $low to $high (give or take $TOLERANCE)"
      fi
    done
  else
    echo "skip the cases without a limit: the hard address-space limit is set"
  fi

  CASES=$((CASES + 1))
  lower=$((TOTAL / 2048))
  name="started with the address-space limit $lower kB, below the memory, the program keeps it"
  limits_at_prompt "$lower"
  if [ "$SOFT" = $((lower * 1024)) ] && [ "$HARD" = "$HARD_LIMIT" ]; then
    echo "ok   $name"
  else
    fail_case "$name: soft $SOFT, hard $HARD"
  fi
fi

finish
