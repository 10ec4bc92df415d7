// Linear algebra over Z/2 in dimension at most 16 (17 for augmented
// systems): vectors, lists of vectors, matrices stored by columns, reduced
// echelon bases, kernels, images and solutions of linear systems.
#ifndef VOREL_UTILITIES_BITVECTOR_H
#define VOREL_UTILITIES_BITVECTOR_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "utilities/bitset.h"
#include "utilities/comparison.h"
#include "utilities/constants.h"
#include "utilities/matrix.h"

namespace vorel {
namespace bitvector {

// A vector of (Z/2)^size, size <= dim; coordinate i is bit i, and the bits
// at and above the size are 0.
template <unsigned dim>
class BitVector {
  bitset::BitSet<dim> d_data;
  std::size_t d_size;

 public:
  BitVector() : d_size(0) {}
  // The zero vector of size n.
  explicit BitVector(std::size_t n) : d_size(n) {}
  // The vector of size n with the coordinates of data below n.
  BitVector(bitset::BitSet<dim> data, std::size_t n)
      : d_data(data.to_ulong() & constants::lMask[n]), d_size(n) {}
  // Reduction mod 2 of an integer vector (at most dim entries): coordinate i
  // is the parity of v[i], negative entries included.
  explicit BitVector(const matrix::Vector<int>& v) : d_size(v.size()) {
    for (std::size_t i = 0; i < v.size(); ++i)
      if (v[i] & 1)
        d_data.set(i);
  }

  bitset::BitSet<dim> data() const { return d_data; }
  std::size_t size() const { return d_size; }
  bool operator[](unsigned i) const { return d_data.test(i); }
  bool isZero() const { return d_data.none(); }
  bool nonZero() const { return d_data.any(); }
  // The pivot: the lowest set coordinate; 64 for the zero vector.
  unsigned firstBit() const { return d_data.firstBit(); }

  BitVector& set(unsigned i) {
    d_data.set(i);
    return *this;
  }
  BitVector& set(unsigned i, bool value) {
    d_data.set(i, value);
    return *this;
  }
  BitVector& reset(unsigned i) {
    d_data.reset(i);
    return *this;
  }
  // Sets every coordinate to 0 (the size is kept).
  BitVector& reset() {
    d_data.reset();
    return *this;
  }
  BitVector& flip(unsigned i) {
    d_data.flip(i);
    return *this;
  }
  // Replaces the coordinates as they are; the caller keeps them below the size.
  void setData(bitset::BitSet<dim> data) { d_data = data; }
  // Sets the size to n; coordinates at and above n are cleared.
  void resize(std::size_t n) {
    d_data &= bitset::BitSet<dim>(constants::lMask[n]);
    d_size = n;
  }

  // Sum over Z/2 (XOR of the coordinates); the size is kept.
  BitVector& operator+=(const BitVector& v) {
    d_data ^= v.d_data;
    return *this;
  }
  BitVector operator+(const BitVector& v) const {
    BitVector result(*this);
    return result += v;
  }
  // The scalar product over Z/2 (0 or 1).
  unsigned scalarProduct(const BitVector& v) const { return d_data.scalarProduct(v.d_data); }

  // Keeps the coordinates whose index (below the size) lies in c, compacted in
  // increasing order; the size becomes their number.
  void slice(bitset::BitSet<dim> c) {
    c &= bitset::BitSet<dim>(constants::lMask[d_size]);
    d_data.slice(c);
    d_size = c.count();
  }
  // The inverse spreading: coordinate k moves to the k-th set bit of c (in
  // increasing order); the size becomes m.
  void unslice(bitset::BitSet<dim> c, std::size_t m) {
    bitset::BitSet<dim> spread;
    unsigned k = 0;
    for (typename bitset::BitSet<dim>::iterator it = c.begin(); it(); ++it, ++k)
      if (d_data.test(k))
        spread.set(*it);
    d_data = spread;
    d_size = m;
  }

  // Equal sizes and coordinates.
  bool operator==(const BitVector& v) const { return d_size == v.d_size && d_data == v.d_data; }
  bool operator!=(const BitVector& v) const { return !(*this == v); }
  // The coordinates compared as an unsigned number, then the sizes.
  bool operator<(const BitVector& v) const {
    return d_data != v.d_data ? d_data < v.d_data : d_size < v.d_size;
  }
};

// A list of vectors of one size.
template <unsigned dim>
class BitVectorList : public std::vector<BitVector<dim>> {
 public:
  using std::vector<BitVector<dim>>::vector;
};

// The key mapping a vector to its pivot.
struct FirstBit {
  template <unsigned dim>
  unsigned operator()(const BitVector<dim>& v) const {
    return v.firstBit();
  }
};

// v's coordinates := the XOR of list[i] over the i < list size with bit i of c
// set; v's size is left as it was.
template <unsigned dim>
void combination(BitVector<dim>& v, const std::vector<BitVector<dim>>& list,
                 const bitset::BitSetBase<1>& c) {
  bitset::BitSet<dim> sum;
  for (bitset::BitSetBase<1>::iterator it = c.begin(); it() && *it < list.size(); ++it)
    sum ^= list[*it].data();
  v.setData(sum);
}

// The XOR of the bit sets list[i] over the bits i of c (applying a matrix,
// given by its columns, to a coordinate vector c).
template <unsigned dim>
bitset::BitSet<dim> combination(const std::vector<bitset::BitSet<dim>>& list,
                                const bitset::BitSetBase<1>& c) {
  bitset::BitSet<dim> sum;
  for (bitset::BitSetBase<1>::iterator it = c.begin(); it(); ++it)
    sum ^= list[*it];
  return sum;
}

// list := the n standard basis vectors of (Z/2)^n, each of size n.
template <unsigned dim>
void initBasis(std::vector<BitVector<dim>>& list, std::size_t n) {
  list.assign(n, BitVector<dim>(n));
  for (std::size_t i = 0; i < n; ++i)
    list[i].set(i);
}

// Reduces v by the echelon list (pivots[i] is the pivot of list[i]).
template <unsigned dim>
void reduceBy(const std::vector<BitVector<dim>>& list, const std::vector<std::size_t>& pivots,
              BitVector<dim>& v) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (v[pivots[i]])
      v += list[i];
}

// Reduces v by the echelon list (pivots[i] is the pivot of list[i]); a nonzero
// result is appended with its pivot. Earlier vectors are not changed.
template <unsigned dim>
void spanAdd(std::vector<BitVector<dim>>& list, std::vector<std::size_t>& pivots,
             BitVector<dim> v) {
  reduceBy(list, pivots, v);
  if (v.isZero())
    return;
  pivots.push_back(v.firstBit());
  list.push_back(v);
}

// As spanAdd, and the new pivot is also cleared from every earlier vector,
// so that a reduced list stays reduced. A v reducing to 0 changes nothing.
template <unsigned dim>
void normalSpanAdd(std::vector<BitVector<dim>>& list, std::vector<std::size_t>& pivots,
                   BitVector<dim> v) {
  reduceBy(list, pivots, v);
  if (v.isZero())
    return;
  const unsigned p = v.firstBit();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i][p])
      list[i] += v;
  pivots.push_back(p);
  list.push_back(v);
}

// Replaces list by the reduced echelon basis of its span, sorted by
// increasing pivot; pivotSet := the set of its pivots. The vectors are fed in
// order to normalSpanAdd on an empty list, done in place (no allocation).
template <unsigned dim>
void normalize(bitset::BitSet<dim>& pivotSet, std::vector<BitVector<dim>>& list) {
  std::array<std::uint64_t, dim> basis;  // words of list[0 .. rank), kept reduced
  std::array<unsigned, dim> pivots;
  std::size_t rank = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::uint64_t w = list[i].data().to_ulong();
    for (std::size_t k = 0; k < rank; ++k)  // branch-free reduction
      w ^= basis[k] & (std::uint64_t(0) - ((w >> pivots[k]) & 1));
    if (w == 0)
      continue;
    const unsigned p = bits::firstBit(w);
    for (std::size_t k = 0; k < rank; ++k)
      basis[k] ^= w & (std::uint64_t(0) - ((basis[k] >> p) & 1));
    pivots[rank] = p;
    basis[rank] = w;
    list[rank++] = list[i];  // keeps the size; the bits are written below
  }
  list.resize(rank, BitVector<dim>());
  pivotSet.reset();
  for (std::size_t k = 0; k < rank; ++k) {
    list[k].setData(bitset::BitSet<dim>(basis[k]));
    pivotSet.set(pivots[k]);
  }
  std::sort(list.begin(), list.end(), comparison::Compare<FirstBit>());
}

// Finds x (of size the length m of b) with sum x_j b_j = a over Z/2, where the
// b_j and a have one size n; free variables are 0. Returns false when there
// is no solution (for an empty b: true exactly when a is 0).
template <unsigned dim>
bool firstSolution(BitVector<dim>& x, const std::vector<BitVector<dim>>& b,
                   const BitVector<dim>& a) {
  static_assert(dim < 64, "bit 63 holds the right side");
  const std::size_t n = a.size();
  // row i: the set of j with b_j having coordinate i set; its right side is
  // kept in bit 63, above every variable
  const std::uint64_t rightBit = std::uint64_t(1) << 63;
  std::array<std::uint64_t, dim> row{};
  for (std::size_t j = 0; j < b.size(); ++j)
    for (typename bitset::BitSet<dim>::iterator it = b[j].data().begin(); it(); ++it)
      row[*it] |= std::uint64_t(1) << j;
  // reduced equations with their right sides, and their pivots
  std::array<std::uint64_t, dim> equation;
  std::array<unsigned, dim> pivot;
  std::size_t stored = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t r = row[i] | (a[i] ? rightBit : 0);
    for (std::size_t k = 0; k < stored; ++k)
      r ^= equation[k] & (std::uint64_t(0) - ((r >> pivot[k]) & 1));
    if ((r & ~rightBit) != 0) {
      const unsigned p = bits::firstBit(r);
      for (std::size_t k = 0; k < stored; ++k)
        equation[k] ^= r & (std::uint64_t(0) - ((equation[k] >> p) & 1));
      equation[stored] = r;
      pivot[stored++] = p;
    } else if (r != 0) {  // 0 = 1
      return false;
    }
  }
  x = BitVector<dim>(b.size());
  for (std::size_t k = 0; k < stored; ++k)
    x.set(pivot[k], (equation[k] & rightBit) != 0);
  return true;
}

// eqs: augmented equations of one size s, coordinates 0..s-2 the coefficients
// and coordinate s-1 the right side. Returns false when inconsistent;
// otherwise x (size s-1) is a solution with free variables 0. For an empty
// list x is cleared, keeps its size, and the answer is true.
bool firstSolution(BitVector<16>& x, const std::vector<BitVector<17>>& eqs);

// A matrix over Z/2 with at most 16 rows, stored by columns: bit i of
// column j is the entry (i, j).
class BitMatrix {
  std::vector<bitset::BitSet<16>> d_data;
  std::size_t d_rows;
  std::size_t d_columns;

 public:
  BitMatrix() : d_rows(0), d_columns(0) {}
  // The zero matrix with r rows and c columns.
  BitMatrix(std::size_t r, std::size_t c) : d_data(c), d_rows(r), d_columns(c) {}
  // The matrix whose columns are the vectors of list (rows: the size of the
  // first vector, 0 for an empty list).
  explicit BitMatrix(const std::vector<BitVector<16>>& list);

  std::size_t numRows() const { return d_rows; }
  std::size_t numColumns() const { return d_columns; }
  bool operator()(std::size_t i, std::size_t j) const { return d_data[j].test(i); }
  void set(std::size_t i, std::size_t j, bool value = true) { d_data[j].set(i, value); }
  // Column j as a vector of size numRows().
  BitVector<16> column(std::size_t j) const { return BitVector<16>(d_data[j], d_rows); }
  // The columns as bit sets.
  const std::vector<bitset::BitSet<16>>& columns() const { return d_data; }

  // M v: the XOR of the columns j with v_j set (size numRows()).
  BitVector<16> apply(const BitVector<16>& v) const {
    return BitVector<16>(combination(d_data, v.data()), d_rows);
  }
  BitVector<16> operator*(const BitVector<16>& v) const { return apply(v); }

  // Appends the column v (its coordinates below numRows()).
  void addColumn(const BitVector<16>& v) {
    d_data.push_back(v.data());
    ++d_columns;
  }
  // Sets the shape; columns are cut or extended with zero columns.
  void resize(std::size_t r, std::size_t c) {
    d_data.resize(c);
    d_rows = r;
    d_columns = c;
  }

  // list := a basis of the kernel, one vector (of size numColumns()) per
  // non-pivot column of the row echelon form, in increasing column order.
  void kernel(std::vector<BitVector<16>>& list) const;
  // An echelon basis of the span of the columns (spanAdd in column order).
  BitVectorList<16> image() const;

  bool operator==(const BitMatrix& M) const {
    return d_rows == M.d_rows && d_columns == M.d_columns && d_data == M.d_data;
  }
};

}  // namespace bitvector
}  // namespace vorel

#endif
