// Gradings of root systems.

#include "structure/gradings.h"

#include <vector>

#include "structure/rootdata.h"

namespace vorel {
namespace gradings {

namespace {

// The action of the simple imaginary reflections on gradings: generator i
// adds its word when bit i of the grading is set.
class GradingAction {
  std::vector<Grading> d_words;

 public:
  explicit GradingAction(const std::vector<Grading>& words) : d_words(words) {}
  Grading operator()(std::size_t i, Grading x) const {
    if (x.test(static_cast<unsigned>(i))) x ^= d_words[i];
    return x;
  }
};

}  // namespace

bitmap::BitMap max_orth(const bitmap::BitMap& nc, const bitmap::BitMap& subsys,
                        const rootdata::RootSystem& rs) {
  bitmap::BitMap positive = rs.posRootSet();
  bitmap::BitMap noncompact = nc & positive;
  bitmap::BitMap candidates = subsys & positive;
  bitmap::BitMap result(2 * rs.numPosRoots());

  while (!noncompact.empty()) {
    std::uint64_t f = noncompact.front();
    result.insert(f);
    const setutils::Permutation& reflection = rs.rootReflection(f);
    bitmap::BitMap toVisit = candidates;
    for (bitmap::BitMap::iterator it = toVisit.begin(); it(); ++it) {
      std::uint64_t h = *it;
      rootdata::RootNbr sum;
      if (reflection[h] != h)  // not orthogonal to f
        candidates.remove(h);
      else if (rs.sumIsRoot(f, h, sum) ||
               rs.sumIsRoot(f, rs.minusRoot(h), sum))
        // the Cayley transform through f changes the compactness of h
        noncompact.set_to(h, !noncompact.isMember(h));
    }
    noncompact &= candidates;
  }
  return rs.long_orthogonalize(result);
}

}  // namespace gradings
}  // namespace vorel
