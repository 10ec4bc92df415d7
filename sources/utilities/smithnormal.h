// Smith normal form: the invariant factors of an integer matrix together
// with a basis adapted to the lattice spanned by its columns.
#ifndef VOREL_UTILITIES_SMITHNORMAL_H
#define VOREL_UTILITIES_SMITHNORMAL_H

#include <vector>

#include "utilities/matrix.h"

namespace vorel {
namespace smithnormal {

// M has its columns expressed in the basis b[0], b[1], ... (one basis vector
// per row of M; b points into a list holding at least that many). Appends to
// invf the nonzero invariant factors d_1 | d_2 | ... | d_r of M (r its rank)
// and rewrites the basis in place by unimodular changes, so that
// d_1 b[0], ..., d_r b[r-1] span the lattice spanned by the columns of M and
// the whole basis spans the same lattice as before. M is not modified.
template <typename C>
void smithNormal(std::vector<C>& invf,
                 typename std::vector<matrix::Vector<C> >::iterator b,
                 const matrix::Matrix<C>& M);

// The steps of smithNormal, acting on the top-left corner of the working
// matrix A and on the basis vectors from b on.

// Moves an entry of least nonzero absolute value to (0, 0), made positive.
template <typename C>
void prepareMatrix(matrix::Matrix<C>& A,
                   typename std::vector<matrix::Vector<C> >::iterator b);

// Whether A(0, 0) is not 1 and fails to divide some entry of row 0 or
// column 0.
template <typename C>
bool hasReduction(const matrix::Matrix<C>& A);

// The first entry of row 0 (from column 1), then of column 0 (from row 1),
// that A(0, 0) does not divide.
template <typename C>
typename matrix::Matrix<C>::index_pair findReduction(const matrix::Matrix<C>& A);

// Replaces column c by its remainder modulo column 0 and exchanges the two.
template <typename C>
void columnReduce(matrix::Matrix<C>& A, std::size_t c);

// Replaces row k by its remainder modulo row 0 (adjusting b[0]) and exchanges
// the two rows and the basis vectors b[0] and b[k].
template <typename C>
void rowReduce(matrix::Matrix<C>& A, std::size_t k,
               typename std::vector<matrix::Vector<C> >::iterator b);

// Clears row 0 and column 0 beyond the pivot, which must divide them.
template <typename C>
void blockShape(matrix::Matrix<C>& A,
                typename std::vector<matrix::Vector<C> >::iterator b);

// Whether A(0, 0) is not 1 and fails to divide some entry A(k, c), k, c >= 1.
template <typename C>
bool hasBlockReduction(const matrix::Matrix<C>& A);

// The first such entry, scanning columns c = 1, 2, ... and within a column
// rows k = 1, 2, ...
template <typename C>
typename matrix::Matrix<C>::index_pair findBlockReduction(const matrix::Matrix<C>& A);

// Brings A to a pivot A(0, 0) > 0 with row 0 and column 0 zero elsewhere and
// every other entry divisible by the pivot. A must have a nonzero entry.
template <typename C>
void smithStep(matrix::Matrix<C>& A,
               typename std::vector<matrix::Vector<C> >::iterator b);

}  // namespace smithnormal
}  // namespace vorel

#endif
