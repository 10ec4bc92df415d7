#!/usr/bin/env bash
# First use: help from a working directory without messages/ (beside the
# built program and beside the installed one), and a long
# computation whose standard error is not a terminal (no progress line).
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

# Help, the help of kllist, and back: the help files found without a
# messages/ folder in the working directory.
expect_help_session() {
  stdin_is <<'END'
help
kll
q
q
END
  expect_stdout <<END
${BANNER}empty: help: help: empty: empty: qq
END
  {
    help_file intro_mess
    echo "$GREETING"
    help_file kllist.help
    help_file q.help
  } | expect_stderr
}

begin_case "help files are read beside the program from any directory" beside_program
expect_help_session
end_case

begin_case "the installed program reads its help files from share/orvenna" beside_program
cmake --install "$(dirname "$BINARY")" --prefix "$CASE_DIR/prefix" > /dev/null
CASE_BINARY="$CASE_DIR/prefix/bin/$(basename "$BINARY")"
expect_help_session
end_case

begin_case "a block of E8(R) of 73410 elements prints no progress on a non-terminal"
stdin_is <<'END'
block
E8 sc s
2
1
block.txt
END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: e8
1: e8(e7.su(2))
2: e8(R)
enter your choice: possible (weak) dual real forms are:
0: e8
1: e8(e7.su(2))
2: e8(R)
enter your choice: Name an output file (return for stdout, ? to abandon): block: qq
END
end_case

finish
