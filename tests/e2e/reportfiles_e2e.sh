#!/usr/bin/env bash
# A command that fails or is abandoned leaves every file the user named as
# it was: reports and binary files are written beside the named file and
# take its place only once complete. Names that designate one file twice
# or a loop of links are refused; devices and standard output are written
# in place.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

D4_FORMS='0: so(8)
1: so(6,2)
2: so*(8)[0,1]
3: so*(8)[1,0]
4: so(4,4)
enter your choice: '
SL2_KGB='0:  0  0  [n]   1    2  e
1:  0  0  [n]   0    2  e
2:  1  1  [r]   2    *  1'

# Fails the case unless the file $1 of the case holds the text $2.
expect_file() {
  if [ "$(cat "$CASE_DIR/run/$1" 2>&1)" != "$2" ]; then
    echo "FAIL [$CASE_NAME] $1 holds: $(head -c 200 "$CASE_DIR/run/$1" 2>&1)"
    FAILURES=$((FAILURES + 1))
  fi
}

# Fails the case unless its directory holds the $1 entries named after it
# (no new file is left behind).
expect_entries() {
  local count=$1
  shift
  if [ "$(cd "$CASE_DIR/run" && ls -A | tr '\n' ' ')" != "$* " ]; then
    echo "FAIL [$CASE_NAME] the directory holds: $(cd "$CASE_DIR/run" && ls -A | tr '\n' ' ')"
    FAILURES=$((FAILURES + 1))
  elif [ "$count" != $# ]; then
    echo "FAIL [$CASE_NAME] miscounted entries"
    FAILURES=$((FAILURES + 1))
  fi
}

begin_case "extraction refused for a damaged file leaves the report file as it was" without_messages
(cd "$CASE_DIR/run" && printf 'blockwrite\nA1 sc s\n1\n1\nb\nklwrite\nm\np\n' |
  "$BINARY" > /dev/null 2>&1 && head -c 7 b > d && echo old > rep.txt)
stdin_is <<'END'
extract-graph
d
m
p
rep.txt
extract-cells
b
m
d
rep.txt
END
expect_stdout <<END
${BANNER}empty: ${FILES}${OUT}empty: ${FILES}${OUT}empty: qq
END
expect_stderr <<'END'
error: the file d given for block information: Premature end of file
error: the file d given for polynomial information: Premature end of file
END
expect_status 1
end_case
expect_file rep.txt old
expect_entries 5 b d m p rep.txt

begin_case "beyond a file-size limit a report and a matrix file are reported and left as they were" without_messages
(cd "$CASE_DIR/run" && mkdir whole && cd whole &&
  printf 'klwrite\nD4 sc s\n4\n4\nm\np\n' | "$BINARY" > /dev/null 2>&1)
echo old > "$CASE_DIR/run/m"
echo old > "$CASE_DIR/run/k.txt"
stdin_is <<'END'
klwrite
D4 sc s
4
4
m
p
kgb
k.txt
components
END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
${D4_FORMS}possible (weak) dual real forms are:
${D4_FORMS}File name for matrix output: File name for polynomial output: Writing matrix entries... 
Writing polynomial coefficients... Done.
block: kgbsize: 109
${OUT}block: real group is connected
block: qq
END
expect_stderr <<'END'
error: the matrix file could not be written completely
error: the output file k.txt could not be written completely
END
end_limited_case -f 4
expect_file m old
expect_file k.txt old
expect_entries 4 k.txt m p whole
if ! [ "$(stat -c %s "$CASE_DIR/run/whole/m")" -gt 4096 ] ||
  ! cmp -s "$CASE_DIR/run/p" "$CASE_DIR/run/whole/p"; then
  echo "FAIL [$CASE_NAME] the matrix file fits the limit or the polynomial file differs"
  FAILURES=$((FAILURES + 1))
fi

begin_case "klwrite refuses a polynomial file that is the matrix file by another name" without_messages
ln -s . "$CASE_DIR/run/dirlnk"
stdin_is <<'END'
klwrite
A1 sc s
1
1
m.bin
dirlnk/m.bin
p.bin
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}File name for matrix output: File name for polynomial output: File name for polynomial output: Writing matrix entries... Done.
Writing polynomial coefficients... Done.
block: qq
END
expect_stderr <<'END'
The polynomial file must differ from the matrix file, try again.
END
end_case
expect_entries 3 dirlnk m.bin p.bin
if cmp -s "$CASE_DIR/run/m.bin" "$CASE_DIR/run/p.bin"; then
  echo "FAIL [$CASE_NAME] the matrix file was lost"
  FAILURES=$((FAILURES + 1))
fi

begin_case "a loop of links is refused by the reports and by blockwrite" without_messages
ln -s loop "$CASE_DIR/run/loop"
stdin_is <<'END'
kgb
A1 sc s
1
loop
k.txt
blockwrite
1
loop
b
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}kgbsize: 3
${OUT}${OUT}real: ${SL2_DUALS}File name for block output: File name for block output: Binary file written.

block: qq
END
expect_stderr <<'END'
Failed to open file for writing, try again.
Failed to open file for writing, try again.
END
end_case
expect_file k.txt "$SL2_KGB"
expect_entries 3 b k.txt loop
if ! [ -L "$CASE_DIR/run/loop" ]; then
  echo "FAIL [$CASE_NAME] the link was replaced"
  FAILURES=$((FAILURES + 1))
fi

LONG=$(printf '%0255d' 0)
begin_case "names of 255 characters take a report, a block file and the KLV files" without_messages
stdin_is <<END
kgb
A1 sc s
1
${LONG//0/k}
blockwrite
1
${LONG//0/b}
klwrite
${LONG//0/m}
${LONG//0/p}
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}kgbsize: 3
${OUT}real: ${SL2_DUALS}File name for block output: Binary file written.

block: File name for matrix output: File name for polynomial output: Writing matrix entries... Done.
Writing polynomial coefficients... Done.
block: qq
END
end_case
expect_file "${LONG//0/k}" "$SL2_KGB"
expect_entries 4 "${LONG//0/b}" "${LONG//0/k}" "${LONG//0/m}" "${LONG//0/p}"

begin_case "a report to /dev/stdout comes in turn with the rest of standard output" without_messages
stdin_is <<'END'
kgb
A1 sc s
1
/dev/stdout
components
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}kgbsize: 3
${OUT}${SL2_KGB}
real: real group is connected
real: qq
END
end_case

# Memory caps: each computation below needs more address space than
# allowed. Address sanitizers reserve far more than that, so these cases
# are skipped for such builds.
if ! sanitizer_build; then
  begin_case "a KGB set beyond the memory leaves the report file as it was" without_messages
  echo old > "$CASE_DIR/run/out.txt"
  stdin_is <<'END'
type
E7 sc s
kgb
3
out.txt
components
END
  expect_stdout <<END
${BANNER}empty: Lie type: main: ${E7_FORMS}kgbsize: 20926
${OUT}real: real group is connected
real: qq
END
  expect_stderr <<'END'
error: memory overflow
END
  end_limited_case -v 10000
  expect_file out.txt old
  expect_entries 1 out.txt

  # The KLV polynomials of the complex group D6 fit, the full Bruhat order
  # needed by "primkl" does not; the report's header is written first.
  begin_case "primkl beyond the memory leaves the report file as it was" without_messages
  echo old > "$CASE_DIR/run/prim"
  stdin_is <<'END'
primkl
D6.D6 sc C
prim
END
  expect_stdout <<END
${BANNER}empty: Lie type: there is a unique real form: so(12,C)
there is a unique dual real form choice: so(12,C)
${OUT}block: qq
END
  expect_stderr <<'END'
error: memory overflow
END
  end_limited_case -v 50000
  expect_file prim old
  expect_entries 1 prim
fi

finish
