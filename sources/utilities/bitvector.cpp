/*
 * Solves linear systems over Z/2 by elimination. firstSolution and kernel read their answers off
 * the reduced rows that normalize returns, while image only needs independent columns and grows
 * its basis with spanAdd.
 */
#include "utilities/bitvector.h"

namespace vorel {
namespace bitvector {

bool firstSolution(BitVector<16>& x, const std::vector<BitVector<17>>& eqs) {
  if (eqs.empty()) {
    x.reset();
    return true;
  }
  const std::size_t s = eqs.front().size();
  std::vector<BitVector<17>> reduced(eqs);
  bitset::BitSet<17> pivots;
  normalize(pivots, reduced);
  if (pivots.test(s - 1))  // some equation reads 0 = 1
    return false;
  x = BitVector<16>(s - 1);
  // A pivot variable occurs in no other reduced equation, so with the free variables at 0 it
  // equals its own right side.
  for (const BitVector<17>& e : reduced)  // in increasing pivot order
    x.set(e.firstBit(), e[s - 1]);
  return true;
}

BitMatrix::BitMatrix(const std::vector<BitVector<16>>& list)
    : d_rows(list.empty() ? 0 : list.front().size()), d_columns(list.size()) {
  d_data.reserve(list.size());
  for (const BitVector<16>& v : list)
    d_data.push_back(v.data());
}

void BitMatrix::kernel(std::vector<BitVector<16>>& list) const {
  std::vector<BitVector<16>> rows(d_rows, BitVector<16>(d_columns));
  for (std::size_t j = 0; j < d_columns; ++j)
    for (bitset::BitSet<16>::iterator it = d_data[j].begin(); it(); ++it)
      rows[*it].set(j);
  bitset::BitSet<16> pivots;
  normalize(pivots, rows);
  list.clear();
  for (std::size_t j = 0; j < d_columns; ++j) {
    if (pivots.test(j))
      continue;
    // Free variable j is set to 1 and the other free ones stay 0, so each row with a 1 in column j
    // forces its pivot variable to 1.
    BitVector<16> v(d_columns);
    v.set(j);
    for (const BitVector<16>& r : rows)
      if (r[j])
        v.set(r.firstBit());
    list.push_back(v);
  }
}

BitVectorList<16> BitMatrix::image() const {
  BitVectorList<16> basis;
  std::vector<std::size_t> pivots;
  for (std::size_t j = 0; j < d_columns; ++j)
    spanAdd(basis, pivots, column(j));
  return basis;
}

}  // namespace bitvector
}  // namespace vorel
