#!/usr/bin/env bash
# Lattices given by kernel generators: a kernel and another set of
# generators of it give the same group, however large the intermediate
# numbers of the lattice computation; a lattice beyond the program's
# integers is refused with a message.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

kernel_prompt() {
  printf '%s\n' "elements of finite order in the center of the simply connected group:" "$1" \
    "enter kernel generators, one per line" "(ad for adjoint, ? to abort):"
}

# PGL(3) times a two-dimensional torus: six K-orbits for SU(2,1), its
# (2,1)-clans, and a block without a KLV failure.
A2_REPORT="${BANNER}empty: Lie type: $(kernel_prompt Z/3.Q/Z.Q/Z)
enter inner class(es): main:   1  6
main: possible (weak) dual real forms are:
0: su(3).gl(1,R).gl(1,R)
1: su(2,1).gl(1,R).gl(1,R)
enter your choice: dual kgbsize: 6
${OUT}0:  0  0  [n,n]   1  2    4  3  e
1:  0  0  [n,c]   0  1    4  *  e
2:  0  0  [c,n]   2  0    *  3  e
3:  1  1  [C,r]   5  3    *  *  2
4:  1  1  [r,C]   4  5    *  *  1
5:  2  1  [C,C]   3  4    *  *  1,2,1
main: there is a unique real form: sl(3,R).u(1).u(1)
real: possible (weak) dual real forms are:
0: su(3).gl(1,R).gl(1,R)
1: su(2,1).gl(1,R).gl(1,R)
enter your choice: ${OUT}0(0,5):  0  0  [C+,C+]  2  1   (*,*)  (*,*)   e
1(1,4):  1  0  [i2,C-]  1  0   (3,4)  (*,*)   2,1
2(2,3):  1  0  [C-,i2]  0  2   (*,*)  (3,5)   1,2
3(3,0):  2  1  [r2,r2]  4  5   (1,*)  (2,*)   1,2,1
4(3,1):  2  1  [r2,rn]  3  4   (1,*)  (*,*)   1,2,1
5(3,2):  2  1  [rn,r2]  5  3   (*,*)  (2,*)   1,2,1
block: ${OUT}1
block: qq"

for kernel in '1/3,0/1,4/5
2/3,0/5,1/3
0/3,1/2,2/6' '1/3,0/1,0/1
0/3,1/2,0/1
0/3,0/1,1/15'; do
  begin_case "A2.T1.T1 modulo $(echo $kernel)" without_messages
  stdin_is <<END
type
A2.T1.T1
$kernel

scc
blocksizes
dualkgb
1

realform
block
1

kllist

END
  echo "$A2_REPORT" | expect_stdout
  end_case
done

# PGL(2) times C*: the lattice 2Z x 40001Z, whatever the generators.
for kernel in '1/2,1/40001' '1/2,0/1
0/2,1/40001'; do
  begin_case "A1.T1 modulo $(echo $kernel)" without_messages
  stdin_is <<END
type
A1.T1
$kernel

cs
showrealforms
rootdatum

END
  expect_stdout <<END
${BANNER}empty: Lie type: $(kernel_prompt Z/2.Q/Z)
enter inner class(es): main: (weak) real forms are:
0: su(2).gl(1,R)
1: sl(2,R).gl(1,R)
main: ${OUT}cartan matrix :
   2

root basis :
   1
   0

coroot basis :
   2
   0

radical basis :
   0
   1

coradical basis :
   0
   1

positive roots :
[1,0]

positive coroots :
[2,0]

main: qq
END
  end_case
done

# "s" inverts the whole centre, so it preserves every lattice.
for kernel in '1/1000, 1/7' '1/1000, 0/7
0/1, 1/7'; do
  begin_case "T1.A6 modulo $(echo $kernel) with the split inner class" without_messages
  stdin_is <<END
type
T1.A6
$kernel

s s
showrealforms
showdualforms
blocksizes
END
  expect_stdout <<END
${BANNER}empty: Lie type: $(kernel_prompt Q/Z.Z/7)
enter inner class(es): main: (weak) real forms are:
0: gl(1,R).sl(7,R)
main: (weak) dual real forms are:
0: u(1).su(7)
1: u(1).su(6,1)
2: u(1).su(5,2)
3: u(1).su(4,3)
main:     1   28  231  665
main: qq
END
  end_case
done

begin_case "a generator beyond the program's integers is refused" without_messages
stdin_is <<'END'
type
T1.T1
1/2147483647, 1/2147483646
1/2, 0/1

s s
rootdatum

END
expect_stdout <<END
${BANNER}empty: Lie type: $(kernel_prompt Q/Z.Q/Z)
enter inner class(es): main: ${OUT}cartan matrix :

root basis :

coroot basis :

radical basis :
   1   0
   0   1

coradical basis :
   1   0
   0   1

positive roots :

positive coroots :

main: qq
END
printf '%s\n' "sorry, that lattice is too large for the program's integers" \
  "bad input line --- ignored" | expect_stderr
end_case

# An entry is an element of the centre: a/b, (a mod b)/b and (ka)/(kb)
# give the same group, also where the text is beyond the program's
# integers.
for kernel in '1/2, 1/3' '1/2, 2147483647/3' '4294967297/2, 99999999999999999999997/3' \
  '-2147483647/2, 4294967296/12884901888' '1/2, -6442450943/3'; do
  begin_case "A1.T1 modulo $kernel" without_messages
  stdin_is <<END
type
A1.T1
$kernel

ss
simplecoroots
END
  expect_stdout <<END
${BANNER}empty: Lie type: $(kernel_prompt Z/2.Q/Z)
enter inner class(es): main: [6,-2]

main: qq
END
  expect_stderr </dev/null
  end_case
done

for kernel in '1/2,1/2,1/2,1/2,1/2,1/2,1/2,1/2,1/2,1/2' \
  '2/4,3/6,5/10,7/14,11/22,13/26,17/34,19/38,23/46,29/58'; do
  begin_case "T10 modulo $kernel" without_messages
  stdin_is <<END
type
T10
$kernel

ssssssssss
showrealforms
END
  expect_stdout <<END
${BANNER}empty: Lie type: $(kernel_prompt Q/Z.Q/Z.Q/Z.Q/Z.Q/Z.Q/Z.Q/Z.Q/Z.Q/Z.Q/Z)
enter inner class(es): main: (weak) real forms are:
0: gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R)
main: qq
END
  expect_stderr </dev/null
  end_case
done

begin_case "T8 modulo a subgroup of order 2058840" without_messages
stdin_is <<'END'
type
T8
5/7,8/9,5/19,13/24,23/28,13/19,4/5,36/43

ssssssss
showrealforms
END
expect_stdout <<END
${BANNER}empty: Lie type: $(kernel_prompt Q/Z.Q/Z.Q/Z.Q/Z.Q/Z.Q/Z.Q/Z.Q/Z)
enter inner class(es): main: (weak) real forms are:
0: gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R).gl(1,R)
main: qq
END
expect_stderr </dev/null
end_case

finish
