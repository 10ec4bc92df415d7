// Reports of the Kazhdan-Lusztig-Vogan polynomials of a block: all nonzero
// polynomials by pairs, those of the primitive pairs, the sorted list of
// distinct polynomials, and the mu rows. Polynomials are written in the
// indeterminate q, highest degree first.
#ifndef VOREL_IO_KL_IO_H
#define VOREL_IO_KL_IO_H

#include <iosfwd>

namespace vorel {
namespace blocks {
class Block;
}
namespace ioutils {
class BlockWriter;
}
namespace kl {
class KLContext;
class KLPolRef;
class KLStore;
}

namespace kl_io {

// For each y, every x <= y with P(x, y) nonzero ("y: x: P", further x of the
// same y indented under the first, an empty line after each y), then the
// counts of nonzero and zero polynomials among the Bruhat-comparable pairs.
// block is the block of the filled context klc; its Bruhat order is built
// first (error::MemoryOverflow when memory runs out, nothing written).
std::ostream& printAllKL(std::ostream& strm, const kl::KLContext& klc, blocks::Block& block);

// For each y, the pairs (x, y) with x in the primitive list of y and x <= y
// in the Bruhat order, with P(x, y) (possibly 0), then the counts of
// comparable primitive pairs, null ones among them, and incomparable ones.
// The Bruhat order of block (the block of klc) and its full order are built
// first; running out of memory there throws error::MemoryOverflow before
// anything is written.
std::ostream& printPrimitiveKL(std::ostream& strm, const kl::KLContext& klc,
                               blocks::Block& block);

// The distinct nonzero polynomials of the store, one per line, lower degree
// first and at equal degree by the coefficients from the top down.
std::ostream& printKLList(std::ostream& strm, const kl::KLContext& klc);

// The nonzero polynomials of store (repeats included), one per line, in the
// order of polynomials::compare; printKLList of a context is that of its
// store. The memory taken is that of the polynomials of the most frequent
// size or an eighth of all, whichever is more, not of the whole list.
std::ostream& printPolynomials(std::ostream& strm, const kl::KLStore& store);

// Appends P to text as prettyprint::printPol writes it in the indeterminate
// q ("0" for zero, q^2+3q+1).
void appendPol(ioutils::BlockWriter& text, kl::KLPolRef P);

// For each y, "y: " and the pairs "(x,mu)" of its mu row joined by ",".
std::ostream& printMu(std::ostream& strm, const kl::KLContext& klc);

}  // namespace kl_io
}  // namespace vorel

#endif
