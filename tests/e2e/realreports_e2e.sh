#!/usr/bin/env bash
# The real mode's reports and the KGB and block listings on screen: strong
# real forms with several square classes, real Weyl groups whose generator
# lists follow one another, Cartan orders that skip classes outside the
# real form, two-digit KGB columns, and a torus, whose listings have no
# root columns and whose reports are all trivial.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

B2_FORMS='(weak) real forms are:
0: so(5)
1: so(4,1)
2: so(3,2)
enter your choice: '
B2_CLASSES='choose Cartan class (one of 0,1,2,3): '

begin_case "strong real forms of Spin(3,2) at the compact Cartan: two square classes"
stdin_is <<'END'
strongreal
B2 sc s
2
0

strongreal
3

END
expect_stdout <<END
${BANNER}empty: Lie type: ${B2_FORMS}${B2_CLASSES}${OUT}
there are 2 real form classes:

class #0:
real form #2: [0,1,2,3] (4)

class #1:
real form #1: [0,2] (2)
real form #0: [1] (1)
real form #0: [3] (1)

real: ${B2_CLASSES}${OUT}
real form #2: [0] (1)
real: qq
END
end_case

begin_case "real Weyl groups of Spin(3,2): generator lists follow each other"
stdin_is <<'END'
realweyl
B2 sc s
2
2

realweyl
3

END
expect_stdout <<END
${BANNER}empty: Lie type: ${B2_FORMS}${B2_CLASSES}${OUT}
real weyl group is W^C.((A.W_ic) x W^R), where:
W^C is trivial
A is an elementary abelian 2-group of rank 1
W_ic is trivial
W^R is a Weyl group of type A1

generators for A
2
generators for W^R:
1,2,1
real: ${B2_CLASSES}${OUT}
real weyl group is W^C.((A.W_ic) x W^R), where:
W^C is trivial
A is trivial
W_ic is trivial
W^R is a Weyl group of type C2

generators for W^R:
1
2
real: qq
END
end_case

begin_case "the Cartan order lists only classes below the most split one that cover"
stdin_is <<'END'
corder
F4 sc s
1
realform
2
corder
realform
0
corder
END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: f4
1: f4(so(9))
2: f4(R)
enter your choice: Hasse diagram of Cartan class ordering:
0:
2: 0
real: (weak) real forms are:
0: f4
1: f4(so(9))
2: f4(R)
enter your choice: real: Hasse diagram of Cartan class ordering:
0:
1: 0
2: 0
3: 2,1
4: 2,1
5: 4,3
6: 4,3
7: 6,5
real: (weak) real forms are:
0: f4
1: f4(so(9))
2: f4(R)
enter your choice: real: Hasse diagram of Cartan class ordering:
0:
real: qq
END
end_case

begin_case "KGB set and Bruhat order of Sp(4,R): eleven elements, two-digit columns"
stdin_is <<'END'
kgb
C2 sc s
2

kgborder

END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: sp(2)
1: sp(1,1)
2: sp(4,R)
enter your choice: kgbsize: 11
${OUT} 0:  0  0  [n,n]    1   2     4   5  e
 1:  0  0  [n,n]    0   3     4   6  e
 2:  0  0  [c,n]    2   0     *   5  e
 3:  0  0  [c,n]    3   1     *   6  e
 4:  1  1  [r,C]    4   9     *   *  1
 5:  1  2  [C,r]    7   5     *   *  2
 6:  1  2  [C,r]    8   6     *   *  2
 7:  2  2  [C,n]    5   8     *  10  1,2,1
 8:  2  2  [C,n]    6   7     *  10  1,2,1
 9:  2  1  [n,C]    9   4    10   *  2,1,2
10:  3  3  [r,r]   10  10     *   *  2,1,2,1
real: kgbsize: 11
${OUT}0:
1: 
2: 
3: 
4: 0,1
5: 0,2
6: 1,3
7: 4,5
8: 4,6
9: 4,5,6
10: 7,8,9
Number of comparable pairs = 44
real: qq
END
end_case

begin_case "the block of Sp(4,R) and the split dual form: listings and order"
stdin_is <<'END'
block
C2 sc s
2
2

blocku

blockorder

END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: sp(2)
1: sp(1,1)
2: sp(4,R)
enter your choice: possible (weak) dual real forms are:
0: so(5)
1: so(4,1)
2: so(3,2)
enter your choice: ${OUT} 0( 0,6):  0  0  [i1,i1]   1   2   ( 4, *)  ( 5, *)   e
 1( 1,6):  0  0  [i1,i1]   0   3   ( 4, *)  ( 6, *)   e
 2( 2,6):  0  0  [ic,i1]   2   0   ( *, *)  ( 5, *)   e
 3( 3,6):  0  0  [ic,i1]   3   1   ( *, *)  ( 6, *)   e
 4( 4,5):  1  1  [r1,C+]   4   9   ( 0, 1)  ( *, *)   1
 5( 5,4):  1  2  [C+,r1]   7   5   ( *, *)  ( 0, 2)   2
 6( 6,4):  1  2  [C+,r1]   8   6   ( *, *)  ( 1, 3)   2
 7( 7,3):  2  2  [C-,i1]   5   8   ( *, *)  (10, *)   1,2,1
 8( 8,3):  2  2  [C-,i1]   6   7   ( *, *)  (10, *)   1,2,1
 9( 9,2):  2  1  [i2,C-]   9   4   (10,11)  ( *, *)   2,1,2
10(10,0):  3  3  [r2,r1]  11  10   ( 9, *)  ( 7, 8)   2,1,2,1
11(10,1):  3  3  [r2,rn]  10  11   ( 9, *)  ( *, *)   2,1,2,1
block: ${OUT} 0( 0,6):  0  0  [i1,i1]  [* ,* ]  
 1( 1,6):  0  0  [i1,i1]  [* ,* ]  
 2( 2,6):  0  0  [ic,i1]  [* ,* ]  
 3( 3,6):  0  0  [ic,i1]  [* ,* ]  
 4( 4,5):  1  1  [r1,C+]  [r1,* ]  1^
 5( 5,4):  1  2  [C+,r1]  [* ,r1]  2^
 6( 6,4):  1  2  [C+,r1]  [* ,r1]  2^
10(10,0):  3  3  [r2,r1]  [r2,r1]  2^1x2^
block: block size: 12
${OUT}0:
1: 
2: 
3: 
4: 0,1
5: 0,2
6: 1,3
7: 4,5
8: 4,6
9: 4,5,6
10: 7,8,9
11: 9
Number of comparable pairs = 53
block: qq
END
end_case

# A torus has no roots: no status letters, no cross or Cayley columns, and
# every piece of the real Weyl group is trivial, with no generator lists.
begin_case "a torus: listings without root columns, trivial reports"
stdin_is <<'END'
block
T1 sc s

blockd

blocku

kgb

kgborder

realweyl

strongreal

corder
END
expect_stdout <<END
${BANNER}empty: Lie type: there is a unique real form: gl(1,R)
there is a unique dual real form choice: u(1)
${OUT}0(0,0):  0  0  []    e
block: ${OUT}0(0,0):  0  0  []    
block: ${OUT}0(0,0):  0  0  []  []  
block: kgbsize: 1
${OUT}0:  0  0  []     e
block: kgbsize: 1
${OUT}0:
Number of comparable pairs = 1
block: the unique conjugacy class of Cartan subgroups is #0.
${OUT}
real weyl group is W^C.((A.W_ic) x W^R), where:
W^C is trivial
A is trivial
W_ic is trivial
W^R is trivial

block: the unique conjugacy class of Cartan subgroups is #0.
${OUT}
real form #0: [0] (1)
block: Hasse diagram of Cartan class ordering:
0:
block: qq
END
end_case

finish
