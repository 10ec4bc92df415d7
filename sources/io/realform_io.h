// The user's numbering and names of the real forms (or dual real forms) of
// a complex group: forms with fewer Cayley transforms to their most split
// Cartan class come first, and each is named by the classical real Lie
// algebras of its simple factors joined by "." (su(2,1).sl(2,R)).
#ifndef VOREL_IO_REALFORM_IO_H
#define VOREL_IO_REALFORM_IO_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "structure/lietype.h"
#include "utilities/tags.h"

namespace vorel {

namespace complexredgp {
class ComplexReductiveGroup;
}

namespace realform_io {

class Interface {
  std::vector<unsigned long> d_in;   // user number -> internal real form number
  std::vector<unsigned long> d_out;  // internal real form number -> user number
  std::vector<std::string> d_name;   // by user number

 public:
  Interface() {}
  // The real forms of G, named on the layout lo (the Lie type, inner class
  // type and permutation of the simple roots of G).
  Interface(const complexredgp::ComplexReductiveGroup& G, const lietype::Layout& lo);
  // The dual real forms of G, named on the dual of the layout lo of G.
  Interface(const complexredgp::ComplexReductiveGroup& G, const lietype::Layout& lo,
            tags::DualTag);

  void swap(Interface& other) { std::swap(*this, other); }

  std::size_t numRealForms() const { return d_in.size(); }
  // The internal number of user number j, and the user number of internal
  // number rf.
  unsigned long in(unsigned long j) const { return d_in[j]; }
  unsigned long out(unsigned long rf) const { return d_out[rf]; }
  const std::vector<unsigned long>& userToInternal() const { return d_in; }
  const std::vector<unsigned long>& internalToUser() const { return d_out; }
  // The name of the form of user number j.
  const char* typeName(unsigned long j) const { return d_name[j].c_str(); }
};

// For each user number i in increasing order: i, ": ", the name, a newline.
std::ostream& printRealForms(std::ostream& strm, const Interface& I);

}  // namespace realform_io
}  // namespace vorel

#endif
