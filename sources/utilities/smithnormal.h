// Smith normal form: the invariant factors of an integer matrix together
// with a basis adapted to the lattice spanned by its columns. The one
// diagonal reduction of the system, also behind the lattices of kernel
// generators; with it the scaled inverse of matrix inversion. Everything
// works in checked 128-bit integers, so a result is either exact or refused
// with arithmetic::IntegerOverflow.
#ifndef VOREL_UTILITIES_SMITHNORMAL_H
#define VOREL_UTILITIES_SMITHNORMAL_H

#include <cstddef>
#include <utility>
#include <vector>

#include "utilities/arithmetic.h"
#include "utilities/matrix.h"

namespace vorel {
namespace smithnormal {

typedef arithmetic::Wide Wide;
// A matrix as its list of rows, or a list of vectors.
typedef std::vector<std::vector<Wide> > WideRows;

// M has its columns expressed in the basis b[0], b[1], ... (one basis vector
// per row of M; b points into a list holding at least that many). Appends to
// invf the nonzero invariant factors d_1 | d_2 | ... | d_r of M (r its rank)
// and rewrites the basis in place by unimodular changes, so that
// d_1 b[0], ..., d_r b[r-1] span the lattice spanned by the columns of M and
// the whole basis spans the same lattice as before. M is not modified.
// Throws arithmetic::IntegerOverflow, with invf and b unchanged, when a
// factor or a basis entry does not fit in C (or a step in 128 bits).
template <typename C>
void smithNormal(std::vector<C>& invf,
                 typename std::vector<matrix::Vector<C> >::iterator b,
                 const matrix::Matrix<C>& M);

// The diagonal reduction of a matrix A by the steps of the Smith normal
// form. The pivots are taken at (t, t) for t = 0, 1, ...; when pivot t is
// done, row t and column t are zero beyond it and the block beyond it has
// been divided exactly by it, so the pivots' running products are the
// invariant factors. Optionally recorded along: the row operations in R
// (from the identity), so that R A C is the diagonal matrix of the
// invariant factors for some unimodular C; and basis vectors, one per row of
// A, changed so that the rows of A stay coordinates in them (the columns of
// R^-1 when they start as the standard basis).
class Reduction {
 public:
  typedef std::pair<std::size_t, std::size_t> Position;  // (row, column)

  // A has the given number of columns; trackRows asks for R; basis, when
  // given, holds (at least) one vector per row of A and is changed in place.
  Reduction(const WideRows& A, std::size_t columns, bool trackRows, WideRows* basis = nullptr);

  // Reduces A completely.
  void run();

  // The invariant factors d_1 | d_2 | ... | d_rank, after run.
  const std::vector<Wide>& factors() const { return d_factors; }
  // R by rows (empty when not tracked).
  const WideRows& rowOperations() const { return d_rowOps; }
  // The largest absolute value that an entry of A, R or the basis took.
  Wide largestEntry() const { return d_largest; }

  // The steps, acting on the block of rows and columns from t on.

  // Moves an entry of least nonzero absolute value (the first in row-major
  // order) to (t, t), made positive by negating its column.
  void prepareMatrix();
  // Whether A(t, t) is not 1 and fails to divide some entry of row t or
  // column t.
  bool hasReduction() const;
  // The first entry of row t (from column t+1), then of column t (from row
  // t+1), that A(t, t) does not divide.
  Position findReduction() const;
  // Replaces column c by its remainder modulo column t and exchanges the two.
  void columnReduce(std::size_t c);
  // Replaces row k by its remainder modulo row t (adjusting basis vector t)
  // and exchanges the two rows and the basis vectors t and k.
  void rowReduce(std::size_t k);
  // Clears row t and column t beyond the pivot, which must divide them.
  void blockShape();
  // Whether A(t, t) is not 1 and fails to divide some entry A(k, c), k, c > t.
  bool hasBlockReduction() const;
  // The first such entry, scanning columns c = t+1, ... and within a column
  // rows k = t+1, ...
  Position findBlockReduction() const;
  // Brings the block to a pivot A(t, t) > 0 with row t and column t zero
  // beyond it and every other entry divisible by the pivot. The block must
  // have a nonzero entry.
  void smithStep();

 private:
  WideRows d_A;
  std::size_t d_rows;
  std::size_t d_columns;
  std::size_t d_t;  // the current pivot position
  WideRows d_rowOps;
  WideRows* d_basis;
  std::vector<Wide> d_factors;
  Wide d_largest;

  // x, noted in d_largest.
  Wide noted(Wide x) {
    if (x > d_largest)
      d_largest = x;
    else if (-x > d_largest)
      d_largest = -x;
    return x;
  }

  void swapRows(std::size_t i, std::size_t k);
  void swapColumns(std::size_t j, std::size_t l);
  // Column j := column j + q column l.
  void columnOperation(std::size_t j, std::size_t l, Wide q);
  void negateColumn(std::size_t j);
  // Row k := row k - q row t, on R and, as basis t := basis t + q basis k,
  // on the basis (the caller changes A).
  void recordRowOperation(std::size_t k, Wide q);
  bool blockIsZero() const;
};

// The rows of M in wide integers.
template <typename T>
WideRows toWide(const matrix::Matrix<T>& M);

// The matrix of the wide rows (columns entries each), checked entrywise to
// fit in T.
template <typename T>
matrix::Matrix<T> narrowMatrix(const WideRows& rows, std::size_t columns);

// The product of two matrices given by rows (B has as many rows as A has
// columns, columns entries each), checked.
WideRows product(const WideRows& A, const WideRows& B, std::size_t columns);

// For a square n x n matrix M: d M^-1 by rows, with d its largest invariant
// factor (the least d > 0 making d M^-1 integral, |det M| over the gcd of
// the adjugate's entries); d = 0 (and an empty result) when M is singular;
// n = 0 gives d = 1. Found by fraction-free elimination, whose
// intermediates are products of two minors of M, never by the diagonal
// reduction, whose intermediates can outgrow a small inverse.
template <typename T>
WideRows scaledInverse(const matrix::Matrix<T>& M, Wide& d);

}  // namespace smithnormal
}  // namespace vorel

#endif
