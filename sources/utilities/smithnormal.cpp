/*
 * Diagonalizes integer matrices in overflow-checked wide arithmetic and, by a separate
 * elimination, computes scaled inverses. A Reduction works on its own copy of the matrix: run
 * moves the pivot position d_t forward, smithStep makes that pivot divide all that is left, and
 * the rest is divided by it before the next round. Row changes must also reach the optional row
 * record and the caller's basis, while column changes touch the matrix alone. smithNormal feeds it
 * wide copies and writes results back only once they have all been narrowed.
 */
#include "utilities/smithnormal.h"

namespace vorel {
namespace smithnormal {

using arithmetic::checkedAddProduct;
using arithmetic::checkedNeg;
using arithmetic::floorDivide;

namespace {

// The most negative Wide has no positive counterpart, hence the checked negation.
Wide absValue(Wide x) { return x < 0 ? checkedNeg(x) : x; }

WideRows identity(std::size_t n) {
  WideRows I(n, std::vector<Wide>(n, 0));
  for (std::size_t i = 0; i < n; ++i)
    I[i][i] = 1;
  return I;
}

}  // namespace

Reduction::Reduction(const WideRows& A, std::size_t columns, bool trackRows, WideRows* basis)
    : d_A(A), d_rows(A.size()), d_columns(columns), d_t(0), d_basis(basis), d_largest(0) {
  // An empty d_rowOps doubles as the flag for "not tracked", which swapRows and recordRowOperation
  // test.
  if (trackRows)
    d_rowOps = identity(d_rows);
}

void Reduction::run() {
  Wide f = 1;
  for (; d_t < d_rows && d_t < d_columns && !blockIsZero(); ++d_t) {
    smithStep();
    const Wide a = d_A[d_t][d_t];
    if (a != 1)
      for (std::size_t i = d_t + 1; i < d_rows; ++i)
        for (std::size_t j = d_t + 1; j < d_columns; ++j)
          d_A[i][j] /= a;  // exact by construction
    // The product restores what the divisions took out: for diag(2, 4) the entry 4 has become 2,
    // so the second pivot is 2 and f = 2 * 2 = 4. Each factor is thereby a multiple of the one
    // before.
    f = arithmetic::checkedMul(f, a);
    d_factors.push_back(f);
  }
}

// Ends run at the rank. smithStep relies on it, since prepareMatrix finds no entry to move in a
// zero block and would swap with a row outside the matrix.
bool Reduction::blockIsZero() const {
  for (std::size_t i = d_t; i < d_rows; ++i)
    for (std::size_t j = d_t; j < d_columns; ++j)
      if (d_A[i][j] != 0)
        return false;
  return true;
}

void Reduction::swapRows(std::size_t i, std::size_t k) {
  d_A[i].swap(d_A[k]);
  if (!d_rowOps.empty())
    d_rowOps[i].swap(d_rowOps[k]);
  if (d_basis != nullptr)
    (*d_basis)[i].swap((*d_basis)[k]);
}

void Reduction::swapColumns(std::size_t j, std::size_t l) {
  for (std::vector<Wide>& row : d_A)
    std::swap(row[j], row[l]);
}

// Replaces one generator of the column lattice by an equivalent one, so neither the basis nor R
// has to follow.
void Reduction::columnOperation(std::size_t j, std::size_t l, Wide q) {
  for (std::vector<Wide>& row : d_A)
    row[j] = noted(checkedAddProduct(row[j], q, row[l]));
}

void Reduction::negateColumn(std::size_t j) {
  for (std::vector<Wide>& row : d_A)
    row[j] = checkedNeg(row[j]);
}

// The basis changes in the opposite direction to the rows: (A_k - q A_t) b_k + A_t (b_t + q b_k) =
// A_k b_k + A_t b_t, so each column still denotes the same vector.
void Reduction::recordRowOperation(std::size_t k, Wide q) {
  if (!d_rowOps.empty()) {
    const std::vector<Wide>& source = d_rowOps[d_t];
    std::vector<Wide>& target = d_rowOps[k];
    for (std::size_t j = 0; j < target.size(); ++j)
      target[j] = noted(checkedAddProduct(target[j], checkedNeg(q), source[j]));
  }
  if (d_basis != nullptr) {  // keeps the lattice unchanged
    const std::vector<Wide>& source = (*d_basis)[k];
    std::vector<Wide>& target = (*d_basis)[d_t];
    for (std::size_t j = 0; j < target.size(); ++j)
      target[j] = noted(checkedAddProduct(target[j], q, source[j]));
  }
}

void Reduction::prepareMatrix() {
  const std::size_t t = d_t;
  Position p(d_rows, d_columns);
  Wide best = 0;
  // Stops at absolute value 1, as no nonzero entry can be smaller.
  for (std::size_t k = t; k < d_rows && best != 1; ++k)
    for (std::size_t l = t; l < d_columns; ++l) {
      const Wide a = absValue(d_A[k][l]);
      if (a == 0 || (best != 0 && a >= best))
        continue;
      p = Position(k, l);
      best = a;
      if (a == 1)
        break;
    }
  if (p.first != t)
    swapRows(t, p.first);
  if (p.second != t)
    swapColumns(t, p.second);
  // A positive pivot lets floor division leave remainders from 0 to pivot - 1.
  if (d_A[t][t] < 0)
    negateColumn(t);
}

bool Reduction::hasReduction() const {
  return d_A[d_t][d_t] != 1 && findReduction().first != d_rows;
}

Reduction::Position Reduction::findReduction() const {
  const std::size_t t = d_t;
  const Wide pivot = d_A[t][t];
  for (std::size_t c = t + 1; c < d_columns; ++c)
    if (d_A[t][c] % pivot != 0)
      return Position(t, c);
  for (std::size_t k = t + 1; k < d_rows; ++k)
    if (d_A[k][t] % pivot != 0)
      return Position(k, t);
  return Position(d_rows, d_columns);
}

// findReduction chose c because its remainder is not zero, so the swap brings in a smaller
// positive pivot and the loop in smithStep ends. With pivot 4 and entry -6, q = -2 and the new
// pivot is -6 + 8 = 2.
void Reduction::columnReduce(std::size_t c) {
  const Wide q = floorDivide(d_A[d_t][c], d_A[d_t][d_t]);
  columnOperation(c, d_t, checkedNeg(q));
  swapColumns(d_t, c);
}

void Reduction::rowReduce(std::size_t k) {
  const std::size_t t = d_t;
  const Wide q = floorDivide(d_A[k][t], d_A[t][t]);
  for (std::size_t j = t; j < d_columns; ++j)  // entries before t are zero
    d_A[k][j] = noted(checkedAddProduct(d_A[k][j], checkedNeg(q), d_A[t][j]));
  // Must come before the swap, because k and t still name the rows as they were when the
  // subtraction was made.
  recordRowOperation(k, q);
  swapRows(t, k);
}

void Reduction::blockShape() {
  const std::size_t t = d_t;
  const Wide pivot = d_A[t][t];
  for (std::size_t c = t + 1; c < d_columns; ++c)
    if (d_A[t][c] != 0)
      columnOperation(c, t, checkedNeg(d_A[t][c] / pivot));
  // row t is now zero beyond the pivot, so only A(k, t) changes
  for (std::size_t k = t + 1; k < d_rows; ++k)
    if (d_A[k][t] != 0) {
      // Row t is zero beyond the pivot, so subtracting q times it would only clear A(k, t). R and
      // the basis still need the full operation.
      const Wide q = d_A[k][t] / pivot;
      d_A[k][t] = 0;
      recordRowOperation(k, q);
    }
}

bool Reduction::hasBlockReduction() const {
  return d_A[d_t][d_t] != 1 && findBlockReduction().first != d_rows;
}

Reduction::Position Reduction::findBlockReduction() const {
  const Wide pivot = d_A[d_t][d_t];
  for (std::size_t c = d_t + 1; c < d_columns; ++c)
    for (std::size_t k = d_t + 1; k < d_rows; ++k)
      if (d_A[k][c] % pivot != 0)
        return Position(k, c);
  return Position(d_rows, d_columns);
}

// Each further round ends with a smaller pivot, so the loop terminates. For diag(2, 3), 2 does not
// divide 3, so column 1 is added to column 0; the row remainder 3 - 2 = 1 becomes the pivot, the
// block beyond it is -6, and run ends with the factors 1 and 6.
void Reduction::smithStep() {
  for (;;) {
    prepareMatrix();
    while (hasReduction()) {
      const Position p = findReduction();
      if (p.first == d_t)
        columnReduce(p.second);
      else
        rowReduce(p.first);
    }
    blockShape();
    if (!hasBlockReduction())
      return;
    // Column c is zero in row t, so the pivot stays, but column t now holds an entry the pivot
    // does not divide.
    columnOperation(d_t, findBlockReduction().second, 1);
  }
}

template <typename T>
WideRows toWide(const matrix::Matrix<T>& M) {
  WideRows rows(M.numRows(), std::vector<Wide>(M.numColumns()));
  for (std::size_t i = 0; i < M.numRows(); ++i)
    for (std::size_t j = 0; j < M.numColumns(); ++j)
      rows[i][j] = M(i, j);
  return rows;
}

template <typename T>
matrix::Matrix<T> narrowMatrix(const WideRows& rows, std::size_t columns) {
  matrix::Matrix<T> M(rows.size(), columns);
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < columns; ++j)
      M(i, j) = arithmetic::narrow<T>(rows[i][j]);
  return M;
}

// The width is passed in because a B without rows cannot tell it.
WideRows product(const WideRows& A, const WideRows& B, std::size_t columns) {
  WideRows result(A.size(), std::vector<Wide>(columns, 0));
  for (std::size_t i = 0; i < A.size(); ++i)
    for (std::size_t k = 0; k < A[i].size(); ++k) {
      const Wide a = A[i][k];
      if (a != 0)
        for (std::size_t j = 0; j < columns; ++j)
          result[i][j] = checkedAddProduct(result[i][j], a, B[k][j]);
    }
  return result;
}

template <typename T>
WideRows scaledInverse(const matrix::Matrix<T>& M, Wide& d) {
  const std::size_t n = M.numRows();
  // p M^-1 by fraction-free Gauss-Jordan elimination on (M | I), with p the
  // last pivot (row k is left as it is at step k): every intermediate value
  // is a minor of (M | I), where the row and column operations of a diagonal
  // reduction could grow far beyond the result
  WideRows A = toWide(M);
  WideRows X = identity(n);
  Wide previous = 1;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    while (p < n && A[p][k] == 0)
      ++p;
    if (p == n) {  // column k is a combination of the columns before it
      d = 0;
      return WideRows();
    }
    A[k].swap(A[p]);
    X[k].swap(X[p]);
    const Wide pivot = A[k][k];
    for (std::size_t i = 0; i < n; ++i) {
      if (i == k)
        continue;
      // Copied first, since A[i][k] is overwritten at j = k while later columns and row i of X
      // still need the old value.
      const Wide factor = A[i][k];
      for (std::size_t j = 0; j < n; ++j) {
        A[i][j] = arithmetic::checkedSub(arithmetic::checkedMul(pivot, A[i][j]),
                                         arithmetic::checkedMul(factor, A[k][j])) / previous;
        X[i][j] = arithmetic::checkedSub(arithmetic::checkedMul(pivot, X[i][j]),
                                         arithmetic::checkedMul(factor, X[k][j])) / previous;
      }
    }
    previous = pivot;
  }
  // now (A | X) = (p I | p M^-1) for the last pivot p (+-det M). The least d
  // with d M^-1 integral, the largest invariant factor, is |p| over the gcd
  // of p and the entries of X (for n > 1 that gcd is the adjugate's).
  Wide g = previous;
  for (const std::vector<Wide>& row : X)
    for (Wide x : row)
      g = arithmetic::gcd(g, x);
  g = absValue(g);
  // For M = diag(2, 4) the elimination ends with p = 8 and X = diag(4, 2); g = 2 gives d = 4 and X
  // = diag(2, 1), which is 4 M^-1.
  d = absValue(previous) / g;
  const bool negative = previous < 0;
  for (std::vector<Wide>& row : X)
    for (Wide& x : row) {
      x /= g;
      if (negative)
        x = checkedNeg(x);
    }
  return X;
}

template <typename C>
void smithNormal(std::vector<C>& invf,
                 typename std::vector<matrix::Vector<C> >::iterator b,
                 const matrix::Matrix<C>& M) {
  const std::size_t rows = M.numRows();
  WideRows basis(rows);
  for (std::size_t i = 0; i < rows; ++i)
    basis[i].assign(b[i].begin(), b[i].end());
  Reduction reduction(toWide(M), M.numColumns(), false, &basis);
  reduction.run();

  // everything is checked before anything is changed
  std::vector<C> factors;
  for (Wide f : reduction.factors())
    factors.push_back(arithmetic::narrow<C>(f));
  std::vector<matrix::Vector<C> > narrowed(rows);
  for (std::size_t i = 0; i < rows; ++i)
    for (Wide x : basis[i])
      narrowed[i].push_back(arithmetic::narrow<C>(x));
  // The insertion can still fail for want of memory, so it precedes the swaps into b.
  invf.insert(invf.end(), factors.begin(), factors.end());
  for (std::size_t i = 0; i < rows; ++i)
    b[i].swap(narrowed[i]);
}

typedef std::vector<matrix::Vector<int> >::iterator BasisIterator;

// The templates are defined in this source file, so other sources can link only against the
// element types instantiated below.
template void smithNormal(std::vector<int>&, BasisIterator, const matrix::Matrix<int>&);
template WideRows toWide(const matrix::Matrix<int>&);
template WideRows toWide(const matrix::Matrix<long>&);
template matrix::Matrix<int> narrowMatrix(const WideRows&, std::size_t);
template matrix::Matrix<long> narrowMatrix(const WideRows&, std::size_t);
template WideRows scaledInverse(const matrix::Matrix<int>&, Wide&);
template WideRows scaledInverse(const matrix::Matrix<long>&, Wide&);

}  // namespace smithnormal
}  // namespace vorel
