#!/usr/bin/env bash
# The K-type and KGB test commands of the real mode on SL(2,R), SU(2,1),
# SL(3,R) and SU(2). On SL(2,R) (K-types n in units of the fundamental
# weight, alpha = 2): the even principal series at rho has every even
# K-type once, the discrete series at rho the K-types 2, 4, ... (or -2,
# -4, ...); so the trivial K-type is PS - DS+ - DS-, and the odd principal
# series at 2rho is the sum of the two limits of discrete series.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

SL2="empty: Lie type: ${SL2_FORMS}"
SU21='empty: Lie type: (weak) real forms are:
0: su(3)
1: su(2,1)
enter your choice: '
ASK='Choose KGB element: 2rho = [ 2 ]
Give lambda-rho: '
ASK2='Choose KGB element: 2rho = [ 2, 2 ]
Give lambda-rho: '

begin_case "trivial on SL(2,R): the trivial K-type is PS - DS+ - DS-"
stdin_is <<'END'
trivial
A1 sc s
1
END
expect_stdout <<END
${BANNER}${SL2} + [ 2 ]@(0)#1 - [ 2 ]@(0)#0 - [ 2 ]@(1)#0
real: qq
END
end_case

begin_case "test on SL(2,R): a refused KGB number, the odd principal series, a discrete series"
stdin_is <<'END'
test
A1 sc s
1
3
2
1
test
0
0
END
expect_stdout <<END
${BANNER}${SL2}Choose KGB element: sorry, value must be between 0 and 2
try again (? to abort): 2rho = [ 2 ]
Give lambda-rho: Weight (1/2)[ 4 ] converted to (1/2)[ 4 ]
Height is 0
Standard normal final limit representations:
R0: [ 0 ]@(0)#0 [0]
R1: [ 0 ]@(1)#0 [0]
Standardized expression for [ 4 ]@(0)#1:
 + R0 + R1
real: ${ASK}Weight (1/2)[ 2 ] converted to (1/2)[ 2 ]
Height is 2
Standard normal final limit representations:
R0: [ 2 ]@(0)#0 [2]
Standardized expression for [ 2 ]@(0)#0:
 + R0
real: qq
END
end_case

begin_case "Ktypemat and branch on SL(2,R): even K-types once in PS, one sign in DS"
stdin_is <<'END'
Ktypemat
A1 sc s
1
2
0
6

branch
0
0
8

END
expect_stdout <<END
${BANNER}${SL2}${ASK}Height of representation [ 2 ]@(0)#1 is 0.
Give height bound: ${OUT}Initial formula: mu([ 2 ]@(0)#1) =
 + [ 2 ]@(0)#1 - [ 2 ]@(0)#0 - [ 2 ]@(1)#0
Ordering of representations/K-types:
[ 2 ]@(0)#1, height 0
[ 2 ]@(0)#0, height 2
[ 2 ]@(1)#0, height 2
[ 6 ]@(0)#0, height 6
[ 6 ]@(1)#0, height 6
Matrix of K-type multiplicites:
  1  0  0  0  0
  1  1  0  0  0
  1  0  1  0  0
  1  1  0  1  0
  1  0  1  0  1
real: ${ASK}Height of representation [ 2 ]@(0)#0 is 2.
Give height bound: ${OUT} + [ 2 ]@(0)#0 + [ 6 ]@(0)#0
real: qq
END
end_case

begin_case "not standard, not final, and the sub-KGB set of the principal series"
stdin_is <<'END'
Ktypemat
A1 sc s
1
0
-2
Ktypeform
2
1
sub_KGB
2
0
END
expect_stdout <<END
${BANNER}${SL2}${ASK}Representation [-2 ]@(0)#0 is not standard, as witnessed by coroot [1].
real: ${ASK}Representation [ 4 ]@(0)#1 is not final, as witnessed by coroot [1].
real: ${ASK}Conjugating word [e]
Base grading: [1].
0:  0  [n]   1    2  (0) 0  e
1:  0  [n]   0    2  (1) 0  e
2:  1  [r]   2    *  (0) 1  1
real: qq
END
end_case

begin_case "SU(2,1): a non-canonical involution, examine, and abandoned questions"
stdin_is <<'END'
test
A2 sc c
1
3
0 0
examine
test
0
?
Ktypemat
0
1
END
expect_stdout <<END
${BANNER}${SU21}${ASK2}Weight (1/2)[ 2, 2 ] converted to (1/2)[ 2, 8 ] at involution 1,2,1
Height is 6
Standard normal final limit representations:
R0: [ 2, 8 ]@(0,0)#1 [6]
Standardized expression for [ 2, 8 ]@(0,0)#1:
 + R0
real: kgb and KGB agree
real: ${ASK2}real: ${ASK2}real: qq
END
expect_stderr <<'END'
aborted
aborted
END
end_case

begin_case "mod_lattice: even multiples, multiples without and, weights unchanged"
stdin_is <<'END'
mod_lattice
A2 sc s
x
1
mod_lattice
0
END
expect_stdout <<END
${BANNER}empty: Lie type: there is a unique real form: sl(3,R)
choose Cartan class (one of 0,1): sorry, value must be one of 0,1
try again (? to abort): At Cartan class 1 weights are modulo even multiples of [1,0], [0,1].
real: choose Cartan class (one of 0,1): At Cartan class 0 weights are modulo multiples of [1,-1].
real: qq
END
end_case

begin_case "mod_lattice on SU(2): the compact Cartan class leaves weights unchanged"
stdin_is <<'END'
mod_lattice
A1 sc s
0
END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: su(2)
1: sl(2,R)
enter your choice: the unique conjugacy class of Cartan subgroups is #0.
At Cartan class 0 weights are used unchanged.
real: qq
END
end_case

begin_case "KGB on SL(2,R): torus parts and the canonical involution marks"
stdin_is <<'END'
KGB
A1 sc s
1

END
expect_stdout <<END
${BANNER}${SL2}${OUT}Base grading: [1].
0:  0  [n]   1    2  (0)#0  e
1:  0  [n]   0    2  (1)#0  e
2:  1  [r]   2    *  (0)#1  1
real: qq
END
end_case

# lambda - rho = (1,0) is the doubled weight (2,0) + 2rho = (4,2); the
# largest element carries the canonical involution of its class.
begin_case "test on SU(2,1): a weight of a rank 2 lattice at a canonical involution"
stdin_is <<'END'
test
A2 sc c
1
5
1 0
END
expect_stdout <<END
${BANNER}${SU21}${ASK2}Weight (1/2)[ 4, 2 ] converted to (1/2)[ 2, 0 ]
Height is 2
Standard normal final limit representations:
R0: [ 2, 0 ]@(0,0)#1 [2]
Standardized expression for [ 2, 0 ]@(0,0)#1:
 + R0
real: qq
END
end_case

# The trivial representation is the alternating sum, over all KGB elements,
# of the modules at rho: on SU(2,1) the limit at weight 0 (whose lowest
# K-type is trivial), two principal series and three discrete series; on
# SL(2,C) the two standard modules.
begin_case "trivial on SU(2,1) and on the complex group SL(2,C)"
stdin_is <<'END'
realform
A2 sc c
1
trivial
type
A1.A1 sc C
trivial
END
expect_stdout <<END
${BANNER}${SU21}real:  + [ 0, 0 ]@(0,0)#0 - [ 2, 8 ]@(0,0)#1 - [ 2,-4 ]@(0,0)#1 + [ 2, 2 ]@(0,0)#0 
 + [ 2, 2 ]@(1,0)#0 + [ 2, 2 ]@(0,1)#0
real: Lie type: main: there is a unique real form: sl(2,C)
 + [ 2,-2 ]@(0,0)#0 - [ 2, 2 ]@(0,0)#0
real: qq
END
end_case

# At KGB element 0 (compact Cartan) the height of lambda - rho = (m,0) is
# the sum of |2m+2|, |2| and |2m+4|, i.e. 4m+8: 4000000008 for m = 10^9,
# beyond 32 bits; such a weight is refused, m = 10^5 gives 400008.
begin_case "large weights: refused beyond 100000 with the session going on, exact at 100000"
stdin_is <<'END'
test
A2 sc c
1
0
1000000000 0
Ktypeform
0
0 -100001
test
0
100000 0
END
expect_stdout <<END
${BANNER}${SU21}${ASK2}sorry, the entries of lambda-rho must lie between -100000 and 100000
real: ${ASK2}sorry, the entries of lambda-rho must lie between -100000 and 100000
real: ${ASK2}Weight (1/2)[200002, 2 ] converted to (1/2)[200002, 2 ]
Height is 400008
Standard normal final limit representations:
R0: [200002, 2 ]@(0,0)#0 [400008]
Standardized expression for [200002, 2 ]@(0,0)#0:
 + R0
real: qq
END
expect_stderr <<'END'
aborted
aborted
END
end_case

# Ktypemat with entries of three digits: the 205 x 205 matrix of the
# principal series of SL(3,R) up to height 820. Every field is four wide
# (the widest entry, 103, plus one blank); the first row is the unit row.
CASES=$((CASES + 1))
KTM_DIR=$(mktemp -d)
printf 'type\nA2 sc s\nKtypemat\n2\n0 0\n820\n\nqq\n' |
  (cd "$KTM_DIR" && "$BINARY" 2>/dev/null) |
  sed -n '/^Matrix of K-type multiplicites:$/,/^real: /p' | sed '1d;$d' > "$KTM_DIR/matrix"
KTM_FIRST=$(printf '   1'; for _ in $(seq 2 205); do printf '   0'; done)
KTM_LAST=' 103 102 102 101 101 100 100  99  99  98  98  97  97  96  96  95  95  94  94  93'
if [ "$(wc -l < "$KTM_DIR/matrix")" = 205 ] &&
  [ "$(awk 'length($0) != 820' "$KTM_DIR/matrix" | wc -l)" = 0 ] &&
  [ "$(head -1 "$KTM_DIR/matrix")" = "$KTM_FIRST" ] &&
  [ "$(tail -1 "$KTM_DIR/matrix" | cut -c1-80)" = "$KTM_LAST" ] &&
  [ "$(tail -1 "$KTM_DIR/matrix" | cut -c801-)" = '   3   2   2   1   1' ]; then
  echo "ok   Ktypemat widens every column past two-digit entries"
else
  echo "FAIL Ktypemat widens every column past two-digit entries"
  head -c 400 "$KTM_DIR/matrix"
  FAILURES=$((FAILURES + 1))
fi
rm -rf "$KTM_DIR"

finish
