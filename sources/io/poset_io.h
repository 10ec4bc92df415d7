// A partial order printed as a triangle of marks.
#ifndef VOREL_IO_POSET_IO_H
#define VOREL_IO_POSET_IO_H

#include <iosfwd>

namespace vorel {
namespace poset {
class Poset;
}

namespace poset_io {

// Line i (i = 0 .. n-1) holds one character per k from i to n-1: "*" when
// i <= k in the order, "." otherwise. Returns the stream.
std::ostream& printPoset(std::ostream& strm, const poset::Poset& order);

}  // namespace poset_io
}  // namespace vorel

#endif
