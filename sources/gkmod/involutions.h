// The set of all twisted involutions of a complex group, numbered from the
// identity in one breadth-first pass, with the involution reached from each
// one by each simple generator, the Cartan class of each, and its dual
// twisted involution (the one of the dual inner class that pairs with it in
// a block).
#ifndef VOREL_GKMOD_INVOLUTIONS_H
#define VOREL_GKMOD_INVOLUTIONS_H

#include <cstdint>
#include <utility>
#include <vector>

#include "structure/weyl.h"

namespace vorel {
namespace complexredgp {
class ComplexReductiveGroup;
}

namespace involutions {

// An undefined involution number (all bits set).
const std::uint64_t UndefInvolution = ~std::uint64_t(0);

class InvolutionSet {
 protected:
  std::uint64_t d_size;  // number of twisted involutions
  std::uint64_t d_rank;  // number of simple generators
  // d_action[s][j]: the involution that generator s makes from involution j.
  std::vector<std::vector<std::uint64_t> > d_action;
  std::vector<std::uint64_t> d_cartan;
  std::vector<weyl::WeylElt> d_involution;
  std::vector<weyl::WeylElt> d_dualInvolution;

 public:
  // The empty set: size and rank 0.
  InvolutionSet();
  // Every twisted involution of G. Involution 0 is the identity; the others
  // are numbered in order of discovery from it, so that a smaller
  // involution length comes first. Builds the class object of every Cartan
  // class of G. Keeps no reference to G.
  explicit InvolutionSet(const complexredgp::ComplexReductiveGroup& G);
  InvolutionSet(const InvolutionSet&) = default;
  InvolutionSet(InvolutionSet&&) = default;
  InvolutionSet& operator=(const InvolutionSet&) = default;
  InvolutionSet& operator=(InvolutionSet&&) = default;
  virtual ~InvolutionSet() = default;

  // Exchanges every field with other.
  void swap(InvolutionSet& other) { std::swap(*this, other); }

  // The number of the twisted involution w of tW, the twisted Weyl group of
  // the group the set was built from.
  std::uint64_t involutionNbr(const weyl::WeylElt& w, const weyl::TwistedWeylGroup& tW) const;

  std::uint64_t size() const { return d_size; }
  std::uint64_t rank() const { return d_rank; }
  // The number of s.w when s twisted-commutes with involution j = w,
  // otherwise of s.w.twist(s); each generator's action is an involution of
  // the numbering.
  std::uint64_t action(std::size_t s, std::uint64_t j) const { return d_action[s][j]; }
  // The Cartan class of involution j.
  std::uint64_t cartan(std::uint64_t j) const { return d_cartan[j]; }
  const weyl::WeylElt& involution(std::uint64_t j) const { return d_involution[j]; }
  // The dual twisted involution of involution j: the inverse of w0 times the
  // twist of it, translated through the correlation of generators with
  // those of the Weyl group of the transposed Cartan matrix.
  const weyl::WeylElt& dualInvolution(std::uint64_t j) const { return d_dualInvolution[j]; }
};

namespace helper {

// The builder of an involution set.
class Helper : public InvolutionSet {
  // For each generator i of the Weyl group of the transposed Cartan matrix,
  // the generator of G's Weyl group whose element has the same bytes.
  weyl::WeylInterface d_correlation;

 public:
  // Size (G's number of twisted involutions) and rank, then the
  // correlation, the involutions with their action table, the dual
  // involutions and the Cartan classes. Throws std::logic_error when the
  // pass finds more twisted involutions than G counts.
  explicit Helper(const complexredgp::ComplexReductiveGroup& G);
  virtual ~Helper() {}

  // Refills the involutions, dual involutions and Cartan classes.
  void fill(const complexredgp::ComplexReductiveGroup& G);

  void weylCorrelation(const complexredgp::ComplexReductiveGroup& G);
  void fillInvolutions(const weyl::TwistedWeylGroup& tW);
  void fillDualInvolutions(const weyl::TwistedWeylGroup& tW);
  void fillCartan(const complexredgp::ComplexReductiveGroup& G);

  const weyl::WeylInterface& correlation() const { return d_correlation; }
};

}  // namespace helper
}  // namespace involutions
}  // namespace vorel

#endif
