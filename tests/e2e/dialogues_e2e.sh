#!/usr/bin/env bash
# The group dialogue (Lie type, lattice, inner class), the real form choice
# and the output file question, through the main and real modes; every
# dialogue abandons at the end of input and no file named "qq" appears.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

KERNEL_A1='elements of finite order in the center of the simply connected group:
Z/2
enter kernel generators, one per line
(ad for adjoint, ? to abort):'
FORMS_A1='(weak) real forms are:
0: su(2)
1: sl(2,R)'
REPORT_A1='cartan matrix :
   2

root basis :
   2

coroot basis :
   1

positive roots :
[2]

positive coroots :
[1]
'

# Fails the case just run when its working directory holds `name`.
expect_no_file() {
  if [ -e "$CASE_DIR/run/$1" ]; then
    echo "FAIL [$CASE_NAME] a file $1 was created"
    FAILURES=$((FAILURES + 1))
  fi
}

begin_case "wrong answers are refused and asked again" without_messages
stdin_is <<'END'
type
E9
A9.A8
H2
A1
1/3
x/2

u
s
showrealforms
qq
END
# "qq" typed at "main: " ends the program without a newline
printf '%s' "${BANNER}empty: Lie type: Lie type (? to abort): Lie type (? to abort): Lie type (? to abort): ${KERNEL_A1}
enter inner class(es): enter inner class(es) (? to abort): main: ${FORMS_A1}
main: " | expect_stdout
printf '%s\n' "sorry, in type E the rank must be 6, 7 or 8" "sorry, rank should not exceed 16" \
  "sorry, bad type H (should be one of ABCDEFGT)" "denominator in entry #1 should be 2" \
  "bad input line --- ignored" "bad format in entry #1 (should be of the form a/2)" \
  "bad input line --- ignored" "sorry, bad inner class symbol u" \
  "(allowed only for types A_n (n>1), D_n, E6, and T_n)" | expect_stderr
end_case

begin_case "one line answers the three group questions" without_messages
stdin_is <<'END'
type
B2 sc s
showrealforms
END
expect_stdout <<END
${BANNER}empty: Lie type: main: (weak) real forms are:
0: so(5)
1: so(4,1)
2: so(3,2)
main: qq
END
end_case

begin_case "end of input abandons the kernel generator dialogue" without_messages
stdin_is <<'END'
type
A1
1/3
END
expect_stdout <<END
${BANNER}empty: Lie type: ${KERNEL_A1}
qq
empty: qq
END
printf '%s\n' "denominator in entry #1 should be 2" "bad input line --- ignored" \
  "complex group not set" | expect_stderr
end_case

begin_case "end of input abandons the inner class question" without_messages
stdin_is <<'END'
type
D4 sc
x
END
expect_stdout <<END
${BANNER}empty: Lie type: enter inner class(es): enter inner class(es) (? to abort): qq
empty: qq
END
printf '%s\n' "bad inner class symbol x (should be one of Ccesu)" "complex group not set" |
  expect_stderr
end_case

begin_case "end of input abandons the real form choice" without_messages
stdin_is <<'END'
type
A1 sc s
realform
7
END
expect_stdout <<END
${BANNER}empty: Lie type: main: ${FORMS_A1}
enter your choice: sorry, value must be between 0 and 1
try again (? to abort): qq
main: qq
END
echo "no real form set" | expect_stderr
end_case

begin_case "end of input abandons the output file question without a file qq" without_messages
stdin_is <<'END'
type
A1 sc s
rootdatum
END
expect_stdout <<END
${BANNER}empty: Lie type: main: ${OUT}qq
main: qq
END
echo "aborted" | expect_stderr
end_case
expect_no_file qq

begin_case "a report goes to the file named, after a name that cannot be opened" without_messages
stdin_is <<'END'
type
A1 sc s
rootdatum
missing/report.txt
report.txt
rootdatum

END
expect_stdout <<END
${BANNER}empty: Lie type: main: ${OUT}${OUT}main: ${OUT}${REPORT_A1}
main: qq
END
echo "Failed to open file for writing, try again." | expect_stderr
end_case
if ! printf '%s\n' "$REPORT_A1" | cmp -s - "$CASE_DIR/run/report.txt"; then
  echo "FAIL [$CASE_NAME] report.txt differs"
  FAILURES=$((FAILURES + 1))
fi

finish
