/*
 * Computes the factors of the real Weyl group, its dual and the block stabilizer at one Cartan
 * class, first as root lists and Lie types, then as generators and orders. RealWeyl works out the
 * imaginary side from x with the root datum, and the real side from y by the same helpers with the
 * dual root datum. RealWeylGenerators turns the stored root lists into Weyl group elements, and
 * the size functions combine the stored types and ranks. Root numbers are shared between a datum
 * and its dual, so lists found on the dual side can be used with the original datum.
 */
#include "io/realweyl.h"

#include <vector>

#include "structure/weylsize.h"
#include "utilities/tags.h"

namespace vorel {
namespace realweyl {

namespace {

// The positive roots noncompact at x whose coroots are orthogonal to the
// sum of the positive compact roots at x, increasing.
rootdata::RootList orthogonalMAlpha(cartanclass::AdjointFiberElt x,
                                    const cartanclass::Fiber& fiber,
                                    const rootdata::RootDatum& rd) {
  // Without compact roots this sum is zero, and then each positive noncompact root passes the test
  // below.
  const rootdata::LatticeElt v = cartanclass::compactTwoRho(x, fiber, rd);
  const bitmap::BitMap noncompact = fiber.noncompactRoots(x);
  rootdata::RootList result;
  // The positive roots occupy the upper half of the numbering, so the loop starts at numPosRoots.
  for (rootdata::RootNbr r = rd.numPosRoots(); r < rd.numRoots(); ++r)
    if (noncompact.isMember(r) && v.scalarProduct(rd.coroot(r)) == 0)
      result.push_back(r);
  return result;
}

// A basis of the subsets of `roots` whose coroots add up to 0 in the fiber
// group.
bitvector::BitVectorList<16> rGenerators(const rootdata::RootList& roots,
                                         const cartanclass::Fiber& fiber,
                                         const rootdata::RootDatum& rd) {
  // One column per root, in list order, so bit i of a kernel vector stands for roots[i]. Columns
  // (1,0), (0,1), (1,1) add up to 0 modulo 2 and give the kernel vector (1,1,1).
  bitvector::BitMatrix M(fiber.fiberRank(), 0);
  for (rootdata::RootNbr r : roots)
    M.addColumn(fiber.mAlpha(rd.coroot(r)));
  std::vector<bitvector::BitVector<16> > kernel;
  M.kernel(kernel);
  return bitvector::BitVectorList<16>(kernel.begin(), kernel.end());
}

weyl::WeylElt reflection(rootdata::RootNbr r, const rootdata::RootDatum& rd,
                         const weyl::WeylGroup& W) {
  weyl::WeylElt w;
  W.mult(w, rd.reflectionWord(r));
  return w;
}

weyl::WeylEltList reflections(const rootdata::RootList& roots, const rootdata::RootDatum& rd,
                              const weyl::WeylGroup& W) {
  weyl::WeylEltList result;
  for (rootdata::RootNbr r : roots)
    result.push_back(reflection(r, rd, W));
  return result;
}

// Per basis vector, the product of the reflections in the roots it selects.
weyl::WeylEltList products(const bitvector::BitVectorList<16>& basis,
                           const rootdata::RootList& roots, const rootdata::RootDatum& rd,
                           const weyl::WeylGroup& W) {
  weyl::WeylEltList result;
  for (const bitvector::BitVector<16>& v : basis) {
    // Starts as the identity and collects one reflection per set bit: the bits 1,0,1 give the
    // reflection in roots[0] times that in roots[2]. The list must be the one the basis was
    // computed from.
    weyl::WeylElt w;
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (v[i])
        W.mult(w, rd.reflectionWord(roots[i]));
    result.push_back(w);
  }
  return result;
}

}  // namespace

RealWeyl::RealWeyl(const cartanclass::CartanClass& cc, cartanclass::AdjointFiberElt x,
                   cartanclass::AdjointFiberElt y, const rootdata::RootDatum& rd,
                   const weyl::WeylGroup& W)
    : d_W(&W) {
  // Needed only during construction; the object keeps root numbers, types and a pointer to W, so W
  // must outlive it.
  const rootdata::RootDatum drd(rd, tags::DualTag());
  const cartanclass::Fiber& fiber = cc.fiber();
  const cartanclass::Fiber& dualFiber = cc.dualFiber();

  d_imaginary = fiber.simpleImaginary();
  d_real = fiber.simpleReal();
  d_complex = cc.simpleComplex();
  d_complexType = rd.Lie_type(d_complex);
  d_imaginaryType = rd.Lie_type(d_imaginary);
  d_realType = drd.Lie_type(d_real);

  // The compact roots come as a full set; the type and the generators need a simple basis of it.
  d_compact = rd.simpleBasis(fiber.compactRoots(x));
  d_compactType = rd.Lie_type(d_compact);
  d_orthogonal = orthogonalMAlpha(x, fiber, rd);
  // Must follow the line above, since the bits of d_A index d_orthogonal. The same holds for d_A_r
  // and d_dualOrthogonal below.
  d_A = rGenerators(d_orthogonal, fiber, rd);

  d_realCompact = drd.simpleBasis(dualFiber.compactRoots(y));
  d_realCompactType = drd.Lie_type(d_realCompact);
  d_dualOrthogonal = orthogonalMAlpha(y, dualFiber, drd);
  d_A_r = rGenerators(d_dualOrthogonal, dualFiber, drd);
}

RealWeylGenerators::RealWeylGenerators(const RealWeyl& rw, const cartanclass::CartanClass& cc,
                                       const rootdata::RootDatum& rd)
    : d_W(&rw.weylGroup()) {
  const weyl::WeylGroup& W = *d_W;
  d_compact = reflections(rw.compactRoots(), rd, W);
  // Each basis is paired with its own root list; exchanging the lists would select the wrong
  // reflections.
  d_A = products(rw.A(), rw.orthogonalRoots(), rd, W);
  d_imaginary = reflections(rw.imaginaryRoots(), rd, W);
  d_realCompact = reflections(rw.realCompactRoots(), rd, W);
  d_A_r = products(rw.A_r(), rw.dualOrthogonalRoots(), rd, W);
  d_real = reflections(rw.realRoots(), rd, W);
  const cartanclass::InvolutionData& id = cc.fiber().involution_data();
  // A complex root differs from plus or minus its image under the involution, so its reflection
  // alone does not commute with the involution. The product with the image's reflection is used
  // instead, giving one generator per root.
  for (rootdata::RootNbr r : rw.complexRoots()) {
    weyl::WeylElt w;
    W.mult(w, rd.reflectionWord(r));
    W.mult(w, rd.reflectionWord(id.root_involution(r)));
    d_complex.push_back(w);
  }
}

void realWeylSize(size::SizeType& size, const RealWeyl& rw) {
  size = weylsize::weylSize(rw.complexType());
  size *= weylsize::weylSize(rw.compactType());
  size *= weylsize::weylSize(rw.realType());
  // Entry 0 is the exponent of 2, and A has order 2^rankA, so adding the rank multiplies the size.
  // Factors of orders 2, 2 and 1 with rankA = 1 give 2^3 = 8.
  size[0] += static_cast<signed char>(rw.rankA());
}

void blockStabilizerSize(size::SizeType& size, const RealWeyl& rw) {
  size = weylsize::weylSize(rw.complexType());
  size *= weylsize::weylSize(rw.compactType());
  size *= weylsize::weylSize(rw.realCompactType());
  // Both elementary 2-groups contribute here, and the real compact type replaces the full real
  // type.
  size[0] += static_cast<signed char>(rw.rankA() + rw.rankA_r());
}

void dualRealWeylSize(size::SizeType& size, const RealWeyl& rw) {
  size = weylsize::weylSize(rw.complexType());
  size *= weylsize::weylSize(rw.imaginaryType());
  size *= weylsize::weylSize(rw.realCompactType());
  // The mirror image of realWeylSize: the full imaginary type is used, and the 2-group comes from
  // the real side.
  size[0] += static_cast<signed char>(rw.rankA_r());
}

}  // namespace realweyl
}  // namespace vorel
