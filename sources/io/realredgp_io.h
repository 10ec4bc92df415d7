// Reports on a real form: its Cartan classes, the order of those classes,
// the strong real forms and the real Weyl group at one class, and the
// stabilizer of a block at one class.
#ifndef VOREL_IO_REALREDGP_IO_H
#define VOREL_IO_REALREDGP_IO_H

#include <cstddef>
#include <iosfwd>
#include <utility>

namespace vorel {
namespace complexredgp {
class ComplexReductiveGroup;
}
namespace complexredgp_io {
class Interface;
}
namespace realform_io {
class Interface;
}
namespace realredgp {
class RealReductiveGroup;
}

namespace realredgp_io {

// A real group with the printing interface of its complex group; owns
// neither.
class Interface {
  const realredgp::RealReductiveGroup* d_realGroup;
  const complexredgp_io::Interface* d_complexInterface;

 public:
  // Both objects must outlive the interface.
  Interface(const realredgp::RealReductiveGroup& G_R, const complexredgp_io::Interface& G_I)
      : d_realGroup(&G_R), d_complexInterface(&G_I) {}

  void swap(Interface& other) { std::swap(*this, other); }

  const realredgp::RealReductiveGroup& realGroup() const { return *d_realGroup; }
  const complexredgp_io::Interface& complexInterface() const { return *d_complexInterface; }
  // The complex group of the real group.
  const complexredgp::ComplexReductiveGroup& complexGroup() const;
  // The user numbering and names of the real forms of the complex group.
  const realform_io::Interface& realFormInterface() const;
};

// For each Cartan class of the real form, increasing, "Cartan #", c, ":"
// and the Cartan class report, with an empty line between classes. Builds
// the class objects it needs. Returns the stream.
std::ostream& printCartanClasses(std::ostream& strm, const Interface& RI);

// "0:", then one line "j: " and its lower covers (decreasing, joined by
// ",") for each Cartan class j > 0 below or at the most split class of the
// real form that covers something.
std::ostream& printCartanOrder(std::ostream& strm, const realredgp::RealReductiveGroup& G_R);

// The strong real forms at Cartan class c (which must carry the real form),
// by square class: for each strong real form the user number (through rfi)
// of its weak real form and its members in the fiber group. Builds class c
// when missing.
std::ostream& printStrongReal(std::ostream& strm, const realredgp::RealReductiveGroup& G_R,
                              const realform_io::Interface& rfi, std::size_t c);

// The structure of the real Weyl group of the real form at Cartan class c
// (which must carry the real form). Builds class c when missing.
std::ostream& printRealWeyl(std::ostream& strm, const realredgp::RealReductiveGroup& G_R,
                            std::size_t c);

// The structure of the stabilizer of the block of the real form and the
// dual real form drf (a number of the complex group) at Cartan class c,
// which must carry both.
std::ostream& printBlockStabilizer(std::ostream& strm, const realredgp::RealReductiveGroup& G_R,
                                   std::size_t c, std::size_t drf);

}  // namespace realredgp_io
}  // namespace vorel

#endif
