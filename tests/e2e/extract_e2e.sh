#!/usr/bin/env bash
# extract-graph and extract-cells compare the headers of their three files
# before reading any of them whole: files of different blocks are refused
# at once, however large the block file says its block is.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh" "$@"

SL2_STATS='All edges found are simple.
Total number of (directed) edges in graph is 2.'

# Four little-endian bytes of $1.
le32() {
  local v=$1
  printf "\\$(printf %03o $((v & 255)))\\$(printf %03o $((v >> 8 & 255)))"
  printf "\\$(printf %03o $((v >> 16 & 255)))\\$(printf %03o $((v >> 24 & 255)))"
}

# In the directory of the current case: the matrix and polynomial files m
# and p of the split form of B2 (12 elements), the three files s, sm and sp
# of SL(2,R) with the split dual form, and a block file big whose header is
# consistent with its size, 1 GiB: rank 16, 15,800,000 elements, one of
# length 0 and the others of length 1; all but the header is a hole.
write_files() {
  (cd "$CASE_DIR/run" &&
    printf 'blockwrite\nB2 sc s\n2\n2\nb\nklwrite\nm\np\n' | "$BINARY" > /dev/null 2>&1 &&
    printf 'blockwrite\nA1 sc s\n1\n1\ns\nklwrite\nsm\nsp\n' | "$BINARY" > /dev/null 2>&1 &&
    { le32 15800000; printf '\020\001'; le32 1; } > big &&
    truncate -s $((6 + 4 + 4 * 15800000 + 4 * 16 * 15800000)) big)
}

MISMATCH='error: the files big, m and p do not belong together: the block file has 15800000 elements, the matrix file 12 rows'

begin_case "a block file of 15.8 million elements with the matrix file of B2: refused from the headers" without_messages
write_files
stdin_is <<'END'
extract-graph
big
m
p

extract-graph
s
sm
sp

END
expect_stdout <<END
${BANNER}empty: ${FILES}${OUT}empty: ${FILES}${OUT}${SL2_STATS}
${SL2_WGRAPH}
empty: qq
END
echo "$MISMATCH" | expect_stderr
expect_status 1
end_case

# The block file's body alone takes more than the address space allowed
# here. Address sanitizers reserve far more than that, so the case is
# skipped for such builds.
if ! sanitizer_build; then
  begin_case "the same under a 2 GB address-space cap, for both commands: no memory overflow" without_messages
  write_files
  stdin_is <<'END'
extract-cells
big
m
p

extract-graph
big
m
p

extract-graph
s
sm
sp

END
  expect_stdout <<END
${BANNER}empty: ${FILES}${OUT}empty: ${FILES}${OUT}empty: ${FILES}${OUT}${SL2_STATS}
${SL2_WGRAPH}
empty: qq
END
  printf '%s\n%s\n' "$MISMATCH" "$MISMATCH" | expect_stderr
  expect_status 1
  end_limited_case -v 2000000
fi

finish
