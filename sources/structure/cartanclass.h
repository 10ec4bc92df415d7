// Involution data, fibers and Cartan classes.
//
// An involution theta of the character lattice (the involution of a Cartan
// class) sorts the roots into imaginary, real and complex ones. Its fiber
// holds the real-form data of the class: the fiber group and the adjoint
// fiber group (Z/2 subquotients), the grading of the imaginary roots at each
// adjoint fiber element, the weak real forms (orbits of the imaginary Weyl
// group on the adjoint fiber group), their square classes, and the strong
// real forms of each square class. An element of either fiber group is a
// number below 2^16 whose bit k is its coordinate on the k-th basis vector
// of the subquotient.
#ifndef VOREL_STRUCTURE_CARTANCLASS_H
#define VOREL_STRUCTURE_CARTANCLASS_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "structure/gradings.h"
#include "structure/rootdata.h"
#include "structure/tori.h"
#include "structure/weyl.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"
#include "utilities/bitvector.h"
#include "utilities/matrix.h"
#include "utilities/partition.h"
#include "utilities/size.h"
#include "utilities/subquotient.h"

namespace vorel {

namespace complexredgp {
class ComplexReductiveGroup;
}

namespace cartanclass {

typedef rootdata::RootNbr RootNbr;
typedef rootdata::RootList RootList;

// An element of a fiber group or of an adjoint fiber group.
typedef unsigned long FiberElt;
typedef unsigned long AdjointFiberElt;
// A strong real form representative: (fiber group element, square class).
typedef std::pair<unsigned short, unsigned short> StrongRealFormRep;

// How an involution theta of the lattice permutes the roots.
class InvolutionData {
  std::vector<RootNbr> d_rootInvolution;  // entry r is theta(r)
  bitmap::BitMap d_imaginary;             // theta(r) = r
  bitmap::BitMap d_real;                  // theta(r) = -r
  bitmap::BitMap d_complex;               // all other roots
  RootList d_simpleImaginary;             // simple roots of the imaginary system
  RootList d_simpleReal;                  // simple roots of the real system

 public:
  // The involution tw.theta of the twisted involution tw of G.
  InvolutionData(const complexredgp::ComplexReductiveGroup& G,
                 const weyl::WeylElt& tw);
  // The involution theta, an integer matrix on the lattice of rd. Throws
  // std::logic_error when theta maps a root to a non-root.
  InvolutionData(const rootdata::RootDatum& rd, const matrix::Matrix<int>& theta);
  // The involution whose images of the simple roots are the root numbers
  // images (one per simple root of rs).
  InvolutionData(const rootdata::RootSystem& rs, const RootList& images);

  void swap(InvolutionData& other) { std::swap(*this, other); }

  // theta as a permutation of the root numbers.
  const std::vector<RootNbr>& root_involution() const { return d_rootInvolution; }
  RootNbr root_involution(RootNbr r) const { return d_rootInvolution[r]; }
  const bitmap::BitMap& imaginary_roots() const { return d_imaginary; }
  const bitmap::BitMap& real_roots() const { return d_real; }
  const bitmap::BitMap& complex_roots() const { return d_complex; }
  // In the order of RootSystem::simpleBasis.
  const RootList& imaginary_basis() const { return d_simpleImaginary; }
  const RootList& real_basis() const { return d_simpleReal; }
  std::size_t imaginary_rank() const { return d_simpleImaginary.size(); }
  std::size_t real_rank() const { return d_simpleReal.size(); }

 private:
  // Sorts the roots by their image and finds the two simple systems.
  void classify_roots(const rootdata::RootSystem& rs);
};

// The real-form data of an involution theta of the lattice of a root datum.
class Fiber {
  tori::RealTorus d_torus;
  InvolutionData d_involutionData;
  subquotient::Subquotient d_fiberGroup;         // of (Z/2)^n, n the lattice rank
  subquotient::Subquotient d_adjointFiberGroup;  // of (Z/2)^r, r the semisimple rank
  bitmap::BitMap d_baseNoncompact;                   // noncompact imaginary roots at 0
  gradings::Grading d_baseGrading;                   // all simple imaginary roots
  std::vector<bitmap::BitMap> d_noncompactShifts;    // per adjoint basis vector
  std::vector<gradings::Grading> d_gradingShifts;    // the same on simple imaginary roots
  bitvector::BitMatrix d_fiberMap;               // fiber group -> adjoint fiber group
  partition::Partition d_weakReal;                   // of the adjoint fiber group
  // the action of the simple imaginary reflections on the adjoint fiber
  std::vector<bitset::BitSet<16> > d_weakMask;
  std::vector<unsigned long> d_weakTranslation;
  partition::Partition d_realFormPartition;          // weak real forms into square classes
  // the strong real forms of each square class, a partition of the fiber
  // group built on the first request (empty until then), from the action of
  // the simple imaginary reflections: a mask and a translation per root
  mutable std::vector<partition::Partition> d_strongReal;
  std::vector<bitset::BitSet<16> > d_strongMask;
  std::vector<unsigned long> d_strongTranslation;
  std::vector<StrongRealFormRep> d_strongRealFormReps;  // per weak real form

 public:
  // The fiber of the involution theta (an integer matrix) of the lattice of
  // rd. Throws std::logic_error when theta maps a root to a non-root, or when
  // no strong real form lies over a weak real form of its square class.
  Fiber(const rootdata::RootDatum& rd, const matrix::Matrix<int>& theta);

  // The grading of the simple imaginary roots at the adjoint fiber element x:
  // bit j set when the j-th simple imaginary root is noncompact at x.
  gradings::Grading grading(AdjointFiberElt x) const;
  // The imaginary roots that are noncompact at x (capacity 2N).
  bitmap::BitMap noncompactRoots(AdjointFiberElt x) const;
  // The imaginary roots that are compact at x.
  bitmap::BitMap compactRoots(AdjointFiberElt x) const;
  // The coordinates in the fiber group of the cocharacter v reduced mod 2.
  bitvector::BitVector<16> mAlpha(const matrix::Vector<int>& v) const;
  // The image of the fiber group element x in the adjoint fiber group.
  AdjointFiberElt toAdjoint(FiberElt x) const;
  // The weak real form of strong real form k of square class c.
  unsigned short toWeakReal(unsigned short k, unsigned short c) const;
  // An adjoint fiber element at which the simple imaginary roots have the
  // grading g. Throws std::runtime_error
  // "Representative of impossible grading requested" when there is none.
  AdjointFiberElt gradingRep(const gradings::Grading& g) const;
  // The adjoint fiber elements that change no simple imaginary grading, as a
  // subspace of (Z/2)^(adjoint fiber rank).
  subquotient::Subspace gradingGroup(const rootdata::RootSystem& rs) const;

  const tori::RealTorus& torus() const { return d_torus; }
  const InvolutionData& involution_data() const { return d_involutionData; }
  const matrix::Matrix<int>& involution() const { return d_torus.involution(); }
  const RootList& simpleImaginary() const { return d_involutionData.imaginary_basis(); }
  const RootList& simpleReal() const { return d_involutionData.real_basis(); }
  const bitmap::BitMap& imaginaryRootSet() const { return d_involutionData.imaginary_roots(); }
  const bitmap::BitMap& realRootSet() const { return d_involutionData.real_roots(); }
  const bitmap::BitMap& complexRootSet() const { return d_involutionData.complex_roots(); }
  std::size_t imaginaryRank() const { return simpleImaginary().size(); }

  const subquotient::Subquotient& fiberGroup() const { return d_fiberGroup; }
  const subquotient::Subquotient& adjointFiberGroup() const { return d_adjointFiberGroup; }
  const bitmap::BitMap& baseNoncompact() const { return d_baseNoncompact; }
  const gradings::Grading& baseGrading() const { return d_baseGrading; }
  const std::vector<bitmap::BitMap>& noncompactShifts() const { return d_noncompactShifts; }
  const std::vector<gradings::Grading>& gradingShifts() const { return d_gradingShifts; }
  const bitvector::BitMatrix& fiberMap() const { return d_fiberMap; }
  const partition::Partition& weakReal() const { return d_weakReal; }
  const partition::Partition& realFormPartition() const { return d_realFormPartition; }
  // The strong real forms of square class c, built on the first request.
  const partition::Partition& strongReal(std::size_t c) const;
  const std::vector<StrongRealFormRep>& strongRepresentatives() const {
    return d_strongRealFormReps;
  }
  const StrongRealFormRep& strongRepresentative(std::size_t w) const {
    return d_strongRealFormReps[w];
  }

  // The number of weak real forms, and of square classes.
  std::size_t numRealForms() const { return d_weakReal.classCount(); }
  std::size_t numSquareClasses() const { return d_strongReal.size(); }
  // The dimensions of the fiber group and of the adjoint fiber group.
  std::size_t fiberRank() const { return d_fiberGroup.dimension(); }
  std::size_t adjointFiberRank() const { return d_adjointFiberGroup.dimension(); }
  // Their numbers of elements.
  std::size_t fiberSize() const { return std::size_t(1) << fiberRank(); }
  std::size_t adjointFiberSize() const { return std::size_t(1) << adjointFiberRank(); }
  // The square class of weak real form w.
  std::size_t square_class(std::size_t w) const { return d_realFormPartition(w); }
  // The adjoint fiber elements of weak real form w, in increasing order.
  std::vector<AdjointFiberElt> weakRealOrbit(std::size_t w) const;
  // The least adjoint fiber element of weak real form w.
  AdjointFiberElt weakRealRep(std::size_t w) const { return d_weakReal.classRep(w); }

 private:
  // The construction steps, in order; imaginaryList holds the imaginary
  // roots in increasing order.
  void fillBaseGrading(const rootdata::RootDatum& rd, const RootList& imaginaryList);
  void fillShifts(const rootdata::RootDatum& rd, const RootList& imaginaryList);
  void fillFiberMap(const rootdata::RootDatum& rd);
  void fillWeakRealForms(const rootdata::RootDatum& rd);
  void fillSquareClasses();
  void fillStrongActions(const rootdata::RootDatum& rd);
  void fillStrongRealFormReps();
};

// The bit set whose bit i is set when rl[i] lies in set; a root number at or
// beyond the capacity of set counts as absent.
gradings::Grading restrictGrading(const bitmap::BitMap& set, const RootList& rl);

// The least grading, in GradingCompare order, of the simple roots of rs (bit
// i: simple root i imaginary and noncompact) over the adjoint fiber elements
// of weak real form k of fiber.
gradings::Grading specialGrading(const Fiber& fiber, std::size_t k,
                                 const rootdata::RootSystem& rs);

// Mutually orthogonal imaginary roots, noncompact at the representative of
// weak real form k, whose Cayley transforms lead to the most split Cartan
// class of the weak form (a set over all root numbers).
bitmap::BitMap toMostSplit(const Fiber& fiber, std::size_t k,
                           const rootdata::RootSystem& rs);

// The sum of the positive roots that are compact imaginary at the adjoint
// fiber element x, in lattice coordinates.
matrix::Vector<int> compactTwoRho(AdjointFiberElt x, const Fiber& fiber,
                                  const rootdata::RootDatum& rd);

// The r x r matrix -C^T (r the semisimple rank of rs), where column i of C
// expresses the image of simple root i on the simple roots: the action of
// the involution on the adjoint fiber coordinates.
matrix::Matrix<int> adjoint_involution(const rootdata::RootSystem& rs,
                                       const InvolutionData& id);

// One conjugacy class of Cartan subgroups: the fiber of its involution theta,
// the dual fiber (of -theta^T on the dual root datum), the simple complex
// roots and the number of twisted involutions in the class.
class CartanClass {
  Fiber d_fiber;
  Fiber d_dualFiber;
  RootList d_simpleComplex;
  size::SizeType d_orbitSize;

 public:
  // rd the root datum, drd its dual, theta the class's involution of the
  // character lattice.
  CartanClass(const rootdata::RootDatum& rd, const rootdata::RootDatum& drd,
              const matrix::Matrix<int>& theta);

  // The involution theta.
  const matrix::Matrix<int>& involution() const { return d_fiber.involution(); }
  // Whether no simple imaginary root is noncompact at the representative of
  // weak real form k of the fiber.
  bool isMostSplit(unsigned short k) const;

  const Fiber& fiber() const { return d_fiber; }
  const Fiber& dualFiber() const { return d_dualFiber; }
  // Component by component, the simple roots of one component out of each
  // pair of components of the complex roots that theta exchanges.
  const RootList& simpleComplex() const { return d_simpleComplex; }
  const size::SizeType& orbitSize() const { return d_orbitSize; }

  std::size_t numRealForms() const { return d_fiber.numRealForms(); }
  std::size_t numDualRealForms() const { return d_dualFiber.numRealForms(); }
  std::size_t fiberSize() const { return d_fiber.fiberSize(); }
  std::size_t dualFiberSize() const { return d_dualFiber.fiberSize(); }

 private:
  RootList makeSimpleComplex(const rootdata::RootDatum& rd) const;
  size::SizeType orbit_size(const rootdata::RootSystem& rs) const;
};

}  // namespace cartanclass
}  // namespace vorel

#endif
