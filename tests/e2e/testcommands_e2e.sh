#!/usr/bin/env bash
# The root-basis listings of the main mode (roots and coroots of B2 in the
# bases of simple roots and simple coroots; a torus has no roots) and the
# test run over the semisimple types and coverings of ranks 0, 1 and 2.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

# B2 with alpha_1 long: the positive roots a1, a2, a1+a2, a1+2a2; their
# coroots keep that numbering, so the coroot of a1+a2 (2a1v+a2v, height 3)
# comes before that of a1+2a2 (a1v+a2v). Negation reverses the numbering.
begin_case "B2: roots and coroots in the simple root and coroot bases"
stdin_is <<'END'
posroots_rootbasis
B2 sc s

roots_rootbasis

poscoroots_rootbasis

coroots_rootbasis

END
expect_stdout <<END
${BANNER}empty: Lie type: ${OUT}[1,0]
[0,1]
[1,1]
[1,2]
main: ${OUT}[-1,-2]
[-1,-1]
[0,-1]
[-1,0]
[1,0]
[0,1]
[1,1]
[1,2]
main: ${OUT}[1,0]
[0,1]
[2,1]
[1,1]
main: ${OUT}[-1,-1]
[-2,-1]
[0,-1]
[-1,0]
[1,0]
[0,1]
[2,1]
[1,1]
main: qq
END
end_case

begin_case "a torus: the set listings write one newline, the others nothing"
stdin_is <<'END'
posroots_rootbasis
T1 sc s

roots_rootbasis

poscoroots_rootbasis

coroots_rootbasis

END
expect_stdout <<END
${BANNER}empty: Lie type: ${OUT}
main: ${OUT}main: ${OUT}
main: ${OUT}main: qq
END
end_case

begin_case "? at the file question of a listing: aborted, the main mode stays"
stdin_is <<'END'
roots_rootbasis
A1 sc s
?
cmatrix
END
expect_stdout <<END
${BANNER}empty: Lie type: ${OUT}main:    2
main: qq
END
expect_stderr <<'END'
aborted
END
end_case

begin_case "testrun of rank 0 writes the heading only; ? at the rank aborts"
stdin_is <<'END'
testrun
0
testrun
?
END
expect_stdout <<END
${BANNER}empty: rank: Testing agreement of kgb and KGB:
empty: rank: empty: qq
END
expect_stderr <<'END'
aborted
END
end_case

# A1: adjoint, then simply connected. A2, B2: Z/3 and Z/2, two coverings
# each; G2 one; A1.A1: the five subgroups of Z/2 x Z/2.
begin_case "testrun of ranks 1 and 2"
stdin_is <<'END'
testrun
1
testrun
2
END
expect_stdout <<END
${BANNER}empty: rank: Testing agreement of kgb and KGB:
A1
1,2.
empty: rank: Testing agreement of kgb and KGB:
A2
1,2.
B2
1,2.
G2
1.
A1.A1
1,2,3,4,5.
empty: qq
END
end_case

# One covering per subgroup of the centre: Z/4 for A3 (three), Z/2 for B3,
# C3 and A1.G2, Z/6 for A1.A2 (four), (Z/2)^2 for A1.B2 (five), (Z/2)^3 for
# A1.A1.A1 (sixteen).
begin_case "testrun of rank 3"
stdin_is <<'END'
testrun
3
END
expect_stdout <<END
${BANNER}empty: rank: Testing agreement of kgb and KGB:
A3
1,2,3.
B3
1,2.
C3
1,2.
A1.A2
1,2,3,4.
A1.B2
1,2,3,4,5.
A1.G2
1,2.
A1.A1.A1
1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16.
empty: qq
END
end_case

begin_case "the listings and testrun are reachable from the real mode"
stdin_is <<'END'
realform
A1 sc s
1
posroots_rootbasis

testrun
1
END
expect_stdout <<END
${BANNER}empty: Lie type: (weak) real forms are:
0: su(2)
1: sl(2,R)
enter your choice: real: ${OUT}[1]
real: rank: Testing agreement of kgb and KGB:
A1
1,2.
real: qq
END
end_case

finish
