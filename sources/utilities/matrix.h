// Integer vectors and matrices: products, transposition, conjugation and
// inversion (the inverse comes scaled by the largest invariant factor, so
// everything stays integral). Inversion and conjugation are exact (checked
// wide intermediates, see smithnormal.h); the other operations are plain
// machine arithmetic.
#ifndef VOREL_UTILITIES_MATRIX_H
#define VOREL_UTILITIES_MATRIX_H

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "utilities/tags.h"

namespace vorel {
namespace setutils {
class Permutation;
}

namespace matrix {

// An integer vector: a standard vector with entrywise arithmetic.
// T = int for weights and lattice elements, T = signed char for root
// coordinates on the simple roots.
template <typename T>
class Vector : public std::vector<T> {
 public:
  // Empty; n zeros; n copies of a value; ranges; initializer lists.
  using std::vector<T>::vector;

  // Entrywise sum over this vector's size; v must be at least as long.
  Vector& operator+=(const Vector& v) {
    for (std::size_t i = 0; i < this->size(); ++i)
      (*this)[i] += v[i];
    return *this;
  }

  // Entrywise difference over this vector's size; v must be at least as long.
  Vector& operator-=(const Vector& v) {
    for (std::size_t i = 0; i < this->size(); ++i)
      (*this)[i] -= v[i];
    return *this;
  }

  // Every entry times c.
  Vector& operator*=(T c) {
    for (std::size_t i = 0; i < this->size(); ++i)
      (*this)[i] *= c;
    return *this;
  }

  // Exact division of every entry, in order. Throws std::runtime_error
  // "Inexact integer division" at the first entry that c does not divide;
  // the entries before it are already divided.
  Vector& operator/=(T c) {
    for (std::size_t i = 0; i < this->size(); ++i) {
      if ((*this)[i] % c != 0)
        throw std::runtime_error("Inexact integer division");
      (*this)[i] /= c;
    }
    return *this;
  }

  // A negated copy.
  Vector operator-() const {
    Vector result(*this);
    for (std::size_t i = 0; i < result.size(); ++i)
      result[i] = -result[i];
    return result;
  }

  // Sum of the products of corresponding entries, over this vector's size.
  T scalarProduct(const Vector& v) const {
    T sum(0);
    for (std::size_t i = 0; i < this->size(); ++i)
      sum += (*this)[i] * v[i];
    return sum;
  }
};

// The n standard basis vectors of Z^n: vector i has a 1 at position i.
template <typename T>
std::vector<Vector<T> > standard_basis(std::size_t n) {
  std::vector<Vector<T> > basis(n, Vector<T>(n));
  for (std::size_t i = 0; i < n; ++i)
    basis[i][i] = T(1);
  return basis;
}

// A row-major matrix: entry (i, j) is entry i * columns + j of the flat
// entry vector. A list of vectors taken as a matrix has those vectors as its
// columns.
template <typename T>
class Matrix {
 public:
  typedef std::pair<std::size_t, std::size_t> index_pair;  // (row, column)

 private:
  std::vector<T> d_data;
  std::size_t d_rows;
  std::size_t d_columns;

 public:
  // The 0 x 0 matrix.
  Matrix() : d_rows(0), d_columns(0) {}

  // The r x c zero matrix.
  Matrix(std::size_t r, std::size_t c)
      : d_data(r * c, T(0)), d_rows(r), d_columns(c) {}

  // The r x c matrix with every entry equal to value.
  Matrix(std::size_t r, std::size_t c, const T& value)
      : d_data(r * c, value), d_rows(r), d_columns(c) {}

  // The n x n identity.
  explicit Matrix(std::size_t n) : d_data(n * n, T(0)), d_rows(n), d_columns(n) {
    for (std::size_t i = 0; i < n; ++i)
      d_data[i * n + i] = T(1);
  }

  // The matrix whose columns are the vectors of b (rows = size of b[0]);
  // an empty list gives the 0 x 0 matrix.
  explicit Matrix(const std::vector<Vector<T> >& b) { fromColumns(b.begin(), b.end()); }

  // The matrix whose columns are the vectors of the range [first, last).
  Matrix(typename std::vector<Vector<T> >::const_iterator first,
         typename std::vector<Vector<T> >::const_iterator last) {
    fromColumns(first, last);
  }

  // The matrix whose columns are the vectors of the pointer range.
  Matrix(const Vector<T>* first, const Vector<T>* last, tags::IteratorTag) {
    fromColumns(first, last);
  }

  // The matrix of the endomorphism M in the basis given by the columns of b:
  // P^-1 M P with P = Matrix(b), which must be invertible. Throws
  // "Inexact integer division" when the result is not integral, and
  // arithmetic::IntegerOverflow when it does not fit in T.
  Matrix(const Matrix& M, const std::vector<Vector<T> >& b);

  std::size_t numRows() const { return d_rows; }
  std::size_t numColumns() const { return d_columns; }

  const T& operator()(std::size_t i, std::size_t j) const { return d_data[i * d_columns + j]; }
  T& operator()(std::size_t i, std::size_t j) { return d_data[i * d_columns + j]; }

  bool operator==(const Matrix& B) const {
    return d_rows == B.d_rows && d_columns == B.d_columns && d_data == B.d_data;
  }
  bool operator!=(const Matrix& B) const { return !(*this == B); }

  // Row i, or column j, as a new vector.
  Vector<T> row(std::size_t i) const {
    return Vector<T>(d_data.begin() + i * d_columns, d_data.begin() + (i + 1) * d_columns);
  }
  Vector<T> column(std::size_t j) const {
    Vector<T> result(d_rows);
    for (std::size_t i = 0; i < d_rows; ++i)
      result[i] = (*this)(i, j);
    return result;
  }

  // The vector M v (size = number of rows); v has numColumns() entries.
  Vector<T> apply(const Vector<T>& v) const {
    Vector<T> result(d_rows);
    for (std::size_t i = 0; i < d_rows; ++i) {
      T sum(0);
      for (std::size_t j = 0; j < d_columns; ++j)
        sum += (*this)(i, j) * v[j];
      result[i] = sum;
    }
    return result;
  }

  // The product M B; B has numColumns() rows.
  Matrix operator*(const Matrix& B) const {
    Matrix result(d_rows, B.d_columns);
    for (std::size_t i = 0; i < d_rows; ++i)
      for (std::size_t k = 0; k < d_columns; ++k) {
        const T a = (*this)(i, k);
        if (a == T(0))
          continue;
        for (std::size_t j = 0; j < B.d_columns; ++j)
          result(i, j) += a * B(k, j);
      }
    return result;
  }

  // M := M B.
  Matrix& operator*=(const Matrix& B) {
    Matrix product = *this * B;
    swap(product);
    return *this;
  }

  void swap(Matrix& other) { std::swap(*this, other); }

  // Transposes in place.
  void transpose() {
    if (d_rows == d_columns) {
      for (std::size_t i = 0; i < d_rows; ++i)
        for (std::size_t j = i + 1; j < d_columns; ++j)
          std::swap((*this)(i, j), (*this)(j, i));
      return;
    }
    Matrix result(d_columns, d_rows);
    for (std::size_t i = 0; i < d_rows; ++i)
      for (std::size_t j = 0; j < d_columns; ++j)
        result(j, i) = (*this)(i, j);
    swap(result);
  }

  // A transposed copy.
  Matrix transposed() const {
    Matrix result(*this);
    result.transpose();
    return result;
  }

  // The matrix -M^T, for signed entries.
  Matrix negative_transposed() const {
    Matrix result(d_columns, d_rows);
    for (std::size_t i = 0; i < d_rows; ++i)
      for (std::size_t j = 0; j < d_columns; ++j)
        result(j, i) = -(*this)(i, j);
    return result;
  }

  // For a square matrix: the new entry (i, j) is the old entry (a[i], a[j]).
  void permute(const setutils::Permutation& a);

  // Sets the shape to r x c; the flat entry vector is cut or extended with
  // zeros to r * c entries and is not reshaped.
  void resize(std::size_t r, std::size_t c) {
    d_data.resize(r * c, T(0));
    d_rows = r;
    d_columns = c;
  }

  // Elementary operations, on all rows or columns of the matrix.
  void swapRows(std::size_t i, std::size_t k) {
    for (std::size_t j = 0; j < d_columns; ++j)
      std::swap((*this)(i, j), (*this)(k, j));
  }
  void swapColumns(std::size_t j, std::size_t l) {
    for (std::size_t i = 0; i < d_rows; ++i)
      std::swap((*this)(i, j), (*this)(i, l));
  }
  // Row k := row k + q row i.
  void rowOperation(std::size_t k, std::size_t i, T q) {
    for (std::size_t j = 0; j < d_columns; ++j)
      (*this)(k, j) += q * (*this)(i, j);
  }
  // Column j := column j + q column l.
  void columnOperation(std::size_t j, std::size_t l, T q) {
    for (std::size_t i = 0; i < d_rows; ++i)
      (*this)(i, j) += q * (*this)(i, l);
  }
  void changeRowSign(std::size_t i) {
    for (std::size_t j = 0; j < d_columns; ++j)
      (*this)(i, j) = -(*this)(i, j);
  }
  void changeColumnSign(std::size_t j) {
    for (std::size_t i = 0; i < d_rows; ++i)
      (*this)(i, j) = -(*this)(i, j);
  }

  // The position of the entry of least nonzero absolute value among rows >= i
  // and columns >= j, the first in row-major order winning ties. Returns
  // (numRows(), numColumns()) when that block is zero.
  index_pair absMinPos(std::size_t i = 0, std::size_t j = 0) const;

  // For a square n x n matrix: replaces M by d M^-1 and sets d to the largest
  // invariant factor of M. A singular M gives d = 0 and leaves M unchanged;
  // n = 0 gives d = 1. Throws arithmetic::IntegerOverflow (M unchanged) when
  // d or an entry of d M^-1 does not fit in T.
  void invert(T& d);

  // The same, discarding d (exact only for unimodular matrices).
  void invert();

 private:
  template <typename I>
  void fromColumns(I first, I last) {
    d_columns = last - first;
    d_rows = d_columns == 0 ? 0 : first->size();
    d_data.assign(d_rows * d_columns, T(0));
    for (std::size_t j = 0; j < d_columns; ++j)
      for (std::size_t i = 0; i < d_rows; ++i)
        (*this)(i, j) = first[j][i];
  }
};

// M := P^-1 M P for an invertible P. Throws std::runtime_error
// "Inexact integer division" when the result is not integral, and
// arithmetic::IntegerOverflow when it does not fit in T.
template <typename T>
void invConjugate(Matrix<T>& M, const Matrix<T>& P);

// Resizes list to the number of columns of M, each vector to the number of
// rows, and fills vector j with column j of M.
template <typename T>
void columnVectors(std::vector<Vector<T> >& list, const Matrix<T>& M) {
  list.resize(M.numColumns());
  for (std::size_t j = 0; j < M.numColumns(); ++j) {
    list[j].resize(M.numRows());
    for (std::size_t i = 0; i < M.numRows(); ++i)
      list[j][i] = M(i, j);
  }
}

}  // namespace matrix
}  // namespace vorel

#endif
