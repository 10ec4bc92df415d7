// Real reductive groups.
#include "structure/realredgp.h"

#include <utility>

#include "structure/cartanclass.h"
#include "structure/tori.h"
#include "structure/topology.h"

namespace vorel {
namespace realredgp {

// Most flags are read off the torus T of the most split Cartan class of the real form, so T has to
// be built first. Form number 0 is the one marked quasisplit. In rank 0 the compact and split
// tests both hold, so the two flags can be set together.
RealReductiveGroup::RealReductiveGroup(const complexredgp::ComplexReductiveGroup& G, RealFormNbr rf)
    : d_complexGroup(G), d_realForm(rf), d_status(0) {
  const tori::RealTorus T = G.cartan(G.mostSplit(rf)).fiber().torus();
  d_dualComponentReps = topology::Connectivity(T, G.rootDatum()).dualComponentReps();

  const rootdata::RootDatum& rd = G.rootDatum();
  if (d_dualComponentReps.empty())
    d_status |= 1ul << IsConnected;
  if (T.plusRank() == T.rank())
    d_status |= 1ul << IsCompact;
  if (rf == 0)
    d_status |= 1ul << IsQuasisplit;
  if (T.minusRank() == T.rank())
    d_status |= 1ul << IsSplit;
  if (rd.semisimpleRank() == rd.rank())
    d_status |= 1ul << IsSemisimple;
}

// Leaves d_complexGroup in place, so both objects should belong to the same complex group.
void RealReductiveGroup::swap(RealReductiveGroup& other) {
  std::swap(d_realForm, other.d_realForm);
  d_dualComponentReps.swap(other.d_dualComponentReps);
  std::swap(d_status, other.d_status);
}

}  // namespace realredgp
}  // namespace vorel
