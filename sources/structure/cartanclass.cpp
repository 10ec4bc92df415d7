// Involution data, fibers and Cartan classes.
#include "structure/cartanclass.h"

#include <iterator>
#include <set>
#include <stdexcept>

#include "structure/complexredgp.h"
#include "structure/dynkin.h"
#include "structure/weylsize.h"
#include "utilities/tags.h"

namespace vorel {
namespace cartanclass {

namespace {

// The action of the simple imaginary reflections on a Z/2 space whose
// elements are numbers: generator j fixes x when the simple imaginary root j
// is compact at x (bit j of the base grading equals the parity of x against
// mask j), and adds translation j to x otherwise.
class FiberAction {
  gradings::Grading d_baseGrading;
  std::vector<bitset::BitSet<16> > d_mask;
  std::vector<unsigned long> d_translation;

 public:
  // Both vectors hold one entry per simple imaginary root, in the same order as the bits of the
  // base grading. The same class serves the adjoint fiber and the fiber group, with different
  // masks and translations.
  FiberAction(const gradings::Grading& baseGrading,
              const std::vector<bitset::BitSet<16> >& mask,
              const std::vector<unsigned long>& translation)
      : d_baseGrading(baseGrading), d_mask(mask), d_translation(translation) {}

  // With base bit 1, mask 0b01 and translation 0b10, x = 0 has parity 0 and goes to 2, x = 2 goes
  // back to 0, and x = 1 has parity 1 and stays. Applying a generator twice gives x back because a
  // root takes an even value on its own coroot, so the translation does not alter the parity.
  unsigned long operator()(std::size_t j, unsigned long x) const {
    const unsigned parity = bitset::BitSet<16>(x).scalarProduct(d_mask[j]);
    if (unsigned(d_baseGrading.test(j)) == parity)
      return x;
    return x ^ d_translation[j];
  }
};

// The k-th basis vector of the subquotient q, in the ambient space.
bitvector::BitVector<16> basisVector(const subquotient::Subquotient& q, std::size_t k) {
  // The support lists which basis vectors of the space represent the quotient, so the k-th
  // coordinate belongs to the k-th set bit and not to basis vector k itself. k must be below the
  // dimension of q.
  bitset::BitSet<16>::iterator it = q.support().begin();
  for (std::size_t i = 0; i < k; ++i)
    ++it;
  return q.space().basis(*it);
}

// The number whose bits are the coordinates of v.
unsigned long toNumber(const bitvector::BitVector<16>& v) { return v.data().to_ulong(); }

// The vector of size n whose coordinates are the bits of x.
bitvector::BitVector<16> toVector(unsigned long x, std::size_t n) {
  return bitvector::BitVector<16>(bitset::BitSet<16>(x), n);
}

// Returning the subquotient by value lets the Fiber constructor build both groups in its
// initialiser list.
subquotient::Subquotient dualPi0(const matrix::Matrix<int>& tau) {
  subquotient::Subquotient result;
  tori::dualPi0(result, tau);
  return result;
}

}  // namespace

// ---------------------------------------------------------------------------
// Involution data

InvolutionData::InvolutionData(const complexredgp::ComplexReductiveGroup& G,
                               const weyl::WeylElt& tw)
    : d_rootInvolution(G.rootSystem().extend_to_roots(
          G.twistedWeylGroup().simple_images(G.rootSystem(), tw))) {
  classify_roots(G.rootSystem());
}

InvolutionData::InvolutionData(const rootdata::RootDatum& rd,
                               const matrix::Matrix<int>& theta)
    : d_rootInvolution(rd.rootPermutation(theta)) {
  // This check has to come before the classification, which would otherwise file a root with an
  // out-of-range image among the complex roots.
  for (RootNbr image : d_rootInvolution)
    if (image >= rd.numRoots())
      throw std::logic_error("involution data: the involution maps a root to a non-root");
  classify_roots(rd);
}

// Opposite roots have numbers that add up to numRoots - 1, which is how the real roots are
// recognised. With 6 roots, root 1 sent to 4 is real because 1 + 4 + 1 = 6. Each root lands in
// exactly one of the three sets.
void InvolutionData::classify_roots(const rootdata::RootSystem& rs) {
  const std::size_t numRoots = 2 * rs.numPosRoots();
  d_imaginary = bitmap::BitMap(numRoots);
  d_real = bitmap::BitMap(numRoots);
  d_complex = bitmap::BitMap(numRoots);
  for (RootNbr r = 0; r < numRoots; ++r) {
    const RootNbr image = d_rootInvolution[r];
    if (image == r)
      d_imaginary.insert(r);
    else if (r + image + 1 == numRoots)
      d_real.insert(r);
    else
      d_complex.insert(r);
  }
  // The order of this list fixes the meaning of index j everywhere in Fiber: bit j of a grading,
  // and entry j of the masks and translations.
  d_simpleImaginary = rs.simpleBasis(d_imaginary);
  d_simpleReal = rs.simpleBasis(d_real);
}

// ---------------------------------------------------------------------------
// Fibers

Fiber::Fiber(const rootdata::RootDatum& rd, const matrix::Matrix<int>& theta)
    : d_torus(theta),
      d_involutionData(rd, theta),
      d_fiberGroup(dualPi0(theta.negative_transposed())),
      d_adjointFiberGroup(dualPi0(adjoint_involution(rd, d_involutionData))) {
  // This list and the coordinate and mod 2 lists derived from it share one index, so entry i
  // refers to the same root in all of them.
  RootList imaginaryList;
  const bitmap::BitMap& imaginary = d_involutionData.imaginary_roots();
  for (bitmap::BitMap::iterator it = imaginary.begin(); it(); ++it)
    imaginaryList.push_back(*it);

  // The order matters. The weak real forms need the base grading and the shifts, the square
  // classes need the weak real forms and the fiber map, the strong actions need the shifts, the
  // fiber map and the number of square classes, and the representatives need the partitions and
  // the map.
  fillBaseGrading(rd, imaginaryList);
  fillShifts(rd, imaginaryList);
  fillFiberMap(rd);
  fillWeakRealForms(rd);
  fillSquareClasses();
  fillStrongActions(rd);
  fillStrongRealFormReps();
}

void Fiber::fillBaseGrading(const rootdata::RootDatum& rd, const RootList& imaginaryList) {
  // an imaginary root is noncompact at 0 when its height in the imaginary
  // system is odd
  const RootList& simpleImaginary = d_involutionData.imaginary_basis();
  d_baseNoncompact = bitmap::BitMap(2 * rd.numPosRoots());
  // Without imaginary roots there is no basis to express anything on, and the set stays empty.
  if (!simpleImaginary.empty()) {
    std::vector<matrix::Vector<int> > coordinates;
    rd.toRootBasis(imaginaryList.begin(), imaginaryList.end(),
                   std::back_inserter(coordinates), simpleImaginary);
    for (std::size_t i = 0; i < imaginaryList.size(); ++i) {
      int height = 0;
      for (int c : coordinates[i])
        height += c;
      // Negative roots have negative heights, and in C++ -3 % 2 is -1, so the test compares with 0
      // and not with 1. A root and its negative therefore get the same grading.
      if (height % 2 != 0)
        d_baseNoncompact.insert(imaginaryList[i]);
    }
  }
  // Simple imaginary roots have height 1, which is odd, so all of them are noncompact at 0. This
  // keeps d_baseGrading equal to the restriction of d_baseNoncompact to the simple imaginary
  // roots.
  d_baseGrading = gradings::Grading(constants::lMask[simpleImaginary.size()]);
}

// Gradings are affine in the fiber element: adding basis vector k flips the roots whose pairing
// with it is odd. Storing those flips per basis vector lets grading() and noncompactRoots() work
// by XOR alone.
void Fiber::fillShifts(const rootdata::RootDatum& rd, const RootList& imaginaryList) {
  // the shifts of the gradings caused by the adjoint basis vectors
  const RootList& simpleImaginary = d_involutionData.imaginary_basis();
  // Adjoint fiber vectors are given by their values on the simple roots, so a root pairs with them
  // through its coefficients on the simple roots, not through its lattice coordinates.
  std::vector<bitvector::BitVector<16> > imaginaryMod2, simpleImaginaryMod2;
  for (RootNbr r : imaginaryList)
    imaginaryMod2.push_back(bitvector::BitVector<16>(rd.root_expr(r)));
  for (RootNbr r : simpleImaginary)
    simpleImaginaryMod2.push_back(bitvector::BitVector<16>(rd.root_expr(r)));
  for (std::size_t k = 0; k < d_adjointFiberGroup.dimension(); ++k) {
    const bitvector::BitVector<16> v = basisVector(d_adjointFiberGroup, k);
    // The capacity must match that of d_baseNoncompact, with which this set is later combined by
    // XOR.
    bitmap::BitMap shift(2 * rd.numPosRoots());
    for (std::size_t i = 0; i < imaginaryList.size(); ++i)
      if (imaginaryMod2[i].scalarProduct(v) != 0)
        shift.insert(imaginaryList[i]);
    d_noncompactShifts.push_back(shift);
    // This is the same flip seen on the simple imaginary roots only, with bit j for simple
    // imaginary root j instead of a root number.
    gradings::Grading gradingShift;
    for (std::size_t j = 0; j < simpleImaginary.size(); ++j)
      if (simpleImaginaryMod2[j].scalarProduct(v) != 0)
        gradingShift.set(j);
    d_gradingShifts.push_back(gradingShift);
  }
}

void Fiber::fillFiberMap(const rootdata::RootDatum& rd) {
  // the map from the fiber group to the adjoint fiber group: a cocharacter
  // mod 2 goes to its pairings with the simple roots
  const std::size_t semisimpleRank = rd.semisimpleRank();
  const std::size_t adjointRank = d_adjointFiberGroup.dimension();
  const std::size_t fiberRank = d_fiberGroup.dimension();
  std::vector<bitvector::BitVector<16> > simpleRootMod2;
  for (std::size_t i = 0; i < semisimpleRank; ++i)
    simpleRootMod2.push_back(bitvector::BitVector<16>(rd.simpleRoot(i)));
  d_fiberMap = bitvector::BitMatrix(adjointRank, fiberRank);
  // Column k of the matrix is the image of fiber basis vector k. For u = (0, 1) and simple root
  // (2, -1) the pairing is -1, odd, so the bit is set; for u = (1, 0) it is 2 and the bit is
  // clear.
  for (std::size_t k = 0; k < fiberRank; ++k) {
    const bitvector::BitVector<16> u = basisVector(d_fiberGroup, k);
    bitvector::BitVector<16> pairing(semisimpleRank);
    for (std::size_t i = 0; i < semisimpleRank; ++i)
      pairing.set(i, u.scalarProduct(simpleRootMod2[i]) != 0);
    // The pairings are a vector of the ambient (Z/2)^r, so they have to be reduced to coordinates
    // on the adjoint fiber basis before they can fill a column.
    const bitvector::BitVector<16> column = d_adjointFiberGroup.toBasis(pairing);
    for (std::size_t i = 0; i < adjointRank; ++i)
      d_fiberMap.set(i, k, column[i]);
  }
}

void Fiber::fillWeakRealForms(const rootdata::RootDatum& rd) {
  // weak real forms: orbits of the imaginary Weyl group on the adjoint fiber
  const RootList& simpleImaginary = d_involutionData.imaginary_basis();
  const std::size_t semisimpleRank = rd.semisimpleRank();
  const std::size_t adjointRank = d_adjointFiberGroup.dimension();
  d_weakMask.resize(simpleImaginary.size());
  // The mask is the transpose of the shifts: bit k of mask j says whether basis vector k flips
  // root j. The parity of x against mask j is then the change of the grading of root j between 0
  // and x.
  for (std::size_t j = 0; j < simpleImaginary.size(); ++j) {
    for (std::size_t k = 0; k < adjointRank; ++k)
      if (d_gradingShifts[k].test(j))
        d_weakMask[j].set(k);
    // This is the coroot of simple imaginary root j mod 2, given by its pairings with the simple
    // roots. In type A2 with j the first simple root, the brackets 2 and -1 give the bits 0 and 1.
    // Testing against 0 also catches negative odd brackets.
    bitvector::BitVector<16> mAlpha(semisimpleRank);
    for (std::size_t i = 0; i < semisimpleRank; ++i)
      mAlpha.set(i, rd.bracket(rd.simpleRootNumber(i), simpleImaginary[j]) % 2 != 0);
    d_weakTranslation.push_back(toNumber(d_adjointFiberGroup.toBasis(mAlpha)));
  }
  // Take base grading 0b11, masks 0b01 and 0b10, and translations 0b10 and 0b01, as in type A2
  // with all roots imaginary. Then 0 goes to 2 under the first generator and to 1 under the
  // second, while both roots are compact at 3, which stays fixed. The orbits {0, 1, 2} and {3} are
  // two weak real forms.
  d_weakReal = partition::orbits(FiberAction(d_baseGrading, d_weakMask, d_weakTranslation),
                                 simpleImaginary.size(), std::size_t(1) << adjointRank);
}

void Fiber::fillSquareClasses() {
  // square classes: cosets of the image of the fiber map
  const std::size_t adjointRank = d_adjointFiberGroup.dimension();
  bitvector::BitVectorList<16> standard;
  bitvector::initBasis(standard, adjointRank);
  // The quotient of the whole adjoint fiber group by the image of the fiber map has the square
  // classes as its elements. If the map is onto, the quotient has dimension 0 and all weak real
  // forms fall into one class.
  const subquotient::Subquotient cosets(standard, d_fiberMap.image(), adjointRank);
  std::vector<std::uint64_t> squareClass;
  // One representative per orbit is enough: the translations of the weak action are images of
  // coroots under the fiber map, so an orbit never leaves its coset. The coset coordinates serve
  // only as labels that are equal within a class.
  for (std::size_t w = 0; w < d_weakReal.classCount(); ++w)
    squareClass.push_back(
        toNumber(cosets.toBasis(toVector(d_weakReal.classRep(w), adjointRank))));
  d_realFormPartition = partition::Partition(squareClass, tags::UnnormalizedTag());
}

void Fiber::fillStrongActions(const rootdata::RootDatum& rd) {
  // strong real forms of each square class: orbits on the fiber group, one
  // partition per square class, each built when asked for
  const RootList& simpleImaginary = d_involutionData.imaginary_basis();
  const std::size_t fiberRank = d_fiberGroup.dimension();
  std::vector<gradings::Grading> fiberShift;  // grading change of fiber basis vector i
  // Fiber basis vector i changes gradings through its image, so its shift is the XOR of the
  // adjoint shifts picked out by column i of the fiber map.
  for (std::size_t i = 0; i < fiberRank; ++i)
    fiberShift.push_back(bitvector::combination(d_gradingShifts, d_fiberMap.columns()[i]));
  d_strongMask.resize(simpleImaginary.size());
  for (std::size_t j = 0; j < simpleImaginary.size(); ++j) {
    for (std::size_t i = 0; i < fiberRank; ++i)
      if (fiberShift[i].test(j))
        d_strongMask[j].set(i);
    // Here the coroot is reduced in lattice coordinates and then written on the fiber basis, while
    // the weak action uses its pairings with the simple roots. The fiber map takes this
    // translation to the weak one.
    d_strongTranslation.push_back(toNumber(
        d_fiberGroup.toBasis(bitvector::BitVector<16>(rd.coroot(simpleImaginary[j])))));
  }
  // The partitions are left empty, which strongReal() reads as not yet built. The length of this
  // vector is also what numSquareClasses() returns, so it must be set even if no partition is ever
  // requested.
  d_strongReal.resize(d_realFormPartition.classCount());
}

void Fiber::fillStrongRealFormReps() {
  // a strong real form over each weak real form
  const std::size_t adjointRank = d_adjointFiberGroup.dimension();
  const std::size_t fiberRank = d_fiberGroup.dimension();
  std::vector<bitvector::BitVector<16> > columns;
  for (std::size_t k = 0; k < fiberRank; ++k)
    columns.push_back(d_fiberMap.column(k));
  for (std::size_t w = 0; w < d_weakReal.classCount(); ++w) {
    // Each square class has a base point a, the representative of its first-listed weak real form
    // as given by classRep. Fiber element 0 stands over a, and x stands over a plus its image. The
    // solution x of image(x) = a ^ b therefore lies over the representative b of form w.
    const std::size_t c = d_realFormPartition(w);
    const unsigned long a = d_weakReal.classRep(d_realFormPartition.classRep(c));
    const unsigned long b = d_weakReal.classRep(w);
    bitvector::BitVector<16> x(fiberRank);
    // a and b lie in the same coset of the image of the fiber map by the choice of c, so a
    // solution is expected and its absence means that the tables disagree.
    if (!bitvector::firstSolution(x, columns, toVector(a ^ b, adjointRank)))
      throw std::logic_error(
          "fiber: no strong real form lies over a weak real form of its square class");
    d_strongRealFormReps.push_back(
        StrongRealFormRep(static_cast<unsigned short>(toNumber(x)),
                          static_cast<unsigned short>(c)));
  }
}

// This const method fills a mutable cache, so a first call writes to the fiber. c must be below
// numSquareClasses(). A built partition covers at least one element, hence size 0 can only mean
// that it has not been built.
const partition::Partition& Fiber::strongReal(std::size_t c) const {
  partition::Partition& result = d_strongReal[c];
  if (result.size() == 0) {
    // The masks and translations are shared by all square classes; what differs is the base
    // grading, taken at the base point of class c, over which fiber element 0 stands.
    const gradings::Grading base = grading(d_weakReal.classRep(d_realFormPartition.classRep(c)));
    partition::orbits(FiberAction(base, d_strongMask, d_strongTranslation),
                      d_strongMask.size(), fiberSize())
        .swap(result);
  }
  return result;
}

// The orbit is found by a search from the representative. The set keeps out elements already seen,
// so each is expanded once and the search ends, and it also gives the increasing order of the
// result. The order in which the pending elements are taken does not matter.
std::vector<AdjointFiberElt> Fiber::weakRealOrbit(std::size_t w) const {
  const FiberAction action(d_baseGrading, d_weakMask, d_weakTranslation);
  std::set<AdjointFiberElt> orbit;
  std::vector<AdjointFiberElt> queue(1, weakRealRep(w));
  orbit.insert(queue.front());
  while (!queue.empty()) {
    const AdjointFiberElt x = queue.back();
    queue.pop_back();
    for (std::size_t j = 0; j < d_weakMask.size(); ++j) {
      const AdjointFiberElt y = action(j, x);
      if (y < adjointFiberSize() && orbit.insert(y).second)
        queue.push_back(y);
    }
  }
  return std::vector<AdjointFiberElt>(orbit.begin(), orbit.end());
}

// With base grading 0b11 and shifts 0b01 and 0b10, x = 2 selects the second shift and gives 0b11 ^
// 0b10 = 0b01: only the first simple imaginary root stays noncompact.
gradings::Grading Fiber::grading(AdjointFiberElt x) const {
  return d_baseGrading ^ bitvector::combination(d_gradingShifts, bitset::BitSet<16>(x));
}

// The formula is that of grading(), applied to all imaginary roots. In type A2 with all roots
// imaginary, alpha_0 + alpha_1 has height 2 and is compact at 0. A basis vector that pairs oddly
// with alpha_1 alone among the simple roots makes the sum noncompact and alpha_1 compact.
bitmap::BitMap Fiber::noncompactRoots(AdjointFiberElt x) const {
  bitmap::BitMap result = d_baseNoncompact;
  for (std::size_t k = 0; k < d_noncompactShifts.size(); ++k)
    if ((x >> k) & 1)
      result ^= d_noncompactShifts[k];
  return result;
}

// The complement is taken within the imaginary roots, so real and complex roots are in neither
// this set nor the noncompact one.
bitmap::BitMap Fiber::compactRoots(AdjointFiberElt x) const {
  bitmap::BitMap result = d_involutionData.imaginary_roots();
  result.andnot(noncompactRoots(x));
  return result;
}

bitvector::BitVector<16> Fiber::mAlpha(const matrix::Vector<int>& v) const {
  return d_fiberGroup.toBasis(bitvector::BitVector<16>(v));
}

AdjointFiberElt Fiber::toAdjoint(FiberElt x) const {
  return d_fiberMap.apply(toVector(x, d_fiberMap.numColumns())).data().to_ulong();
}

// This reverses the construction of the strong representatives: the image b of the orbit's
// representative is added to the base point a of class c, and the sum is looked up among the weak
// real forms. Leaving out a would be right only for a class whose base point is 0. The call to
// strongReal() may build the partition.
unsigned short Fiber::toWeakReal(unsigned short k, unsigned short c) const {
  const unsigned long a = d_weakReal.classRep(d_realFormPartition.classRep(c));
  const unsigned long b = toAdjoint(strongReal(c).classRep(k));
  return static_cast<unsigned short>(d_weakReal(a ^ b));
}

// Since grading(x) is the base grading plus a combination of shifts, x solves a linear system with
// the shifts as columns and g ^ base on the right. For base 0b11, shifts 0b01 and 0b10 and g =
// 0b01, the right side is 0b10 and x = 2. Solutions can differ by elements of gradingGroup(), and
// one of them is returned.
AdjointFiberElt Fiber::gradingRep(const gradings::Grading& g) const {
  const std::size_t n = imaginaryRank();
  std::vector<bitvector::BitVector<16> > columns;
  for (const gradings::Grading& shift : d_gradingShifts)
    columns.push_back(bitvector::BitVector<16>(shift, n));
  bitvector::BitVector<16> x;
  if (!bitvector::firstSolution(x, columns,
                                   bitvector::BitVector<16>(g ^ d_baseGrading, n)))
    throw std::runtime_error("Representative of impossible grading requested");
  return toNumber(x);
}

// ---------------------------------------------------------------------------
// Free functions on fibers

gradings::Grading restrictGrading(const bitmap::BitMap& set, const RootList& rl) {
  gradings::Grading result;
  for (std::size_t i = 0; i < rl.size(); ++i)
    if (rl[i] < set.capacity() && set.isMember(rl[i]))
      result.set(i);
  return result;
}

gradings::Grading specialGrading(const Fiber& fiber, std::size_t k,
                                 const rootdata::RootSystem& rs) {
  const RootList simpleRoots = rs.simpleRootList();
  // The set is ordered by GradingCompare, so its first element is the least grading. It cannot be
  // empty, because the orbit contains at least its own representative.
  std::set<gradings::Grading, gradings::GradingCompare> found;
  for (AdjointFiberElt x : fiber.weakRealOrbit(k))
    found.insert(restrictGrading(fiber.noncompactRoots(x), simpleRoots));
  return *found.begin();
}

bitmap::BitMap toMostSplit(const Fiber& fiber, std::size_t k,
                           const rootdata::RootSystem& rs) {
  // Only the representative's grading is used; another element of the orbit may yield a different
  // set of roots.
  return gradings::max_orth(fiber.noncompactRoots(fiber.weakRealRep(k)),
                            fiber.imaginaryRootSet(), rs);
}

matrix::Vector<int> compactTwoRho(AdjointFiberElt x, const Fiber& fiber,
                                  const rootdata::RootDatum& rd) {
  return rd.twoRho(fiber.compactRoots(x));
}

// Row i holds the negated coefficients of the image of simple root i, which puts the transpose in
// place directly. If the involution swaps two simple roots, the matrix has -1 in both off-diagonal
// places and 0 on the diagonal. It plays the part for the adjoint fiber that
// theta.negative_transposed() plays for the fiber group.
matrix::Matrix<int> adjoint_involution(const rootdata::RootSystem& rs,
                                       const InvolutionData& id) {
  const std::size_t r = rs.rank();
  matrix::Matrix<int> result(r, r);
  for (std::size_t i = 0; i < r; ++i) {
    const matrix::Vector<int> image =
        rs.root_expr(id.root_involution(rs.simpleRootNumber(i)));
    for (std::size_t j = 0; j < r; ++j)
      result(i, j) = -image[j];
  }
  return result;
}

// ---------------------------------------------------------------------------
// Cartan classes

CartanClass::CartanClass(const rootdata::RootDatum& rd, const rootdata::RootDatum& drd,
                         const matrix::Matrix<int>& theta)
    : d_fiber(rd, theta),
      d_dualFiber(drd, theta.negative_transposed()),
      d_simpleComplex(makeSimpleComplex(rd)),
      d_orbitSize(orbit_size(rd)) {}

// The roots orthogonal to both the imaginary and the real sum of positive roots form a system
// whose components theta exchanges in pairs. One component of each pair is kept, because
// orbit_size() must count each pair once. The fiber has to be built before this runs.
RootList CartanClass::makeSimpleComplex(const rootdata::RootDatum& rd) const {
  const matrix::Vector<int> twoRhoImaginary = rd.twoRho(d_fiber.imaginaryRootSet());
  const matrix::Vector<int> twoRhoReal = rd.twoRho(d_fiber.realRootSet());
  const std::size_t numRoots = 2 * rd.numPosRoots();
  bitmap::BitMap orthogonal(numRoots);
  for (RootNbr r = 0; r < numRoots; ++r)
    if (rd.coroot(r).scalarProduct(twoRhoImaginary) == 0 &&
        rd.coroot(r).scalarProduct(twoRhoReal) == 0)
      orthogonal.insert(r);
  const RootList basis = rd.simpleBasis(orthogonal);
  const dynkin::DynkinDiagram diagram(rd.cartanMatrix(basis));
  const std::vector<RootNbr>& theta = d_fiber.involution_data().root_involution();

  RootList result;
  // Bits here, and in each component, index basis and are not root numbers. If no root is
  // orthogonal to both sums, the set starts empty and so does the result.
  bitset::BitSet<16> remaining(constants::lMask[basis.size()]);
  while (remaining.any()) {
    const bitset::BitSet<16> component = diagram.component(remaining.firstBit());
    // The component is removed as a whole before its roots are visited, so that the loop moves on
    // even when nothing else is dropped.
    remaining.andnot(component);
    for (bitset::BitSet<16>::iterator it = component.begin(); it(); ++it) {
      result.push_back(basis[*it]);
      // drop the component that theta pairs with this one
      const matrix::Vector<int>& image = rd.coroot(theta[basis[*it]]);
      // The images of the component's simple roots span the partner component, so each simple root
      // there pairs nontrivially with at least one of them. After all roots of the component are
      // visited, the whole partner is gone from remaining.
      for (std::size_t m = 0; m < basis.size(); ++m)
        if (rd.root(basis[m]).scalarProduct(image) != 0)
          remaining.reset(m);
    }
  }
  return result;
}

// The size is the index in the Weyl group of the subgroup commuting with theta, whose order is the
// product of the three divisors. In type A2 with theta a simple reflection, there are no imaginary
// roots, one real pair and no complex factor, so the result is 6 / 1 / 2 / 1 = 3. d_simpleComplex
// must already be set, which the member order ensures.
size::SizeType CartanClass::orbit_size(const rootdata::RootSystem& rs) const {
  size::SizeType result = weylsize::weylSize(dynkin::Lie_type(rs.cartanMatrix()));
  result /= weylsize::weylSize(rs.Lie_type(d_fiber.simpleImaginary()));
  result /= weylsize::weylSize(rs.Lie_type(d_fiber.simpleReal()));
  result /= weylsize::weylSize(rs.Lie_type(d_simpleComplex));
  return result;
}

// ---------------------------------------------------------------------------
// Operations without callers in the system

InvolutionData::InvolutionData(const rootdata::RootSystem& rs, const RootList& images)
    : d_rootInvolution(rs.extend_to_roots(images)) {
  classify_roots(rs);
}

subquotient::Subspace Fiber::gradingGroup(const rootdata::RootSystem& rs) const {
  const RootList& simpleImaginary = d_involutionData.imaginary_basis();
  std::vector<bitvector::BitVector<16> > simpleImaginaryMod2;
  for (RootNbr r : simpleImaginary)
    simpleImaginaryMod2.push_back(bitvector::BitVector<16>(rs.root_expr(r)));
  const std::size_t adjointRank = d_adjointFiberGroup.dimension();
  // Entry (j, k) tells whether adjoint basis vector k flips simple imaginary root j, the same bit
  // as d_gradingShifts[k] holds at j. The kernel thus consists of the x with grading(x) equal to
  // grading(0).
  bitvector::BitMatrix M(simpleImaginary.size(), adjointRank);
  for (std::size_t k = 0; k < adjointRank; ++k) {
    const bitvector::BitVector<16> v = basisVector(d_adjointFiberGroup, k);
    for (std::size_t j = 0; j < simpleImaginary.size(); ++j)
      M.set(j, k, simpleImaginaryMod2[j].scalarProduct(v) != 0);
  }
  bitvector::BitVectorList<16> kernel;
  M.kernel(kernel);
  return subquotient::Subspace(kernel, adjointRank);
}

// Testing the representative settles the whole form: where no simple imaginary root is noncompact,
// every generator fixes the element and the orbit is that single point. With no imaginary roots
// the grading is empty and the answer is true.
bool CartanClass::isMostSplit(unsigned short k) const {
  return d_fiber.grading(d_fiber.weakRealRep(k)).none();
}

}  // namespace cartanclass
}  // namespace vorel
