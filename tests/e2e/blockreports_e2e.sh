#!/usr/bin/env bash
# The block-mode reports of SL(2,R) with each of its two dual real forms:
# the partial KGB sets of the common Cartan classes, the small and dual
# blocks, the two other block formats, the block stabilizer question, and the
# special command at each of the four chained prompts.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

# With the compact dual form su(2) the only common Cartan class is the split
# one (class 1; class 0 on the dual side): one KGB element of length 1 on
# each side, and a block of one element whose root is real nonparity, so
# that it is no descent and the unitary listing is empty.
begin_case "SL(2,R) with the compact dual form: partial KGB sets and blocks of one element"
stdin_is <<'END'
smallkgb
A1 sc s
1
0

smalldualkgb

smallblock

block

dualblock

smalldualblock

blockd

blocku

blockstabilizer
?
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}relevant Cartan classes: {1}
partial kgb size: 1
${OUT}0:  1  1  [r]   0    *  1
block: relevant Cartan classes for dual group: {0}
partial kgb size: 1
${OUT}0:  0  0  [c]   0    *  e
block: ${OUT}0(0,0):  1  1  [rn]  0   (*,*)   1
block: ${OUT}0(2,0):  1  1  [rn]  0   (*,*)   1
block: ${OUT}0(0,2):  0  0  [ic]  0   (*,*)   e
block: ${OUT}0(0,0):  0  0  [ic]  0   (*,*)   e
block: ${OUT}0(2,0):  1  1  [rn]  0   (*,*)   1^
block: ${OUT}block: the unique conjugacy class of Cartan subgroups is #1.
${OUT}block: qq
END
expect_stderr <<'END'
aborted
END
end_case

# With the split dual form every Cartan class is common, so the partial KGB
# sets and the small blocks are the whole ones. The two elements of the
# compact Cartan have the identity as involution: "e" in the plain block
# listing, an empty reduction word in the two others, and in the unitary
# listing they are printed (empty support) with every root masked.
begin_case "SL(2,R) with the split dual form: every Cartan class is common"
stdin_is <<'END'
smallkgb
A1 sc s
1
1

smalldualkgb

smallblock

dualblock

smalldualblock

blockd

blocku

blockstabilizer
2
?
END
expect_stdout <<END
${BANNER}empty: Lie type: ${SL2_FORMS}${SL2_DUALS}relevant Cartan classes: {0,1}
partial kgb size: 3
${OUT}0:  0  0  [n]   1    2  e
1:  0  0  [n]   0    2  e
2:  1  1  [r]   2    *  1
block: relevant Cartan classes for dual group: {0,1}
partial kgb size: 2
${OUT}0:  0  0  [n]   0    1  e
1:  1  1  [r]   1    *  1
block: ${OUT}0(0,1):  0  0  [i1]  1   (2,*)   e
1(1,1):  0  0  [i1]  0   (2,*)   e
2(2,0):  1  1  [r1]  2   (0,1)   1
block: ${OUT}0(0,2):  0  0  [i2]  0   (1,2)   e
1(1,0):  1  1  [r2]  2   (0,*)   1
2(1,1):  1  1  [r2]  1   (0,*)   1
block: ${OUT}0(0,2):  0  0  [i2]  0   (1,2)   e
1(1,0):  1  1  [r2]  2   (0,*)   1
2(1,1):  1  1  [r2]  1   (0,*)   1
block: ${OUT}0(0,1):  0  0  [i1]  1   (2,*)   
1(1,1):  0  0  [i1]  0   (2,*)   
2(2,0):  1  1  [r1]  2   (0,1)   1^
block: ${OUT}0(0,1):  0  0  [i1]  [* ]  
1(1,1):  0  0  [i1]  [* ]  
2(2,0):  1  1  [r1]  [r1]  1^
block: choose Cartan class (one of 0,1): sorry, value must be one of 0,1
try again (? to abort): block: qq
END
expect_stderr <<'END'
aborted
END
end_case

# SU(2,2) with the dual form sl(2,H): a block of three elements in a chain
# whose bottom and top have the zero polynomial, so one comparable pair is
# counted as a zero polynomial, in the singular.
begin_case "SU(2,2) with sl(2,H): one zero polynomial among six comparable pairs"
stdin_is <<'END'
klbasis
A3 sc c
2
0

blockorder

END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: su(4)
1: su(3,1)
2: su(2,2)
enter your choice: possible (weak) dual real forms are:
0: sl(2,H)
1: sl(4,R)
enter your choice: ${OUT}Full list of non-zero Kazhdan-Lusztig-Vogan polynomials:

0: 0: 1

1: 0: 1
   1: 1

2: 1: 1
   2: 1

5 nonzero polynomials, and 1 zero polynomial,
 at 6 Bruhat-comparable pairs.
block: block size: 3
${OUT}0:
1: 0
2: 1
Number of comparable pairs = 6
block: qq
END
end_case

# The big block of SO(3,2) (twelve elements, numbers in width 2): a
# comparable primitive pair with the zero polynomial prints "0" and is the
# one null pair, in the singular.
begin_case "SO(3,2) primitive pairs: numbers in width 2, one null polynomial"
stdin_is <<'END'
primkl
B2 sc s
2
2

END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: so(5)
1: so(4,1)
2: so(3,2)
enter your choice: possible (weak) dual real forms are:
0: sp(2)
1: sp(1,1)
2: sp(4,R)
enter your choice: ${OUT}Kazhdan-Lusztig-Vogan polynomials for primitive pairs:

 0:  0: 1

 1:  1: 1

 2:  2: 1

 3:  3: 1

 4:  4: 1

 5:  5: 1

 6:  6: 1

 7:  4: 1
     5: 1
     7: 1

 8:  1: 1
     6: 1
     8: 1

 9:  3: 1
     6: 1
     9: 1

10:  7: 1
    10: 1

11:  1: q
     3: q
     6: 0
     7: 1
    11: 1

23 Bruhat-comparable primitive pairs, of which 1 has null polynomial,
 and 6 incomparable primitive pairs
block: qq
END
end_case

begin_case "special at each of the four chained prompts" without_messages
stdin_is <<'END'
special
type
A1 sc s
special
realform
1
special
kllist
1

special
END
expect_stdout <<END
${BANNER}empty: not defined for now
empty: Lie type: main: not defined for now
main: ${SL2_FORMS}real: not defined for now
real: ${SL2_DUALS}${OUT}1
block: not defined for now
block: qq
END
end_case

finish
