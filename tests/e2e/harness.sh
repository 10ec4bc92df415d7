# End-to-end test harness, sourced by every tests/e2e/<name>_e2e.sh script:
#
#   source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"   # BINARY SOURCE_DIR
#
#   begin_case "q prints its help" with_messages    # or without_messages,
#                                                   # or beside_program
#   stdin_is <<'END'          # or: printf 'no newline' | stdin_is
#   q
#   END
#   expect_stdout <<END
#   ${BANNER}empty: empty: qq
#   END
#   help_file q.help | expect_stderr      # the file's text and a newline
#   expect_status 0                        # default 0; expectations default empty
#   end_case
#
#   finish                                 # last line: exit status of the script
#
# Each case runs the binary once in a fresh temporary working directory
# (with a copy of SOURCE_DIR/messages as ./messages/ for with_messages; with
# none for beside_program, so the program reads the copy the build put beside
# it; for without_messages a copy of the binary runs, with no help files
# anywhere),
# then compares standard output, standard error and the exit status exactly.
# The build date line of the banner is checked against its pattern and then
# replaced by "Build date: DATE." before comparing. Mismatches print a diff.

set -u

BINARY=$(readlink -f "$1")
SOURCE_DIR=$(readlink -f "$2")
VERSION_LINE="This is the Orvenna Software Package version "
WORK_ROOT=$(mktemp -d)
trap 'rm -rf "$WORK_ROOT"' EXIT

# The banner with the build date already normalised.
BANNER=$(cat "$SOURCE_DIR/CMakeLists.txt" |
  sed -n 's/^project(orvenna VERSION \([0-9.]*\).*/\1/p')
BANNER="${VERSION_LINE}${BANNER}.
Build date: DATE.
Enter \"help\" if you need assistance.

"

# Texts of the program that several scripts expect: the output file
# question, the three questions for the binary files, the help mode's
# greeting, the real forms and dual real forms of SL(2,R) and of E7 (simply
# connected, split inner class) as they are offered, and the W-graph of
# SL(2,R) with the split dual form: two elements of length 0 below the one
# of length 1 (P = 1, mu = 1); only that one has the descent, so both edges
# leave it.
OUT='Name an output file (return for stdout, ? to abandon): '
FILES='Give input file for block information (? to abandon): Give input file for matrix information (? to abandon): Give input file for polynomial information (? to abandon): '
GREETING='enter "?" for a list of available commands; "q" to exit help mode
entering a command name will print an explanatory message'
SL2_FORMS='(weak) real forms are:
0: su(2)
1: sl(2,R)
enter your choice: '
SL2_DUALS='possible (weak) dual real forms are:
0: su(2)
1: sl(2,R)
enter your choice: '
E7_LIST='0: e7
1: e7(e6.u(1))
2: e7(so(12).su(2))
3: e7(R)
enter your choice: '
E7_FORMS="(weak) real forms are:
$E7_LIST"
E7_DUALS="possible (weak) dual real forms are:
$E7_LIST"
SL2_WGRAPH='0:{}:{}
1:{}:{}
2:{1}:{(0,1),(1,1)}'

FAILURES=0
CASES=0

begin_case() {
  CASE_NAME=$1
  CASE_MESSAGES=${2:-with_messages}
  CASE_DIR="$WORK_ROOT/case$CASES"
  CASES=$((CASES + 1))
  mkdir -p "$CASE_DIR/run"
  : > "$CASE_DIR/stdin"
  : > "$CASE_DIR/expected_stdout"
  : > "$CASE_DIR/expected_stderr"
  echo 0 > "$CASE_DIR/expected_status"
  CASE_BINARY=$BINARY
  case "$CASE_MESSAGES" in
    with_messages) cp -r "$SOURCE_DIR/messages" "$CASE_DIR/run/messages" ;;
    without_messages)
      mkdir -p "$CASE_DIR/bin"
      cp "$BINARY" "$CASE_DIR/bin/"
      CASE_BINARY="$CASE_DIR/bin/$(basename "$BINARY")" ;;
  esac
}

stdin_is() { cat > "$CASE_DIR/stdin"; }
expect_stdout() { cat > "$CASE_DIR/expected_stdout"; }
expect_stderr() { cat > "$CASE_DIR/expected_stderr"; }
expect_status() { echo "$1" > "$CASE_DIR/expected_status"; }

# The text printFile writes for a help file of the source tree: the file,
# then a newline.
help_file() {
  cat "$SOURCE_DIR/messages/$1"
  echo
}

# What printFile writes when the help file is missing.
missing_help() { echo "No help file found at ./messages/$1"; }

end_case() {
  local status ok=1
  # The time limit only turns a hang into a failure (status 124).
  (cd "$CASE_DIR/run" && timeout 120 "$CASE_BINARY" < "$CASE_DIR/stdin" \
    > "$CASE_DIR/raw_stdout" 2> "$CASE_DIR/actual_stderr")
  status=$?
  echo "$status" > "$CASE_DIR/actual_status"
  # Exactly one build date line, of the form "Dec 21 2026 at 20:15:03".
  local dates
  dates=$(grep -c '^Build date: ' "$CASE_DIR/raw_stdout")
  if [ "$dates" -gt 0 ] && ! grep -Eq \
    '^Build date: [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} at [0-9]{2}:[0-9]{2}:[0-9]{2}\.$' \
    "$CASE_DIR/raw_stdout"; then
    echo "[$CASE_NAME] malformed build date line:"
    grep '^Build date: ' "$CASE_DIR/raw_stdout"
    ok=0
  fi
  sed -E 's/^Build date: .* at [0-9:]+\.$/Build date: DATE./' \
    "$CASE_DIR/raw_stdout" > "$CASE_DIR/actual_stdout"
  compare_streams "$ok" stdout stderr status
}

# Compares the expected and actual files of the named streams, prints the
# differences, and counts the case as passed when $1 is 1 and none differ.
compare_streams() {
  local ok=$1 stream
  shift
  for stream in "$@"; do
    if ! cmp -s "$CASE_DIR/expected_$stream" "$CASE_DIR/actual_$stream"; then
      echo "[$CASE_NAME] $stream differs (--- expected, +++ actual):"
      diff -u "$CASE_DIR/expected_$stream" "$CASE_DIR/actual_$stream" |
        tail -n +3
      ok=0
    fi
  done
  if [ "$ok" = 1 ]; then
    echo "ok   $CASE_NAME"
  else
    echo "FAIL $CASE_NAME"
    FAILURES=$((FAILURES + 1))
  fi
}

# Runs the case as end_case does, under a soft limit: $1 is the option of
# ulimit (-v for the address space in kB, -f for the file size), $2 the value.
end_limited_case() {
  local previous
  previous=$(ulimit -S "$1")
  ulimit -S "$1" "$2"
  end_case
  ulimit -S "$1" "$previous"
}

# Whether the program is built with the address sanitizer, which reserves
# far more address space than the memory caps of the scripts allow (and
# leaves the program's own limit alone): such cases are skipped for it.
sanitizer_build() {
  ldd "$BINARY" 2>/dev/null | grep -q asan
}

finish() {
  echo "$((CASES - FAILURES)) of $CASES cases passed"
  [ "$FAILURES" = 0 ]
  exit $?
}
