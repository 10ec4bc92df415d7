#!/usr/bin/env bash
# A product of rank 16: the group builds in seconds and little memory, and
# its real forms are listed.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

# The product of n factors and n inner class letters.
product() {
  local f=$1 n=$2 type=$1 classes=s i
  for ((i = 1; i < n; ++i)); do type="$type.$f"; classes="$classes s"; done
  echo "$type $3 $classes"
}

# The real forms of a product of 16 copies of sl(2): one per set of split
# factors, listed by the number of split factors and then by the set read as
# a binary number (factor i is bit i).
a1_forms() {
  awk 'BEGIN {
    n = 16; m = 0
    for (k = 0; k <= n; ++k)
      for (x = 0; x < 2 ^ n; ++x) {
        c = 0; y = x
        for (i = 0; i < n; ++i) { c += y % 2; y = int(y / 2) }
        if (c != k) continue
        line = m ": "; y = x
        for (i = 0; i < n; ++i) {
          line = line (i ? "." : "") (y % 2 ? "sl(2,R)" : "su(2)"); y = int(y / 2)
        }
        print line; ++m
      }
  }'
}

begin_case "the real forms of SL(2)^16"
stdin_is <<END
type
$(product A1 16 sc)
showrealforms
END
expect_stdout <<END
${BANNER}empty: Lie type: main: (weak) real forms are:
$(a1_forms)
main: qq
END
end_case

finish
