/*
 * Turns a Cartan matrix into a Dynkin diagram, kept as neighbour sets plus a label for each entry
 * below -1, and reads a Lie type and a standard node numbering off it. The numbering is made per
 * connected component: each is renumbered from 0 as its own diagram, given a letter from its ends,
 * multiplicity and branch node, and laid out by the rule for that letter. In the resulting
 * permutation, entry i is the old number of the node at new position i. A component that cannot be
 * laid out keeps its node order; only the checked Lie_type throws for a wrong matrix.
 */
#include "structure/dynkin.h"

#include <algorithm>
#include <stdexcept>

namespace vorel {
namespace dynkin {

namespace {

// Exceeds every node number, so tests against the rank refuse it, and as a stop for followChain it
// means running to the end of the chain.
const std::size_t NoNode = ~std::size_t(0);

// Node numbers of a set, increasing.
std::vector<std::size_t> members(NodeSet s) {
  std::vector<std::size_t> result;
  for (NodeSet::iterator it = s.begin(); it(); ++it)
    result.push_back(*it);
  return result;
}

// Puts x first, then repeatedly the lowest unplaced neighbour of the last
// placed node, as long as there is one.
std::vector<std::size_t> walk(const DynkinDiagram& d, std::size_t x) {
  // An empty list is how the ordering helpers report failure: isOrder refuses it, and order then
  // leaves the nodes as they are.
  if (x >= d.rank())
    return std::vector<std::size_t>();
  std::vector<std::size_t> order(1, x);
  NodeSet placed;
  placed.set(x);
  for (;;) {
    NodeSet next = d.star(order.back());
    // Removing placed nodes keeps the walk from turning back and makes it end even on a cycle. On
    // the chain 0-2-1, starting at 0 gives 0, 2, 1.
    next.andnot(placed);
    if (next.none())
      return order;
    order.push_back(next.firstBit());
    placed.set(next.firstBit());
  }
}

// Appends cur and the nodes after it along a chain, away from prev, up to
// and including stop (or to the end of the chain, or to a node met before,
// which happens only in a diagram with a cycle).
void followChain(const DynkinDiagram& d, std::size_t prev, std::size_t cur, std::size_t stop,
                 std::vector<std::size_t>& order) {
  for (;;) {
    // The search covers nodes the caller put in order beforehand too, so a chain that runs back
    // into them stops there.
    if (cur >= d.rank() || std::find(order.begin(), order.end(), cur) != order.end())
      return;
    order.push_back(cur);
    if (cur == stop)
      return;
    NodeSet next = d.star(cur);
    if (prev != NoNode)
      next.reset(prev);
    if (next.none())
      return;
    prev = cur;
    cur = next.firstBit();
  }
}

// The lowest extremity of d other than x (NoNode for x itself).
std::size_t lowestExtremityBut(const DynkinDiagram& d, std::size_t x) {
  NodeSet e = d.extremities();
  if (x != NoNode)
    e.reset(x);
  return e.firstBit();
}

std::vector<std::size_t> orderD(const DynkinDiagram& d, bool bourbaki) {
  const std::size_t beta = d.node();
  const NodeSet ext = d.extremities();
  const std::vector<std::size_t> nbrs = members(d.star(beta));
  std::vector<std::size_t> order;
  // In rank 4 all three neighbours of beta are extremities, so no arm is the long one and the
  // general rule below cannot tell them apart; node numbers decide instead.
  if (d.rank() == 4) {  // x < y < z, the neighbours of beta
    if (bourbaki)
      order = {nbrs[0], beta, nbrs[1], nbrs[2]};
    else
      order = {nbrs[0], nbrs[1], beta, nbrs[2]};
    return order;
  }
  std::vector<std::size_t> shortArms;  // the two extremities joined to beta
  std::size_t rest = NoNode;
  for (std::size_t x : nbrs)
    if (ext.test(x))
      shortArms.push_back(x);
    else
      rest = x;
  if (shortArms.size() != 2 || rest == NoNode)  // not of finite type
    return order;
  // With edges 0-1, 1-2, 2-3 and 2-4, beta is 2 and the short arms are 3 and 4. The Bourbaki order
  // is 0, 1, 2, 3, 4, the long arm from its far end; the other order is 3, 4, 2, 1, 0.
  if (bourbaki) {
    NodeSet far = ext;
    far.reset(shortArms[0]);
    far.reset(shortArms[1]);
    followChain(d, NoNode, far.firstBit(), beta, order);
    order.push_back(shortArms[0]);
    order.push_back(shortArms[1]);
  } else {
    order = shortArms;
    order.push_back(beta);
    followChain(d, beta, rest, NoNode, order);
  }
  return order;
}

std::vector<std::size_t> orderE(const DynkinDiagram& d) {
  const std::size_t beta = d.node();
  const NodeSet ext = d.extremities();
  std::size_t arm1 = NoNode;
  std::vector<std::size_t> others;
  for (std::size_t x : members(d.star(beta)))
    if (ext.test(x) && arm1 == NoNode)
      arm1 = x;
    else
      others.push_back(x);
  if (arm1 == NoNode || others.size() != 2)  // not of finite type
    return std::vector<std::size_t>();
  std::size_t g = others[0];
  std::size_t h = others[1];
  // g must be the arm of length two, whose second node is an extremity. If the first candidate is
  // not, the two are swapped; in E6 both qualify and the lower-numbered neighbour stays g.
  NodeSet gEnds = d.star(g) & ext;
  if (gEnds.none()) {
    std::swap(g, h);
    gEnds = d.star(g) & ext;
  }
  if (gEnds.none())
    return std::vector<std::size_t>();
  // This is already the Bourbaki layout, with arm1 in second place and beta in fourth, so orderE
  // serves both numberings.
  std::vector<std::size_t> order = {gEnds.firstBit(), arm1, g, beta};
  followChain(d, beta, h, NoNode, order);
  return order;
}

std::vector<std::size_t> orderF(const DynkinDiagram& d) {
  if (d.rank() != 4)
    return std::vector<std::size_t>();
  const std::pair<std::size_t, std::size_t> ab = d.labelEdge(0);
  const std::size_t a = ab.first;
  const std::size_t b = ab.second;
  NodeSet beforeA = d.star(a);
  beforeA.reset(b);
  NodeSet afterB = d.star(b);
  afterB.reset(a);
  return {beforeA.firstBit(), a, b, afterB.firstBit()};
}

// The local order of a connected diagram with the given letter.
std::vector<std::size_t> localOrder(const DynkinDiagram& d, char letter, bool bourbaki) {
  switch (letter) {
    case 'A':
      return walk(d, lowestExtremityBut(d, NoNode));
    case 'B': {
      // In type B the second node of the label is an end of the chain. Bourbaki order finishes
      // there, the other order starts there: the chain 0-1-2 with label (1,2) gives 0, 1, 2 or 2,
      // 1, 0. Type C works the same way with the first node.
      const std::size_t b = d.labelEdge(0).second;
      return walk(d, bourbaki ? lowestExtremityBut(d, b) : b);
    }
    case 'C': {
      const std::size_t a = d.labelEdge(0).first;
      return walk(d, bourbaki ? lowestExtremityBut(d, a) : a);
    }
    case 'D':
      return orderD(d, bourbaki);
    case 'E':
      return orderE(d);
    case 'F':
      return orderF(d);
    case 'G':
      if (d.rank() != 2)
        return std::vector<std::size_t>();
      return {d.labelEdge(0).first, d.labelEdge(0).second};
    default:
      return std::vector<std::size_t>();
  }
}

// Whether l lists every node of d exactly once.
bool isOrder(const std::vector<std::size_t>& l, const DynkinDiagram& d) {
  if (l.size() != d.rank())
    return false;
  NodeSet seen;
  for (std::size_t x : l) {
    if (x >= d.rank() || seen.test(x))
      return false;
    seen.set(x);
  }
  return true;
}

// The component order of all nodes, each component reordered by its local
// order; the letters of the components go to letters.
setutils::Permutation order(const DynkinDiagram& d, bool bourbaki, std::vector<char>& letters,
                            std::vector<std::size_t>& sizes) {
  setutils::Permutation a(d.rank());
  std::size_t o = 0;
  for (NodeSet c : components(d)) {
    const std::vector<std::size_t> nodes = members(c);
    const DynkinDiagram sub(c, d);
    const char letter = classify(sub);
    const std::vector<std::size_t> l = localOrder(sub, letter, bourbaki);
    const bool ordered = isOrder(l, sub);  // otherwise not of finite type: nodes kept as they are
    // The entries of l are numbers within sub; nodes translates them back to d, and o is the
    // component's first position. For nodes 1, 3, 4 at o = 2, l = 2, 1, 0 sets a[2], a[3], a[4] to
    // 4, 3, 1.
    for (std::size_t i = 0; i < nodes.size(); ++i)
      a[o + i] = nodes[ordered ? l[i] : i];
    letters.push_back(letter);
    sizes.push_back(nodes.size());
    o += nodes.size();
  }
  return a;
}

}  // namespace

DynkinDiagram::DynkinDiagram(const matrix::Matrix<int>& M) : d_star(M.numColumns()) {
  for (std::size_t i = 0; i < M.numColumns(); ++i)
    for (std::size_t j = 0; j < M.numRows(); ++j) {
      // Column i supplies the neighbours of i, and a label keeps (row, column) in that order. The
      // direction matters, as it separates B from C: M(0,1) = -2 with M(1,0) = -1 yields the
      // single label (0,1) of multiplicity 2.
      if (j == i || M(j, i) == 0)
        continue;
      d_star[i].set(j);
      if (M(j, i) < -1)
        d_label.push_back(Multiplicity(std::make_pair(j, i), unsigned(-M(j, i))));
    }
}

DynkinDiagram::DynkinDiagram(NodeSet c, const DynkinDiagram& d) {
  // new number of an old node x: the number of members of c below x
  auto renumber = [c](std::size_t x) {
    // For c = {1, 3, 4}, node 4 has two members below it and becomes 2. The order of nodes is
    // kept, so members(c)[k] recovers the old number of k.
    return NodeSet(c.to_ulong() & constants::lMask[x]).count();
  };
  for (NodeSet::iterator it = c.begin(); it(); ++it) {
    NodeSet star;
    for (std::size_t y : members(d.d_star[*it] & c))
      star.set(renumber(y));
    d_star.push_back(star);
  }
  for (const Multiplicity& label : d.d_label) {
    const std::size_t a = label.first.first;
    const std::size_t b = label.first.second;
    if (c.test(a) && c.test(b))
      d_label.push_back(Multiplicity(std::make_pair(renumber(a), renumber(b)), label.second));
  }
}

NodeSet DynkinDiagram::component(std::size_t i) const {
  NodeSet result;
  result.set(i);
  NodeSet frontier = result;
  while (frontier.any()) {
    NodeSet next;
    for (NodeSet::iterator it = frontier.begin(); it(); ++it)
      next |= d_star[*it];
    // Only newly met nodes go on to the next round, so the frontier runs empty even on a cycle.
    next.andnot(result);
    result |= next;
    frontier = next;
  }
  return result;
}

NodeSet DynkinDiagram::extremities() const {
  NodeSet result;
  for (std::size_t i = 0; i < d_star.size(); ++i)
    if (d_star[i].count() <= 1)
      result.set(i);
  return result;
}

std::size_t DynkinDiagram::node() const {
  for (std::size_t i = 0; i < d_star.size(); ++i)
    if (d_star[i].count() > 2)
      return i;
  return NoNode;
}

int DynkinDiagram::cartanEntry(std::size_t i, std::size_t j) const {
  if (i == j)
    return 2;
  if (!d_star[i].test(j))
    return 0;
  for (const Multiplicity& label : d_label)
    if (label.first.first == i && label.first.second == j)
      return -int(label.second);
  return -1;
}

unsigned DynkinDiagram::maxMultiplicity() const {
  unsigned m = 1;
  for (const Multiplicity& label : d_label)
    if (label.second > m)
      m = label.second;
  return m;
}

std::vector<NodeSet> components(const DynkinDiagram& d) {
  std::vector<NodeSet> result;
  // Taking the lowest remaining node each time lists the components by their lowest node; a
  // diagram of rank 0 has none.
  NodeSet left(constants::lMask[d.rank()]);
  while (left.any()) {
    const NodeSet c = d.component(left.firstBit());
    result.push_back(c);
    left.andnot(c);
  }
  return result;
}

// Expects a connected diagram. The letter rests on a few features only and does not prove finite
// type, which is why the checked Lie_type compares every matrix entry afterwards.
char classify(const DynkinDiagram& d) {
  const NodeSet ext = d.extremities();
  switch (ext.count()) {
    case 1:
      return 'A';
    case 2: {
      const unsigned m = d.maxMultiplicity();
      if (m == 1)
        return 'A';
      if (m == 3)
        return 'G';
      if (m != 2)
        return '\0';
      const std::size_t a = d.labelEdge(0).first;
      const std::size_t b = d.labelEdge(0).second;
      // Both nodes of a rank 2 diagram are ends, so the tests below cannot separate B from C and
      // the numbering decides: label (0,1) is B, label (1,0) is C.
      if (d.rank() == 2)
        return a == 0 ? 'B' : 'C';
      if (ext.test(a))
        return 'C';
      if (ext.test(b))
        return 'B';
      return 'F';
    }
    case 3: {
      const NodeSet nbrs = d.star(d.node());
      // One arm of length one means E. Larger D diagrams have two such arms, and D4 has three.
      return (nbrs & ext).count() == 1 ? 'E' : 'D';
    }
    default:
      return '\0';
  }
}

setutils::Permutation normalize(const DynkinDiagram& d) {
  std::vector<char> letters;
  std::vector<std::size_t> sizes;
  return order(d, false, letters, sizes);
}

setutils::Permutation bourbaki(const DynkinDiagram& d) {
  std::vector<char> letters;
  std::vector<std::size_t> sizes;
  return order(d, true, letters, sizes);
}

lietype::LieType Lie_type(const matrix::Matrix<int>& M) {
  const DynkinDiagram d(M);
  lietype::LieType result;
  for (NodeSet c : components(d))
    result.push_back(lietype::SimpleLieType(classify(DynkinDiagram(c, d)), c.count()));
  return result;
}

lietype::LieType Lie_type(const matrix::Matrix<int>& M, bool bourbaki, bool check,
                          setutils::Permutation& a) {
  const char* const notCartan = "Not a Cartan matrix of any semisimple type";
  if (check) {
    if (M.numRows() != M.numColumns())
      throw std::runtime_error("Non square (Cartan) matrix");
    if (M.numRows() > lietype::MaxRank)
      throw std::runtime_error("Rank of matrix exceeds implementation limit");
  }
  const DynkinDiagram d(M);
  std::vector<char> letters;
  std::vector<std::size_t> sizes;
  // The caller's a is overwritten before the matrix is compared with a model, so it has changed
  // even when that comparison throws.
  a = order(d, bourbaki, letters, sizes);
  lietype::LieType result;
  for (std::size_t k = 0; k < letters.size(); ++k)
    result.push_back(lietype::SimpleLieType(letters[k], sizes[k]));
  if (!check)
    return result;

  // the Bourbaki order puts the long node of G2 first: compare in that numbering
  lietype::LieType model;
  for (const lietype::SimpleLieType& factor : result) {
    const char t = factor.type();
    const std::size_t n = factor.rank();
    // The letter ignores length, so a longer diagram of the same shape, such as rank 9 with letter
    // E, has to be refused by its rank before a model is made.
    if (t == '\0' || (t == 'E' && n > 8) || (t == 'F' && n > 4) || (t == 'G' && n > 2))
      throw std::runtime_error(notCartan);
    model.push_back(lietype::SimpleLieType(t == 'G' ? 'g' : t, n));
  }
  // the Bourbaki order is the one in which the letters number the nodes
  std::vector<char> unused;
  std::vector<std::size_t> unusedSizes;
  const setutils::Permutation b = bourbaki ? a : order(d, true, unused, unusedSizes);
  // Zeros between components are compared too. The matrix with rows 2, -2 and -2, 2 gets the
  // letter C from its first label (1,0), but a C2 matrix has a -1 there, so it is refused here.
  for (std::size_t j = 0; j < b.size(); ++j)
    for (std::size_t k = 0; k < b.size(); ++k)
      if (M(b[j], b[k]) != model.Cartan_entry(j, k))
        throw std::runtime_error(notCartan);
  return result;
}

}  // namespace dynkin
}  // namespace vorel
