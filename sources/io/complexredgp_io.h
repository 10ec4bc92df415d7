// The printing interface of a complex group: the group (not owned) with the
// user numbering and names of its real forms and of its dual real forms; and
// the block size and grading reports of the group.
#ifndef VOREL_IO_COMPLEXREDGP_IO_H
#define VOREL_IO_COMPLEXREDGP_IO_H

#include <cstddef>
#include <iosfwd>
#include <utility>

#include "io/realform_io.h"
#include "structure/lietype.h"

namespace vorel {

namespace complexredgp {
class ComplexReductiveGroup;
}

namespace complexredgp_io {

class Interface {
  const complexredgp::ComplexReductiveGroup* d_complexGroup;  // not owned
  realform_io::Interface d_realFormInterface;
  realform_io::Interface d_dualRealFormInterface;

 public:
  // Keeps &G (which must outlive the interface) and numbers and names the
  // real forms and the dual real forms of G on its layout lo.
  Interface(const complexredgp::ComplexReductiveGroup& G, const lietype::Layout& lo);

  void swap(Interface& other) { std::swap(*this, other); }

  const complexredgp::ComplexReductiveGroup& complexGroup() const { return *d_complexGroup; }
  const realform_io::Interface& realFormInterface() const { return d_realFormInterface; }
  const realform_io::Interface& dualRealFormInterface() const { return d_dualRealFormInterface; }
};

// The block sizes: one row per real form and one column per dual real form,
// both in user order, each entry the number of elements of the block of the
// pair, right-aligned in (digits of the largest entry) + 2 characters.
std::ostream& printBlockSizes(std::ostream& strm, const Interface& I);

// The gradings of the fiber of Cartan class c (built first when missing),
// its weak real forms named by their user numbers.
std::ostream& printGradings(std::ostream& strm, std::size_t c, const Interface& I);

}  // namespace complexredgp_io
}  // namespace vorel

#endif
