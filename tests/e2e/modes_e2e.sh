#!/usr/bin/env bash
# The main and real modes: entering and leaving them, their dialogues and
# refusals, the structure commands, the KGB and Bruhat order listings, the
# real group reports and the numbers they must show for known groups.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

begin_case "kgb typed at empty lists the KGB set of SL(2,R), kgborder its order"
stdin_is <<'END'
kgb
A1 sc s
1

kgborder

END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}kgbsize: 3
${OUT}0:  0  0  [n]   1    2  e
1:  0  0  [n]   0    2  e
2:  1  1  [r]   2    *  1
real: kgbsize: 3
${OUT}0:
1: 
2: 0,1
Number of comparable pairs = 5
real: qq
END
end_case

begin_case "the real Weyl group of the split Cartan of SL(2,R) and the Cartan order"
stdin_is <<'END'
realweyl
A1 sc s
1
1

corder
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}choose Cartan class (one of 0,1): ${OUT}
real weyl group is W^C.((A.W_ic) x W^R), where:
W^C is trivial
A is trivial
W_ic is trivial
W^R is a Weyl group of type A1

generators for W^R:
1
real: Hasse diagram of Cartan class ordering:
0:
1: 0
real: qq
END
end_case

# Numbers of real forms, and their names, of simple and complex groups.
while IFS='|' read -r line forms; do
  begin_case "showrealforms for $line"
  printf 'showrealforms\n%s\n' "$line" | stdin_is
  printf '%sempty: Lie type: (weak) real forms are:\n%bmain: qq\n' "$BANNER" "$forms" | expect_stdout
  end_case
done <<'END'
A1 sc s|0: su(2)\n1: sl(2,R)\n
A2 sc c|0: su(3)\n1: su(2,1)\n
A2 sc s|0: sl(3,R)\n
B2 sc s|0: so(5)\n1: so(4,1)\n2: so(3,2)\n
G2 sc s|0: g2\n1: g2(R)\n
F4 sc s|0: f4\n1: f4(so(9))\n2: f4(R)\n
E6 ad c|0: e6\n1: e6(so(10).u(1))\n2: e6(su(6).su(2))\n
E7 sc s|0: e7\n1: e7(e6.u(1))\n2: e7(so(12).su(2))\n3: e7(R)\n
E8 sc s|0: e8\n1: e8(e7.su(2))\n2: e8(R)\n
A2.A2 ad C|0: sl(3,C)\n
END

# KGB sizes: the size line comes before the output file question, so "?"
# there still shows it.
begin_case "kgbsize of SU(2,1), SU(2,2), a compact form and SL(2,C)"
stdin_is <<'END'
kgb
A2 sc c
1
?
type
A3 sc c
realform
2
kgb
?
realform
0
kgb
?
type
A1.A1 sc C
kgb
?
END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: su(3)
1: su(2,1)
enter your choice: kgbsize: 6
${OUT}real: Lie type: main: (weak) real forms are:
0: su(4)
1: su(3,1)
2: su(2,2)
enter your choice: real: kgbsize: 21
${OUT}real: (weak) real forms are:
0: su(4)
1: su(3,1)
2: su(2,2)
enter your choice: real: kgbsize: 1
${OUT}real: Lie type: main: there is a unique real form: sl(2,C)
kgbsize: 2
${OUT}real: qq
END
expect_stderr <<'END'
aborted
aborted
aborted
aborted
END
end_case

begin_case "components of SL(2,R) and of the adjoint split A1"
stdin_is <<'END'
components
A1 sc s
1
type
A1 ad s
components
1
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}real group is connected
real: Lie type: main: ${SL2_FORMS}component group is (Z/2)^1
real: qq
END
end_case

begin_case "type in the real mode: abandoned keeps both, answered returns to main"
stdin_is <<'END'
realform
A1 sc s
1
type
?
components
type
A2 sc s
showrealforms
realform
components
q
q
q
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}real: Lie type: real: real group is connected
real: Lie type: main: (weak) real forms are:
0: sl(3,R)
main: there is a unique real form: sl(3,R)
real: real group is connected
real: main: empty: empty: qq
END
help_file q.help > "$CASE_DIR/q_help"
{ echo "complex group and real form not changed"; cat "$CASE_DIR/q_help"; } | expect_stderr
end_case

begin_case "main mode entry and type abandoned, q releases the group"
stdin_is <<'END'
cmatrix
?
type
G2 sc s
cmatrix
type
?
cmatrix
q
simpleroots
A1 sc s
END
expect_stdout <<END
${BANNER}empty: Lie type: empty: Lie type: main:    2  -1
  -3   2
main: Lie type: main:    2  -1
  -3   2
main: empty: Lie type: [2]

main: qq
END
expect_stderr <<'END'
complex group not set
complex group not changed
END
end_case

begin_case "realform abandoned in the real mode, real form refused at entry"
stdin_is <<'END'
realform
B2 sc s
2
realform
?
components
q
components
?
END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: so(5)
1: so(4,1)
2: so(3,2)
enter your choice: real: (weak) real forms are:
0: so(5)
1: so(4,1)
2: so(3,2)
enter your choice: real: real group is connected
real: main: (weak) real forms are:
0: so(5)
1: so(4,1)
2: so(3,2)
enter your choice: main: qq
END
expect_stderr <<'END'
real form not changed
no real form set
END
end_case

begin_case "gradings of a compact form name the only Cartan class"
stdin_is <<'END'
gradings
A2 sc c
0

END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: su(3)
1: su(2,1)
enter your choice: the unique conjugacy class of Cartan subgroups is #0.
${OUT}
cartan matrix of imaginary root system is:
   2  -1
  -1   2
real form #1: [11,01,10]
real form #0: [00]

real: qq
END
end_case

begin_case "roots, coroots and their simple and positive parts; a torus has none"
stdin_is <<'END'
roots
A1 sc s

coroots

simplecoroots
posroots

type
T1 sc s
roots

simpleroots
END
expect_stdout <<END
${BANNER}empty: Lie type: ${OUT}[-2]
[2]

main: ${OUT}[-1]
[1]

main: [1]

main: ${OUT}[2]

main: Lie type: main: ${OUT}
main: 
main: qq
END
end_case

begin_case "dual real forms, block sizes, Cartan matrix and coroots of Spin(5)"
stdin_is <<'END'
showdualforms
B2 sc s
blocksizes
cmatrix
simplecoroots
poscoroots

showrealforms
END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) dual real forms are:
0: sp(2)
1: sp(1,1)
2: sp(4,R)
main:    0   0   1
   0   0   4
   1   5  12
main:    2  -2
  -1   2
main: [1,0]
[0,1]

main: ${OUT}[1,0]
[0,1]
[2,1]
[1,1]

main: (weak) real forms are:
0: so(5)
1: so(4,1)
2: so(3,2)
main: qq
END
end_case

begin_case "dualkgb lists the KGB set of the split dual form of SL(2)"
stdin_is <<'END'
dualkgb
A1 sc s
1

END
expect_stdout <<END
${BANNER}empty: Lie type: possible (weak) dual real forms are:
0: su(2)
1: sl(2,R)
enter your choice: dual kgbsize: 2
${OUT}0:  0  0  [n]   0    1  e
1:  1  1  [r]   1    *  1
main: qq
END
end_case

begin_case "dualkgb with a single dual real form asks nothing: the dual of PGL(3,R)"
stdin_is <<'END'
dualkgb
A2 sc c

END
expect_stdout <<END
${BANNER}empty: Lie type: there is a unique dual real form choice: sl(3,R)
dual kgbsize: 4
${OUT}0:  0  0  [C,C]   2  1    *  *  e
1:  1  0  [n,C]   1  0    3  *  2,1
2:  1  0  [C,n]   0  2    *  3  1,2
3:  2  1  [r,r]   3  3    *  *  1,2,1
main: qq
END
end_case

begin_case "help in the real mode skips the introduction; q returns to the real form"
stdin_is <<'END'
realform
A1 sc s
1
help
q
components
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}real: help: real: real group is connected
real: qq
END
expect_stderr <<'END'
enter "?" for a list of available commands; "q" to exit help mode
entering a command name will print an explanatory message
END
end_case

begin_case "kgb from one line at empty: compact E8 has one element"
stdin_is <<'END'
kgb
E8 sc s
0

END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: e8
1: e8(e7.su(2))
2: e8(R)
enter your choice: kgbsize: 1
${OUT}0:  0  0  [c,c,c,c,c,c,c,c]   0  0  0  0  0  0  0  0    *  *  *  *  *  *  *  *  e
real: qq
END
end_case

begin_case "cartan on the split form of SL(2) lists both Cartan classes"
stdin_is <<'END'
cartan
A1 sc s
1

END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${OUT}
Cartan #0:
split: 0; compact: 1; complex: 0
canonical twisted involution: e
twisted involution orbit size: 1; fiber size: 2; strong inv: 2
imaginary root system: A1
real root system is empty
complex factor is empty
real form #1: [0] (1)
real form #0: [1] (1)


Cartan #1:
split: 1; compact: 0; complex: 0
canonical twisted involution: 1
twisted involution orbit size: 1; fiber size: 1; strong inv: 1
imaginary root system is empty
real root system: A1
complex factor is empty
real form #1: [0] (1)

real: qq
END
end_case

begin_case "strongreal with two square classes; dual real form abandoned"
stdin_is <<'END'
strongreal
A1 sc s
1
0

dualkgb
?
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}choose Cartan class (one of 0,1): ${OUT}
there are 2 real form classes:

class #0:
real form #1: [0,1] (2)

class #1:
real form #0: [0] (1)
real form #0: [1] (1)

real: possible (weak) dual real forms are:
0: su(2)
1: sl(2,R)
enter your choice: real: qq
END
expect_stderr <<'END'
aborted
END
end_case

finish
