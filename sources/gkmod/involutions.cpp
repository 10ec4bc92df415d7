/*
 * Numbers the twisted involutions of a group breadth first from the identity and tabulates how
 * each generator moves them. The helper does the building, and the public constructor takes over
 * its tables by a swap. The action table is the shared core: the search fills it, the lookup of a
 * number replays a reduction through it, and the Cartan classes are spread along it. The
 * involutions must therefore be filled before the dual involutions and the classes.
 */
#include "gkmod/involutions.h"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "structure/complexredgp.h"
#include "structure/rootdata.h"

namespace vorel {
namespace involutions {

InvolutionSet::InvolutionSet() : d_size(0), d_rank(0) {}

InvolutionSet::InvolutionSet(const complexredgp::ComplexReductiveGroup& G) : InvolutionSet() {
  helper::Helper h(G);
  swap(h);
}

std::uint64_t InvolutionSet::involutionNbr(const weyl::WeylElt& w,
                                           const weyl::TwistedWeylGroup& tW) const {
  // Read from its last step, the reduction rebuilds w from the identity.
  const weyl::InvolutionWord e = tW.involution_expr(w);
  std::uint64_t x = 0;
  for (std::size_t i = e.size(); i-- > 0;) {
    const signed char step = e[i];
    // A negative step holds the complement of its generator: -1 stands for 0, -3 for 2. The sign
    // can be dropped because d_action already combines multiplication and conjugation.
    const std::size_t s = step >= 0 ? step : ~step;
    x = d_action[s][x];
  }
  return x;
}

namespace helper {

Helper::Helper(const complexredgp::ComplexReductiveGroup& G) {
  d_size = G.numInvolutions();
  d_rank = G.semisimpleRank();
  weylCorrelation(G);
  const weyl::TwistedWeylGroup& tW = G.twistedWeylGroup();
  fillInvolutions(tW);
  fillDualInvolutions(tW);
  fillCartan(G);
}

// Size, rank and correlation are kept from construction, so G must be the group the helper was
// built from.
void Helper::fill(const complexredgp::ComplexReductiveGroup& G) {
  const weyl::TwistedWeylGroup& tW = G.twistedWeylGroup();
  fillInvolutions(tW);
  fillDualInvolutions(tW);
  fillCartan(G);
}

void Helper::weylCorrelation(const complexredgp::ComplexReductiveGroup& G) {
  const weyl::WeylGroup& W = G.weylGroup();
  matrix::Matrix<int> C = G.rootSystem().cartanMatrix();
  C.transpose();
  const weyl::WeylGroup dW(C);
  d_correlation = weyl::WeylInterface();
  // Each group has its own internal numbering of generators; passing the bytes of one through the
  // word function of the other reveals how they match.
  for (std::size_t i = 0; i < d_rank; ++i) {
    const weyl::WeylElt w = dW.generator(i);  // the same bytes, read in W
    d_correlation[i] = W.word(w)[0];
  }
}

void Helper::fillInvolutions(const weyl::TwistedWeylGroup& tW) {
  const weyl::WeylGroup& W = tW.weylGroup();
  d_action.assign(d_rank, std::vector<std::uint64_t>(d_size, UndefInvolution));
  d_involution.assign(d_size, weyl::WeylElt());

  // S holds the involutions found from the level being processed (the next
  // level), with their numbers.
  std::map<weyl::WeylElt, std::uint64_t> S;
  std::uint64_t next = 1;
  std::uint64_t boundary = 1;
  for (std::uint64_t j = 0; j < d_size; ++j) {
    if (j == boundary) {
      // S now holds exactly the level that starts at j, so its size gives where that level ends.
      // If the identity leads to involutions 1 and 2, boundary becomes 1 + 2 = 3 at j = 1.
      boundary = j + S.size();
      S.clear();
    }
    for (std::size_t s = 0; s < d_rank; ++s) {
      // Entries are filled in pairs, so a step back to a lower level is already known here. That
      // is why S needs to hold the next level only.
      if (d_action[s][j] != UndefInvolution)
        continue;
      weyl::WeylElt w = d_involution[j];
      // When s twisted-commutes with w, conjugation would give w back, so multiplication is what
      // leads to another involution.
      if (tW.hasTwistedCommutation(s, w))
        W.leftMult(w, s);
      else
        tW.twistedConjugate(w, s);
      const auto found = S.find(w);
      if (found == S.end()) {
        // Checked before storing, since the tables have exactly d_size entries.
        if (next >= d_size)
          throw std::logic_error("more twisted involutions than the group counts");
        S.insert(std::make_pair(w, next));
        d_involution[next] = w;
        d_action[s][j] = next;
        d_action[s][next] = j;
        ++next;
      } else {
        d_action[s][j] = found->second;
        d_action[s][found->second] = j;
      }
    }
  }
}

void Helper::fillDualInvolutions(const weyl::TwistedWeylGroup& tW) {
  const weyl::WeylGroup& W = tW.weylGroup();
  d_dualInvolution.resize(d_size);
  for (std::uint64_t j = 0; j < d_size; ++j) {
    const weyl::WeylElt x = W.translation(d_involution[j], tW.twist());
    weyl::WeylElt y = W.longest();
    W.mult(y, x);
    // The inverse is taken in W, before the translation changes which generators the element
    // refers to.
    d_dualInvolution[j] = W.translation(W.inverse(y), d_correlation);
  }
}

void Helper::fillCartan(const complexredgp::ComplexReductiveGroup& G) {
  const weyl::TwistedWeylGroup& tW = G.twistedWeylGroup();
  d_cartan.assign(d_size, 0);
  for (std::size_t c = 0; c < G.numCartanClasses(); ++c) {
    const std::uint64_t n = involutionNbr(G.involution_of_Cartan(c), tW);
    // The classes of the cross actions from the canonical involution.
    std::set<std::uint64_t> visited;
    std::vector<std::uint64_t> stack(1, n);
    visited.insert(n);
    while (!stack.empty()) {
      const std::uint64_t j = stack.back();
      stack.pop_back();
      d_cartan[j] = c;
      for (std::size_t s = 0; s < d_rank; ++s) {
        // For these generators the table holds a left multiplication, which leads out of the
        // conjugacy class.
        if (tW.hasTwistedCommutation(s, d_involution[j]))
          continue;
        const std::uint64_t k = d_action[s][j];
        // Stacking an involution only on its first visit makes the walk end, although each action
        // can be undone.
        if (visited.insert(k).second)
          stack.push_back(k);
      }
    }
  }
}

}  // namespace helper
}  // namespace involutions
}  // namespace vorel
