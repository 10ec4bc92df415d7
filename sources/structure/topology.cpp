// The component group of a real group.

#include "structure/topology.h"

#include <vector>

#include "structure/rootdata.h"
#include "structure/tori.h"

namespace vorel {
namespace topology {

Connectivity::Connectivity(const tori::RealTorus& T,
                           const rootdata::RootDatum& rd) {
  std::size_t n = rd.rank();
  std::size_t r = rd.semisimpleRank();

  // The involution on the cocharacter lattice, in the rational basis of the
  // simple coroots followed by the radical basis.
  matrix::Matrix<int> t = T.involution().transposed();
  std::vector<matrix::Vector<int> > basis;
  for (std::size_t i = 0; i < r; ++i) basis.push_back(rd.simpleCoroot(i));
  for (const matrix::Vector<int>& v : rd.radicalBasis()) basis.push_back(v);
  matrix::Matrix<int> tt(t, basis);
  tt.transpose();
  tori::RealTorus T1(tt);

  // A character maps to its pairings with the simple coroots.
  matrix::Matrix<int> q(n, n);
  for (std::size_t i = 0; i < r; ++i) {
    const matrix::Vector<int>& coroot = rd.simpleCoroot(i);
    for (std::size_t j = 0; j < n; ++j) q(i, j) = coroot[j];
  }

  bitvector::BitMatrix componentMap;
  T.componentMap(componentMap, q, T1);
  componentMap.kernel(d_dpi0);
}

bool isTrivial(const matrix::Vector<int>& v) {
  for (int c : v)
    if (c != 1) return false;
  return true;
}

}  // namespace topology
}  // namespace vorel
