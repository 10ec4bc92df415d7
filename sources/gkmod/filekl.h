// Writers of the three binary files of a block and its KLV polynomials: the
// block file, the KLV matrix file (one record per block element, then a
// table of row positions) and the KLV polynomial file (the distinct
// polynomials). All integers are unsigned little-endian; the readers are in
// utilities/filekl_in.h.
#ifndef VOREL_GKMOD_FILEKL_H
#define VOREL_GKMOD_FILEKL_H

#include <iosfwd>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/kl.h"

namespace vorel {
namespace filekl {

// Whether the block file can hold b: its one-byte length field needs a
// maximal length of at most 255.
bool fitsBlockFile(const blocks::Block& b);

// Writes the block file of b: the size, rank and maximal length, the length
// table, the descent masks and the ascent table. Throws error::OutputError
// without writing anything when b does not fit the format, and when the
// stream has failed after any section.
void write_block_file(const blocks::Block& b, std::ostream& out);

// Writes the matrix file of the filled context klc: the row records of
// y = 0 .. N-1, the table of row position differences, and finally the
// magic number over the first field. The stream must allow seeking back to
// its start. Throws error::OutputError as soon as the stream has failed
// (after a row, the table or the magic number); the magic number is written
// only when everything before it was written.
void write_matrix_file(const kl::KLContext& klc, std::ostream& out);

// Writes the row record of y (y, the size n of its primitive list, the
// ceil(n/32) words of its primitive map, the polynomial numbers of its KL
// row) and returns the stream position just after the field y. Throws
// error::OutputError when the stream has failed afterwards.
std::streampos write_KL_row(const kl::KLContext& klc, blocks::BlockIndex y, std::ostream& out);

// Writes the polynomial file of a store: the number M of polynomials, M + 1
// offsets of 5 bytes into the coefficient area, then every coefficient as 4
// bytes. Throws error::OutputError when the stream has failed after any
// section.
void write_KL_store(const kl::KLStore& store, std::ostream& out);
void write_KL_store(const std::vector<kl::KLPol>& store, std::ostream& out);

}  // namespace filekl
}  // namespace vorel

#endif
