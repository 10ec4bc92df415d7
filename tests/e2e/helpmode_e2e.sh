#!/usr/bin/env bash
# The help mode: entering and leaving it, help files, tags and ambiguity.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

# Every help-mode name in byte order, as the blank line lists them.
ALL_NAMES='?,KGB,Ktypeform,Ktypemat,block,blockd,blockorder,blocksizes,blockstabilizer,blocku,blockwrite,branch,cartan,cmatrix,components,corder,coroots,coroots_rootbasis,dualblock,dualkgb,dualmap,examine,extract-cells,extract-graph,gradings,help,intro,kgb,kgborder,klbasis,kllist,klwrite,mod_lattice,poscoroots,poscoroots_rootbasis,posroots,posroots_rootbasis,primkl,q,qq,realform,realweyl,rootdatum,roots,roots_rootbasis,showdualforms,showrealforms,simplecoroots,simpleroots,smallblock,smalldualblock,smalldualkgb,smallkgb,special,strongreal,sub_KGB,test,testrun,trivial,type,wcells,wgraph'

begin_case "? lists the 62 tags"
stdin_is <<'END'
help
?
END
expect_stdout <<END
${BANNER}empty: help: help: qq
END
{
  help_file intro_mess
  echo "$GREETING"
  cat <<'TAGS'

  - ? : (in help mode only) lists the available commands
  - KGB : computes KGB data (more information than the kgb command)
  - Ktypeform : computes formula for a K-type
  - Ktypemat : computes matrix relating K-types and standard modules
  - block : prints all the representations in a block
  - blockd : prints all representations in the block, alternative format
  - blockorder : shows Hasse diagram of the Bruhat order on the blocks
  - blocksizes : outputs the matrix of blocksizes
  - blockstabilizer : print the real Weyl group for the block
  - blocku : prints the unitary representations in the block at rho
  - blockwrite : writes the block information to disk
  - branch : computes restriction of representation to K
  - cartan : prints the conjugacy classes of Cartan subgroups
  - cmatrix : prints the Cartan matrix
  - components : describes component group of the real group
  - corder : shows Hasse diagram of ordering of Cartan classes
  - coroots : outputs the coroots in the lattice basis
  - coroots_rootbasis : outputs the coroots in the simple coroot basis
  - dualblock : prints a block for the dual group
  - dualkgb : prints the KGB data for a dual real form
  - dualmap : prints the bijection from block to its dual block
  - examine : tests if kgb and KGB commands generate identical numberings
  - extract-cells : reads block and KL binary files and prints W-cells
  - extract-graph : reads block and KL binary files and prints W-graph
  - gradings : prints gradings of imaginary roots for real forms
  - help : enters help mode
  - intro : (in help mode only) prints a message for first time users
  - kgb : prints the orbits of K on G/B
  - kgborder : prints the Bruhat ordering on K\G/B
  - klbasis : prints the KL basis for the Hecke module
  - kllist : prints the list of distinct KL polynomials
  - klwrite : writes the KL polynomials to disk
  - mod_lattice : gives a basis of quotient of character lattice
  - poscoroots : outputs the positive coroots in the lattice basis
  - poscoroots_rootbasis : outputs the positive coroots in the simple coroot basis
  - posroots : outputs the positive roots in the lattice basis
  - posroots_rootbasis : outputs the positive roots in the simple root basis
  - primkl : prints the KL polynomials for primitive pairs
  - q : exits the current mode
  - qq : exits the program
  - realform : sets the real form for the group
  - realweyl : outputs the structure of the real Weyl group
  - rootdatum : outputs the root datum
  - roots : outputs the roots in the lattice basis
  - roots_rootbasis : outputs the roots in the simple rootbasis
  - showdualforms : outputs the weak real forms for the dual group
  - showrealforms : outputs the weak real forms for this complex group
  - simplecoroots : outputs the simple coroots in the lattice basis
  - simpleroots : outputs the simple roots in the lattice basis
  - smallblock : generates block using partial KGB and dual KGB data
  - smalldualblock : generates dual block using partial KGB and dual KGB data
  - smalldualkgb : prints part of the dual KGB data pertinent to one block
  - smallkgb : prints part of the KGB data pertinent to one block
  - special : user-definable command
  - strongreal : outputs information about strong real forms
  - sub_KGB : computes subset of KGB data used in Ktypeform
  - test : gives information about a representation
  - testrun : iterates over root data of given rank, calling examine
  - trivial : tries to compute Ktypeform for trivial representation
  - type : resets the group type
  - wcells : prints the Kazhdan-Lusztig cells for the block
  - wgraph : prints the W-graph for the block

TAGS
} | expect_stderr
end_case

begin_case "prefixes, ambiguity, qq as a topic, no-help entries, q returns"
stdin_is <<'END'
help
kll
k
K
qq
smallkgb
nonsense

q
special
END
expect_stdout <<END
${BANNER}empty: help: help: k : ambiguous (kgb,kgborder,klbasis,kllist,klwrite)
help: K : ambiguous (KGB,Ktypeform,Ktypemat)
help: help: help: nonsense: not found
help:  : ambiguous (${ALL_NAMES})
help: empty: not defined for now
empty: qq
END
{
  help_file intro_mess
  echo "$GREETING"
  help_file kllist.help
  help_file qq.help
  echo "sorry, no help available for this command"
} | expect_stderr
end_case

begin_case "intro, help and KGB help files"
stdin_is <<'END'
help
intro
help
KGB
extract-graph
testrun
END
expect_stdout <<END
${BANNER}empty: help: help: help: help: help: help: qq
END
{
  help_file intro_mess
  echo "$GREETING"
  help_file intro_mess
  help_file help.help
  help_file KGB_.help
  echo "sorry, no help available for this command"
  echo "sorry, no help available for this command"
} | expect_stderr
end_case

begin_case "help files missing" without_messages
stdin_is <<'END'
help
kllist
KGB
smallkgb
q
q
END
expect_stdout <<END
${BANNER}empty: help: help: help: help: empty: empty: qq
END
{
  missing_help intro_mess
  echo "$GREETING"
  missing_help kllist.help
  missing_help KGB_.help
  echo "sorry, no help available for this command"
  missing_help q.help
} | expect_stderr
end_case

begin_case "every help file named by the help mode exists"
stdin_is <<'END'
help
type
cmatrix
rootdatum
roots
coroots
simpleroots
simplecoroots
posroots
poscoroots
realform
showrealforms
showdualforms
blocksizes
dualkgb
components
cartan
corder
gradings
realweyl
strongreal
kgb
kgborder
block
dualblock
dualmap
blockd
blocku
blockorder
blockwrite
blockstabilizer
klbasis
kllist
primkl
klwrite
wcells
wgraph
special
roots_rootbasis
posroots_rootbasis
coroots_rootbasis
poscoroots_rootbasis
test
Ktypeform
Ktypemat
mod_lattice
branch
END
sed 1d "$CASE_DIR/stdin" > "$CASE_DIR/topics"
{
  printf '%s' "${BANNER}empty: help: "
  while read -r topic; do printf 'help: '; done < "$CASE_DIR/topics"
  echo qq
} | expect_stdout
{
  help_file intro_mess
  echo "$GREETING"
  while read -r topic; do help_file "$topic.help"; done < "$CASE_DIR/topics"
} | expect_stderr
end_case

finish
