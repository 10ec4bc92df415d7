#!/bin/bash
# Builds the benchmarks in BUILD_DIR and runs them, one process per block so
# that each peak memory is that block's own, and prints one table.
#
#   bash bench/run.sh BUILD_DIR            the default blocks (a minute or two)
#   KL_BLOCKS="B8/s C8/s" bash bench/run.sh BUILD_DIR
#                                          other KLV blocks (see kl_bench.cpp)
#   KGB_GROUPS="E8" bash bench/run.sh ...  other KGB sets (see kgb_bench.cpp)
#
# KLV rows: elements, stored primitive pairs, distinct polynomials, seconds
# of the KLV fill, peak resident memory of the process, that peak per stored
# pair, and that peak over the floor of the block (what its result needs: 8
# bytes per stored primitive pair plus 4 per coefficient of each distinct
# polynomial). KGB rows: elements, seconds of the construction, peak memory.
# The other benchmarks (no block) follow, as they print themselves.
set -euo pipefail

build=${1:?usage: bash bench/run.sh BUILD_DIR}
cmake --build "$build" --target benchmarks -- -j 4 >/dev/null

kl_blocks=${KL_BLOCKS:-"D6 E6 F4/s B6/s E7/s"}
kgb_groups=${KGB_GROUPS:-"F4 E6 E7 E8"}

printf '%-8s %-4s %10s %12s %12s %9s %10s %8s %10s\n' \
  block kind elements pairs polynomials 'time s' 'peak MiB' 'B/pair' 'peak/floor'
for name in $kl_blocks; do
  # "E7/s size N pairs P polynomials Q block B s fill F s data D MB peak M MB",
  # D the floor of the block
  "$build/kl_bench" "$name" | awk '{
    printf "%-8s %-4s %10d %12d %12d %9.2f %10.1f %8.1f %10.2f\n",
      $1, "klv", $3, $5, $7, $12, $18, $18 * 1048576 / ($5 > 0 ? $5 : 1),
      $18 / ($15 > 0 ? $15 : 1) }'
done
for name in $kgb_groups; do
  # "E7 split: N elements, group G s, KGB K s, peak memory M kB"
  "$build/kgb_bench" "$name" | awk '{
    printf "%-8s %-4s %10d %12s %12s %9.2f %10.1f %8s %10s\n",
      $1 "/s", "kgb", $3, "-", "-", $9, $13 / 1024, "-", "-" }'
done

for b in "$build"/*_bench; do
  case "$(basename "$b")" in
    kl_bench | kgb_bench) ;;
    *)
      echo
      echo "$(basename "$b"):"
      "$b"
      ;;
  esac
done
