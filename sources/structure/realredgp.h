// Real reductive groups: one real form of a complex group with its inner
// class, with the component group of its group of real points (read off the
// real torus of its most split Cartan class) and five status flags.
#ifndef VOREL_STRUCTURE_REALREDGP_H
#define VOREL_STRUCTURE_REALREDGP_H

#include <cstddef>

#include "structure/complexredgp.h"
#include "utilities/bitvector.h"

namespace vorel {
namespace realredgp {

typedef complexredgp::RealFormNbr RealFormNbr;

class RealReductiveGroup {
 public:
  // Bit numbers of the status word.
  enum StatusBits { IsConnected, IsCompact, IsQuasisplit, IsSplit, IsSemisimple,
                    numStatusBits };

 private:
  const complexredgp::ComplexReductiveGroup& d_complexGroup;  // not owned
  RealFormNbr d_realForm;
  bitvector::BitVectorList<16> d_dualComponentReps;    // (Z/2)^k, k the length
  unsigned long d_status;

 public:
  // Real form rf of G, which must outlive the real group. Builds the class
  // object of rf's most split Cartan class when G has none yet.
  RealReductiveGroup(const complexredgp::ComplexReductiveGroup& G, RealFormNbr rf);

  // Exchanges real forms, component groups and status words; the complex
  // group references stay (both must be real forms of the same group).
  void swap(RealReductiveGroup& other);

  RealFormNbr realForm() const { return d_realForm; }
  const complexredgp::ComplexReductiveGroup& complexGroup() const { return d_complexGroup; }

  // The component group (Z/2)^k as k vectors over Z/2.
  const bitvector::BitVectorList<16>& dualComponentReps() const { return d_dualComponentReps; }
  std::size_t numComponentGenerators() const { return d_dualComponentReps.size(); }

  unsigned long status() const { return d_status; }
  bool isConnected() const { return (d_status >> IsConnected) & 1; }
  bool isCompact() const { return (d_status >> IsCompact) & 1; }
  bool isQuasisplit() const { return (d_status >> IsQuasisplit) & 1; }
  bool isSplit() const { return (d_status >> IsSplit) & 1; }
  bool isSemisimple() const { return (d_status >> IsSemisimple) & 1; }

  const rootdata::RootDatum& rootDatum() const { return d_complexGroup.rootDatum(); }
  const weyl::WeylGroup& weylGroup() const { return d_complexGroup.weylGroup(); }
  const tits::TitsGroup& titsGroup() const { return d_complexGroup.titsGroup(); }
  std::size_t semisimpleRank() const { return d_complexGroup.semisimpleRank(); }
  std::size_t rank() const { return d_complexGroup.rank(); }
  // The most split Cartan class of the real form, and the set of classes
  // that carry it.
  complexredgp::CartanNbr mostSplit() const { return d_complexGroup.mostSplit(d_realForm); }
  bitmap::BitMap Cartan_set() const { return d_complexGroup.Cartan_set(d_realForm); }
};

}  // namespace realredgp
}  // namespace vorel

#endif
