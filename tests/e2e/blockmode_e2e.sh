#!/usr/bin/env bash
# The block mode: entering it from the empty mode, its dialogues and
# refusals, the KLV, W-graph and cell reports of known blocks (SL(2,R) by
# hand, complex groups against the two-sided cells of W), the binary files
# and the W-graph and cells read back from them, and files that are
# truncated or would overwrite one another.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

# SL(2,R) with the split dual form (its W-graph is SL2_WGRAPH of the
# harness): no two vertices lie in a cycle, so each is a cell.
SL2_WCELLS='// Cells and their vertices.
#0={0}
#1={1}
#2={2}

// Induced graph on cells.
#0:.
#1:.
#2:->#0,#1.

// Individual cells.
// cell #0:
0[0]: {}

// cell #1:
0[1]: {}

// cell #2:
0[2]: {1}
'

begin_case "kllist typed at empty passes through three modes; a second kllist only asks the file"
stdin_is <<'END'
kllist
A1 sc s
1
1

kllist

wgraph

wcells

END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}${OUT}1
block: ${OUT}1
block: ${OUT}${SL2_WGRAPH}
block: ${OUT}${SL2_WCELLS}
block: qq
END
end_case

begin_case "the KLV listings and block orders of SL(2,R)"
stdin_is <<'END'
klbasis
A1 sc s
1
1

primkl

blockorder

block

dualmap

END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}${OUT}Full list of non-zero Kazhdan-Lusztig-Vogan polynomials:

0: 0: 1

1: 1: 1

2: 0: 1
   1: 1
   2: 1

5 nonzero polynomials, and 0 zero polynomials,
 at 5 Bruhat-comparable pairs.
block: ${OUT}Kazhdan-Lusztig-Vogan polynomials for primitive pairs:

0: 0: 1

1: 1: 1

2: 2: 1

3 Bruhat-comparable primitive pairs, of which 0 have null polynomial,
 and 0 incomparable primitive pairs
block: block size: 3
${OUT}0:
1: 
2: 0,1
Number of comparable pairs = 5
block: ${OUT}0(0,1):  0  0  [i1]  1   (2,*)   e
1(1,1):  0  0  [i1]  0   (2,*)   e
2(2,0):  1  1  [r1]  2   (0,1)   1
block: ${OUT}[1, 2, 0]
block: qq
END
end_case

begin_case "? at the dual real form leaves the real mode active"
stdin_is <<'END'
kllist
A1 sc s
1
?
components
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}real: real group is connected
real: qq
END
expect_stderr <<'END'
no dual real form set
END
end_case

begin_case "realform leaves the block mode, type leaves the block and real modes"
stdin_is <<'END'
kllist
A1 sc s
1
1

realform
?
realform
0
kllist

type
?
type
A1 sc s
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}${OUT}1
block: ${SL2_FORMS}block: ${SL2_FORMS}real: there is a unique dual real form choice: sl(2,R)
${OUT}1
block: Lie type: block: Lie type: main: qq
END
expect_stderr <<'END'
real form not changed
complex group and real form not changed
END
end_case

begin_case "help at block and back keeps the block"
stdin_is <<'END'
wgraph
A1 sc s
1
1

help
q
wgraph

END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}${OUT}${SL2_WGRAPH}
block: help: block: ${OUT}${SL2_WGRAPH}
block: qq
END
expect_stderr <<'END'
enter "?" for a list of available commands; "q" to exit help mode
entering a command name will print an explanatory message
END
end_case

# For a complex group the W-cells are the two-sided cells of W: for type A_n
# one per partition of n+1, of size the square of the number of standard
# tableaux.
begin_case "A2.A2 complex: three cells of sizes 1, 4, 1"
stdin_is <<'END'
wcells
A2.A2 sc C

END
expect_stdout <<END
${BANNER}empty: Lie type: there is a unique real form: sl(3,C)
there is a unique dual real form choice: sl(3,C)
${OUT}// Cells and their vertices.
#0={0}
#1={1,2,3,4}
#2={5}

// Induced graph on cells.
#0:.
#1:->#0.
#2:->#1.

// Individual cells.
// cell #0:
0[0]: {}

// cell #1:
0[1]: {2,4} --> 2,3
1[2]: {1,3} --> 2,3
2[3]: {2,3} --> 0,1
3[4]: {1,4} --> 0,1

// cell #2:
0[5]: {1,2,3,4}

block: qq
END
end_case

begin_case "A3.A3 complex: five cells of sizes 1, 9, 4, 9, 1; a long dual map is folded"
stdin_is <<'END'
wcells
A3.A3 sc C

dualmap

END
expect_stdout <<END
${BANNER}empty: Lie type: there is a unique real form: sl(4,C)
there is a unique dual real form choice: sl(4,C)
${OUT}// Cells and their vertices.
#0={0}
#1={1,2,3,4,5,6,8,9,13}
#2={7,11,12,16}
#3={10,14,15,17,18,19,20,21,22}
#4={23}

// Induced graph on cells.
#0:.
#1:->#0.
#2:->#1.
#3:->#1,#2.
#4:->#3.

// Individual cells.
// cell #0:
0[0]: {}

// cell #1:
0[1]: {3,6} --> 3,4
1[2]: {2,5} --> 3,4,5,6
2[3]: {1,4} --> 5,6
3[4]: {3,5} --> 0,1,7
4[5]: {2,6} --> 0,1,8
5[6]: {2,4} --> 1,2,7
6[8]: {1,5} --> 1,2,8
7[9]: {3,4} --> 3,5
8[13]: {1,6} --> 4,6

// cell #2:
0[7]: {1,3,4,6} --> 1,2
1[11]: {2,4,6} --> 0,3
2[12]: {1,3,5} --> 0,3
3[16]: {2,5} --> 1,2

// cell #3:
0[10]: {2,3,5,6} --> 2,4
1[14]: {1,2,4,5} --> 3,5
2[15]: {2,3,4,6} --> 0,6,7
3[17]: {1,3,4,5} --> 1,6,7
4[18]: {1,3,5,6} --> 0,7,8
5[19]: {1,2,4,6} --> 1,7,8
6[20]: {2,3,4,5} --> 2,3
7[21]: {1,3,4,6} --> 2,3,4,5
8[22]: {1,2,5,6} --> 4,5

// cell #4:
0[23]: {1,2,3,4,5,6}

block: ${OUT}[23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3,
     2, 1, 0]
block: qq
END
end_case

B2_FORMS='(weak) real forms are:
0: so(5)
1: so(4,1)
2: so(3,2)
enter your choice: possible (weak) dual real forms are:
0: sp(2)
1: sp(1,1)
2: sp(4,R)
enter your choice: '
B2_WGRAPH='0:{}:{}
1:{2}:{(4,1)}
2:{}:{}
3:{2}:{(5,1)}
4:{1}:{(0,1),(1,1),(8,1)}
5:{1}:{(2,1),(3,1),(9,1)}
6:{2}:{(0,1),(2,1),(7,1)}
7:{1}:{(6,1),(11,1)}
8:{2}:{(4,1)}
9:{2}:{(5,1)}
10:{1,2}:{(7,1),(8,1),(9,1)}
11:{2}:{(7,1)}'
STATS='All edges found are simple.
Total number of (directed) edges in graph is 19.'

B2_WCELLS='// Cells and their vertices.
#0={0}
#1={1,4,8}
#2={2}
#3={3,5,9}
#4={6,7,11}
#5={10}

// Induced graph on cells.
#0:.
#1:->#0.
#2:.
#3:->#2.
#4:->#0,#2.
#5:->#1,#3,#4.

// Individual cells.
// cell #0:
0[0]: {}

// cell #1:
0[1]: {2} --> 1
1[4]: {1} --> 0,2
2[8]: {2} --> 1

// cell #2:
0[2]: {}

// cell #3:
0[3]: {2} --> 1
1[5]: {1} --> 0,2
2[9]: {2} --> 1

// cell #4:
0[6]: {2} --> 1
1[7]: {1} --> 0,2
2[11]: {2} --> 1

// cell #5:
0[10]: {1,2}
'

begin_case "the split form of B2: files written and read back give the same W-graph and cells"
stdin_is <<'END'
blockwrite
B2 sc s
2
2
b
klwrite
m
p
wgraph

wcells

extract-graph
b
m
p

extract-cells
b
m
p

END
expect_stdout <<END
${BANNER}empty: Lie type: ${B2_FORMS}File name for block output: Binary file written.

block: File name for matrix output: File name for polynomial output: Writing matrix entries... Done.
Writing polynomial coefficients... Done.
block: ${OUT}${B2_WGRAPH}
block: ${OUT}${B2_WCELLS}
block: ${FILES}${OUT}${STATS}
${B2_WGRAPH}
block: ${FILES}${OUT}${STATS}
${B2_WCELLS}
block: qq
END
end_case

begin_case "files written in one run are read in the empty mode of the next one"
stdin_is <<'END'
extract-graph

b
m
p

END
# the files come from a block mode run in this directory
(cd "$CASE_DIR/run" && printf 'blockwrite\nB2 sc s\n2\n2\nb\nklwrite\nm\np\n' |
  "$BINARY" > /dev/null 2>&1)
expect_stdout <<END
${BANNER}empty: Give input file for block information (? to abandon): Failure opening file, try again.
${FILES}${OUT}${STATS}
${B2_WGRAPH}
empty: qq
END
end_case

begin_case "empty file names write nothing; klwrite still computes"
stdin_is <<'END'
blockwrite
A1 sc s
1
1

klwrite


kllist

END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}File name for block output: No file written.
block: File name for matrix output: File name for polynomial output: block: ${OUT}1
block: qq
END
end_case

begin_case "klwrite refuses a polynomial file that is the matrix file"
stdin_is <<'END'
klwrite
A1 sc s
1
1
m
./m
p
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

begin_case "extract-cells refuses an output file that is one of its input files; ? abandons"
stdin_is <<'END'
blockwrite
A1 sc s
1
1
b
klwrite
m
p
extract-cells
b
m
p
p
./b

extract-graph
b
?
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}File name for block output: Binary file written.

block: File name for matrix output: File name for polynomial output: Writing matrix entries... Done.
Writing polynomial coefficients... Done.
block: ${FILES}${OUT}${OUT}${OUT}All edges found are simple.
Total number of (directed) edges in graph is 2.
${SL2_WCELLS}
block: Give input file for block information (? to abandon): Give input file for matrix information (? to abandon): block: qq
END
expect_stderr <<'END'
The output file must differ from the input files, try again.
The output file must differ from the input files, try again.
aborted
END
end_case

begin_case "files that cannot be written completely are reported, not announced as written"
stdin_is <<'END'
blockwrite
A1 sc s
1
1
/dev/full
klwrite
/dev/full
p
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}File name for block output: block: File name for matrix output: File name for polynomial output: Writing matrix entries... 
Writing polynomial coefficients... Done.
block: qq
END
expect_stderr <<'END'
error: the block file could not be written completely
error: the matrix file could not be written completely
END
end_case

begin_case "a truncated block file is refused with its name and the reader's message" without_messages
printf '\001\000\000\000\001' > "$CASE_DIR/run/b"
printf '' > "$CASE_DIR/run/m"
printf '' > "$CASE_DIR/run/p"
stdin_is <<'END'
extract-graph
b
m
p

END
printf '%s' "${BANNER}empty: ${FILES}${OUT}empty: qq
" | expect_stdout
expect_stderr <<'END'
error: the file b given for block information: Premature end of file
END
expect_status 1
end_case

begin_case "a matrix file cut short is refused with its name and the reader's message" without_messages
stdin_is <<'END'
extract-graph
b
m
p

END
(cd "$CASE_DIR/run" && printf 'blockwrite\nA1 sc s\n1\n1\nb\nklwrite\nm\np\n' |
  "$BINARY" > /dev/null 2>&1 && head -c 10 m > m2 && mv m2 m)
printf '%s' "${BANNER}empty: ${FILES}${OUT}empty: qq
" | expect_stdout
expect_stderr <<'END'
error: the file m given for matrix information: Premature end of file
END
expect_status 1
end_case

# The KLV polynomials of the complex group D6 fit in the address space
# allowed here, the full Bruhat order of its 23040 elements (66 MB) does not.
# Address sanitizers reserve far more than that, so the case is skipped for
# such builds.
if ! sanitizer_build; then
  begin_case "primkl beyond the memory for the full Bruhat order: memory overflow, block mode intact" without_messages
  stdin_is <<'END'
primkl
D6.D6 sc C
primitive
kllist
list
END
  expect_stdout <<END
${BANNER}empty: Lie type: there is a unique real form: so(12,C)
there is a unique dual real form choice: so(12,C)
${OUT}block: ${OUT}block: qq
END
  expect_stderr <<'END'
error: memory overflow
END
  end_limited_case -v 50000
fi

finish
