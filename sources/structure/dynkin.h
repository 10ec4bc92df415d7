// Dynkin diagrams of Cartan matrices: connected components, the type of
// each component, and two orders of the nodes: the normal order (in which
// the Weyl group numbers its internal generators) and the Bourbaki order.
// Diagrams have at most 16 nodes.

#ifndef VOREL_STRUCTURE_DYNKIN_H
#define VOREL_STRUCTURE_DYNKIN_H

#include <cstddef>
#include <utility>
#include <vector>

#include "structure/lietype.h"
#include "utilities/bitset.h"
#include "utilities/matrix.h"
#include "utilities/setutils.h"

namespace vorel {
namespace dynkin {

// A set of nodes of a diagram.
typedef bitset::BitSet<16> NodeSet;
// A multiple edge ((a, b), m): a the long end, b the short end for a Cartan
// matrix, m the multiplicity (2 or 3).
typedef std::pair<std::pair<std::size_t, std::size_t>, unsigned> Multiplicity;

class DynkinDiagram {
  std::vector<NodeSet> d_star;         // neighbours of each node
  std::vector<Multiplicity> d_label;   // multiple edges

 public:
  DynkinDiagram() {}
  // The diagram of a square matrix M: node j is a neighbour of node i when
  // M(j, i) != 0 (j != i); every M(j, i) < -1 gives the label ((j, i), -M(j, i)),
  // labels in the order of the columns i, then of the rows j.
  explicit DynkinDiagram(const matrix::Matrix<int>& M);
  // The diagram induced by d on the nodes of c, renumbered 0, 1, ... in
  // increasing order; labels with both ends in c are kept, renumbered.
  DynkinDiagram(NodeSet c, const DynkinDiagram& d);

  std::size_t rank() const { return d_star.size(); }
  NodeSet star(std::size_t i) const { return d_star[i]; }
  const std::vector<Multiplicity>& labels() const { return d_label; }

  // The nodes of the connected component of node i.
  NodeSet component(std::size_t i) const;
  // The nodes with at most one neighbour.
  NodeSet extremities() const;
  // The lowest node with more than two neighbours; ~0 when there is none.
  std::size_t node() const;
  // 2 for i = j, 0 for non-neighbours; for a neighbour minus the multiplicity
  // of the label (i, j) if there is one, else -1.
  int cartanEntry(std::size_t i, std::size_t j) const;
  // The ends (a, b) of label k.
  std::pair<std::size_t, std::size_t> labelEdge(std::size_t k) const { return d_label[k].first; }
  // The largest label multiplicity; 1 when there is none.
  unsigned maxMultiplicity() const;
};

// The connected components, ordered by their lowest node.
std::vector<NodeSet> components(const DynkinDiagram& d);

// The type letter of a connected diagram ("A" .. "G"), or the character
// with code 0 when it is not of finite type.
char classify(const DynkinDiagram& d);

// The normal order of all nodes of d: entry k is the node at position k;
// components in order of their lowest node, each in its normal order.
setutils::Permutation normalize(const DynkinDiagram& d);
// The Bourbaki order of all nodes, in the same sense.
setutils::Permutation bourbaki(const DynkinDiagram& d);

// The Lie type of the Cartan matrix M: one factor per component (in the
// order of components), its letter and number of nodes. The nodes of M are
// not reordered: a factor need not occupy consecutive nodes.
lietype::LieType Lie_type(const matrix::Matrix<int>& M);

// The Lie type, with a set to the normal order (bourbaki false) or the
// Bourbaki order (bourbaki true). With check true, M is validated (read in
// the Bourbaki order, it must be the Cartan matrix of the type found): throws
// std::runtime_error "Non square (Cartan) matrix", "Rank of matrix exceeds
// implementation limit", or "Not a Cartan matrix of any semisimple type".
lietype::LieType Lie_type(const matrix::Matrix<int>& M, bool bourbaki, bool check,
                          setutils::Permutation& a);

}  // namespace dynkin
}  // namespace vorel

#endif
