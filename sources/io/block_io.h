// Listings of a block: one line per element with its KGB pair, length,
// Cartan class, descent statuses, cross actions, Cayley pairs and
// involution, in columns whose widths come from the data.
#ifndef VOREL_IO_BLOCK_IO_H
#define VOREL_IO_BLOCK_IO_H

#include <cstddef>
#include <iosfwd>

#include "gkmod/descents.h"
#include "utilities/bitset.h"

namespace vorel {
namespace blocks {
class Block;
}

namespace block_io {

// Every element z: z, "(x,y):", length, Cartan class, the descent statuses,
// the cross actions, the Cayley pairs ("*" where undefined) and the reduced
// word of the involution. The block must have its twisted Weyl group
// unless it is empty. Returns the stream.
std::ostream& printBlock(std::ostream& strm, const blocks::Block& block);

// As printBlock, with the reduction word of the involution as a twisted
// involution (nothing for the identity) in the last field.
std::ostream& printBlockD(std::ostream& strm, const blocks::Block& block);

// The elements at which every simple root of the involution support is a
// descent: z, "(x,y):", length, Cartan class, the descent statuses, the
// descent statuses restricted to the support ("* " elsewhere) and the
// reduction word of the involution.
std::ostream& printBlockU(std::ostream& strm, const blocks::Block& block);

// "[", the code ("C+", "rn", "i1", "i2", "ic", "C-", "r2", "r1") of each
// simple root below rank in the mask, "* " for the others, joined by ",",
// "]".
std::ostream& printDescent(std::ostream& strm, const descents::DescentStatus& status,
                           std::size_t rank, bitset::BitSet<16> mask);

}  // namespace block_io
}  // namespace vorel

#endif
