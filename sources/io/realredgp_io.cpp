/*
 * Writes the reports on one real form by fetching Cartan class data from its complex group and
 * passing it to the printers of classes and real Weyl groups. The two Weyl group reports share one
 * path: the form's label position at the class selects a fiber element, realWeylAt builds the
 * pieces from it, the generators are derived from those pieces, and both go to the printer. Form
 * numbers come in several kinds here, namely positions in a class's label list, numbers of the
 * complex group and user numbers, and they must be converted in that order.
 */
#include "io/realredgp_io.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <vector>

#include "io/cartan_io.h"
#include "io/complexredgp_io.h"
#include "utilities/ioutils.h"
#include "io/realform_io.h"
#include "io/realweyl.h"
#include "io/realweyl_io.h"
#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "utilities/graph.h"

namespace vorel {
namespace realredgp_io {

namespace {

// The position of the group's form rf among the labels of a class.
std::size_t labelPosition(const std::vector<complexredgp::RealFormNbr>& labels,
                          complexredgp::RealFormNbr rf) {
  // A form that is not in the list gives labels.size(), which is no position, so callers must pick
  // a class that carries the form.
  return std::find(labels.begin(), labels.end(), rf) - labels.begin();
}

// The pieces of the real Weyl group at class c for the adjoint fiber
// element of the real form and the dual adjoint fiber element y.
realweyl::RealWeyl realWeylAt(const realredgp::RealReductiveGroup& G_R, std::size_t c,
                              cartanclass::AdjointFiberElt y) {
  const complexredgp::ComplexReductiveGroup& G = G_R.complexGroup();
  const cartanclass::CartanClass& cc = G.cartan(c);
  const std::size_t k = labelPosition(G.real_labels(c), G_R.realForm());
  // The fiber knows its weak real forms by label position, not by the group's form number, hence
  // the lookup of k first.
  const cartanclass::AdjointFiberElt x = cc.fiber().weakRealRep(k);
  return realweyl::RealWeyl(cc, x, y, G.rootDatum(), G.weylGroup());
}

}  // namespace

const complexredgp::ComplexReductiveGroup& Interface::complexGroup() const {
  return d_realGroup->complexGroup();
}

const realform_io::Interface& Interface::realFormInterface() const {
  return d_complexInterface->realFormInterface();
}

std::ostream& printCartanClasses(std::ostream& strm, const Interface& RI) {
  // A local copy, so the set being iterated stays fixed while the reports below do their work.
  const bitmap::BitMap classes = RI.realGroup().Cartan_set();
  bool first = true;
  for (bitmap::BitMap::iterator it = classes.begin(); it != classes.end(); ++it) {
    if (!first)
      strm << std::endl << std::endl;
    first = false;
    strm << "Cartan #" << *it << ":" << std::endl;
    cartan_io::printCartanClass(strm, *it, RI.complexInterface());
  }
  return strm;
}

std::ostream& printCartanOrder(std::ostream& strm, const realredgp::RealReductiveGroup& G_R) {
  graph::OrientedGraph diagram;
  // The second argument limits the diagram to classes below or at the most split one; other
  // vertices have no edges and are skipped in the loop.
  G_R.complexGroup().CartanOrder().hasseDiagram(diagram, G_R.mostSplit());
  strm << "0:" << std::endl;
  for (std::size_t j = 1; j < diagram.size(); ++j) {
    const graph::EdgeList& covers = diagram.edgeList(j);
    if (covers.empty())
      continue;
    strm << j << ": ";
    for (std::size_t i = 0; i < covers.size(); ++i)
      strm << (i == 0 ? "" : ",") << covers[i];
    strm << std::endl;
  }
  return strm;
}

std::ostream& printStrongReal(std::ostream& strm, const realredgp::RealReductiveGroup& G_R,
                              const realform_io::Interface& rfi, std::size_t c) {
  const complexredgp::ComplexReductiveGroup& G = G_R.complexGroup();
  const cartanclass::Fiber& fiber = G.cartan(c).fiber();
  const std::vector<complexredgp::RealFormNbr>& labels = G.real_labels(c);
  const std::size_t n = fiber.numSquareClasses();

  if (n > 1)
    strm << "there are " << n << " real form classes:" << std::endl << std::endl;
  for (std::size_t s = 0; s < n; ++s) {
    if (n > 1)
      strm << "class #" << s << ":" << std::endl;
    const partition::Partition& strong = fiber.strongReal(s);
    // Inverts the partition: class numbers 0,1,1,0 for the elements 0 to 3 give the lists 0,3 and
    // 1,2. Each list is increasing because x rises.
    std::vector<std::vector<std::size_t> > members(strong.classCount());
    for (std::size_t x = 0; x < strong.size(); ++x)
      members[strong(x)].push_back(x);
    for (std::size_t j = 0; j < members.size(); ++j) {
      // Strong form j of square class s leads to a label position, labels turns that into the
      // group's number, and rfi.out into the user number printed.
      const std::size_t weak = fiber.toWeakReal(j, s);
      // Collected in a string first because foldLine takes the finished text, newline included.
      std::ostringstream line;
      line << "real form #" << rfi.out(labels[weak]) << ": [";
      for (std::size_t i = 0; i < members[j].size(); ++i)
        line << (i == 0 ? "" : ",") << members[j][i];
      line << "] (" << members[j].size() << ")" << std::endl;
      ioutils::foldLine(strm, line.str(), "", ",", 4, 79);
    }
    if (n > 1)
      strm << std::endl;
  }
  return strm;
}

std::ostream& printRealWeyl(std::ostream& strm, const realredgp::RealReductiveGroup& G_R,
                            std::size_t c) {
  // The dual element 0 is an arbitrary choice: it affects just the real compact roots and A_r,
  // which this report does not print.
  const realweyl::RealWeyl rw = realWeylAt(G_R, c, 0);
  const realweyl::RealWeylGenerators gens(rw, G_R.complexGroup().cartan(c), G_R.rootDatum());
  return realweyl_io::printRealWeyl(strm, rw, gens);
}

std::ostream& printBlockStabilizer(std::ostream& strm, const realredgp::RealReductiveGroup& G_R,
                                   std::size_t c, std::size_t drf) {
  const complexredgp::ComplexReductiveGroup& G = G_R.complexGroup();
  const cartanclass::CartanClass& cc = G.cartan(c);
  // The dual form is looked up among the dual labels of the class, and its representative comes
  // from the dual fiber. Unlike in printRealWeyl, y matters here.
  const std::size_t k = labelPosition(G.dual_real_labels(c), drf);
  const realweyl::RealWeyl rw = realWeylAt(G_R, c, cc.dualFiber().weakRealRep(k));
  const realweyl::RealWeylGenerators gens(rw, cc, G_R.rootDatum());
  return realweyl_io::printBlockStabilizer(strm, rw, gens);
}

}  // namespace realredgp_io
}  // namespace vorel
