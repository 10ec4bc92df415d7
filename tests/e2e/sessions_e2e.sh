#!/usr/bin/env bash
# No command ends the session: running out of memory, damaged or misplaced
# files and report files that cannot be written are reported on standard
# error, and the next command works in the same modes; named binary files
# are replaced only by complete ones.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

SL2_STATS='All edges found are simple.
Total number of (directed) edges in graph is 2.'

# The three binary files of SL(2,R) with the split dual form, in the
# directory of the current case.
write_sl2_files() {
  (cd "$CASE_DIR/run" && printf 'blockwrite\nA1 sc s\n1\n1\nb\nklwrite\nm\np\n' |
    "$BINARY" > /dev/null 2>&1)
}

begin_case "files in the wrong order or empty are refused by name; the right ones work next" without_messages
write_sl2_files
: > "$CASE_DIR/run/e"
stdin_is <<'END'
extract-graph
m
b
p

extract-cells
b
m
e

extract-graph
b
p
m

extract-graph
b
m
p

END
expect_stdout <<END
${BANNER}empty: ${FILES}${OUT}empty: ${FILES}${OUT}empty: ${FILES}${OUT}empty: ${FILES}${OUT}${SL2_STATS}
${SL2_WGRAPH}
empty: qq
END
expect_stderr <<'END'
error: the file m given for block information: Premature end of file
error: the file e given for polynomial information: Premature end of file
error: the file p given for matrix information: Matrix file: corrupted row
END
expect_status 1
end_case

begin_case "klwrite abandoned at the second name leaves both named files as they were" without_messages
printf 'matrix\n' > "$CASE_DIR/run/m"
printf 'polynomials\n' > "$CASE_DIR/run/p"
stdin_is <<'END'
klwrite
A1 sc s
1
1
m
?
wgraph

END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}File name for matrix output: File name for polynomial output: block: ${OUT}${SL2_WGRAPH}
block: qq
END
expect_stderr <<'END'
aborted
END
end_case
if [ "$(cat "$CASE_DIR/run/m" "$CASE_DIR/run/p")" != "$(printf 'matrix\npolynomials')" ]; then
  echo "FAIL the named files were changed"
  FAILURES=$((FAILURES + 1))
fi

begin_case "reports that cannot be written completely are reported; the session goes on" without_messages
write_sl2_files
stdin_is <<'END'
kgb
A1 sc s
1
/dev/full
kllist
1
/dev/full
wgraph
/dev/full
extract-graph
b
m
p
/dev/full
components
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}kgbsize: 3
${OUT}real: ${SL2_DUALS}${OUT}block: ${OUT}block: ${FILES}${OUT}${SL2_STATS}
block: real group is connected
block: qq
END
expect_stderr <<'END'
error: the output file /dev/full could not be written completely
error: the output file /dev/full could not be written completely
error: the output file /dev/full could not be written completely
error: the output file /dev/full could not be written completely
END
end_case

# Memory caps: each computation below needs at least twice the address
# space allowed. Address sanitizers reserve far more than that, so these
# cases are skipped for such builds.
if ! sanitizer_build; then

  begin_case "the comparable pairs of the Bruhat order of E8 beyond the memory: the real mode goes on" without_messages
  stdin_is <<'END'
kgborder
E8 sc s
2
/dev/null
components
END
  expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: e8
1: e8(e7.su(2))
2: e8(R)
enter your choice: kgbsize: 320206
${OUT}real: real group is connected
real: qq
END
  expect_stderr <<'END'
error: memory overflow
END
  end_limited_case -v 300000

  begin_case "the KGB set of sp(20,R) beyond the memory: the real mode goes on" without_messages
  stdin_is <<'END'
kgb
C10 sc s
6
/dev/null
components
END
  expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: sp(10)
1: sp(9,1)
2: sp(8,2)
3: sp(7,3)
4: sp(6,4)
5: sp(5,5)
6: sp(20,R)
enter your choice: kgbsize: 5238459
${OUT}real: real group is connected
real: qq
END
  expect_stderr <<'END'
error: memory overflow
END
  end_limited_case -v 400000

  # The KLV polynomials and the W-graph of the complex group D6 fit, the
  # full Bruhat order needed by "primkl" does not.
  begin_case "a command out of memory leaves the block, the KLV context and the W-graph usable" without_messages
  stdin_is <<'END'
wgraph
D6.D6 sc C
w1
primkl
/dev/null
wgraph
w2
kllist
/dev/null
END
  expect_stdout <<END
${BANNER}empty: Lie type: there is a unique real form: so(12,C)
there is a unique dual real form choice: so(12,C)
${OUT}block: ${OUT}block: ${OUT}block: ${OUT}block: qq
END
  expect_stderr <<'END'
error: memory overflow
END
  end_limited_case -v 55000
  if ! [ -s "$CASE_DIR/run/w1" ] || ! cmp -s "$CASE_DIR/run/w1" "$CASE_DIR/run/w2"; then
    echo "FAIL the W-graph printed after the failure differs"
    FAILURES=$((FAILURES + 1))
  fi

  begin_case "klwrite out of memory leaves the named files as they were; blockwrite works next" without_messages
  printf 'matrix\n' > "$CASE_DIR/run/m"
  printf 'polynomials\n' > "$CASE_DIR/run/p"
  stdin_is <<'END'
klwrite
E7 sc s
3
3
m
p
blockwrite
b
END
  expect_stdout <<END
${BANNER}empty: Lie type: ${E7_FORMS}${E7_DUALS}File name for matrix output: File name for polynomial output: block: File name for block output: Binary file written.

block: qq
END
  expect_stderr <<'END'

 memory full, KL computation abondoned.
error: memory overflow
END
  end_limited_case -v 120000
  if [ "$(cat "$CASE_DIR/run/m" "$CASE_DIR/run/p")" != "$(printf 'matrix\npolynomials')" ] ||
    ! [ -s "$CASE_DIR/run/b" ] || [ "$(ls -A "$CASE_DIR/run" | wc -l)" != 3 ]; then
    echo "FAIL klwrite changed the named files or left a file behind"
    FAILURES=$((FAILURES + 1))
  fi
fi

finish
