/*
 * Prints what is known about one Cartan class and about the weak real forms of its fiber. The
 * class report writes the torus, the involution, the sizes and the root systems, then hands the
 * fiber and the translated real form names to the fiber listing. That listing and the gradings
 * listing both walk the weak real partition class by class and use the class number as the index
 * into the names. Lines that can grow long are first built in a string, since folding works on a
 * complete line.
 */
#include "io/cartan_io.h"

#include <ostream>
#include <sstream>
#include <string>

#include "io/stream_operators.h"
#include "io/complexredgp_io.h"
#include "utilities/ioutils.h"
#include "io/prettyprint.h"
#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/dynkin.h"
#include "structure/rootdata.h"
#include "utilities/bits.h"

namespace vorel {
namespace cartan_io {

namespace {

// names[j] := the user number of the real form labelled j in class c.
std::vector<unsigned long> classNames(std::size_t c, const complexredgp_io::Interface& I) {
  // The result is indexed by weak real class number, which is how printFiber looks the names up.
  const std::vector<std::size_t>& labels = I.complexGroup().real_labels(c);
  std::vector<unsigned long> names(labels.size());
  for (std::size_t j = 0; j < labels.size(); ++j)
    names[j] = I.realFormInterface().out(labels[j]);
  return names;
}

// "what: " and the Lie type of the roots rl, or "what is empty".
void printRootSystem(std::ostream& strm, const char* what, const rootdata::RootList& rl,
                     const rootdata::RootSystem& rs) {
  lietype::LieType type = rs.Lie_type(rl);
  if (type.empty())
    strm << what << " is empty" << std::endl;
  else
    strm << what << ": " << type << std::endl;
}

}  // namespace

std::ostream& printCartanClass(std::ostream& strm, std::size_t c,
                               const complexredgp_io::Interface& I) {
  const complexredgp::ComplexReductiveGroup& G = I.complexGroup();
  const cartanclass::CartanClass& cc = G.cartan(c);
  const cartanclass::Fiber& fiber = cc.fiber();
  const rootdata::RootSystem& rs = G.rootSystem();

  prettyprint::printTorusType(strm, fiber.torus()) << std::endl;

  std::ostringstream involution;
  involution << "canonical twisted involution: ";
  prettyprint::printWeylElt(involution, G.involution_of_Cartan(c), G.weylGroup());
  ioutils::foldLine(strm, involution.str(), "", ",") << std::endl;

  unsigned long orbit = cc.orbitSize().toUlong();
  unsigned long fiberSize = fiber.fiberSize();
  // The last figure is the product of the other two: an orbit of 3 with a fiber of 4 gives 12.
  strm << "twisted involution orbit size: " << orbit << "; fiber size: " << fiberSize
       << "; strong inv: " << orbit * fiberSize << std::endl;

  printRootSystem(strm, "imaginary root system", fiber.simpleImaginary(), rs);
  printRootSystem(strm, "real root system", fiber.simpleReal(), rs);
  printRootSystem(strm, "complex factor", cc.simpleComplex(), rs);

  return printFiber(strm, fiber, classNames(c, I));
}

std::ostream& printFiber(std::ostream& strm, const cartanclass::Fiber& fiber,
                         const std::vector<unsigned long>& names) {
  // The names are read without a bounds check, so there must be at least one for each class of
  // this partition.
  const partition::Partition& pi = fiber.weakReal();
  for (std::size_t i = 0; i < pi.classCount(); ++i) {
    std::ostringstream line;
    line << "real form #" << names[i] << ": [";
    unsigned long members = 0;
    // The whole partition is scanned for each class, so members come out in increasing order. If
    // elements 0, 1, 2 lie in classes 0, 1, 0, the lines end in [0,2] (2) and [1] (1).
    for (std::size_t x = 0; x < pi.size(); ++x)
      if (pi(x) == i) {
        line << (members == 0 ? "" : ",") << x;
        ++members;
      }
    line << "] (" << members << ")\n";  // the newline is part of the folded line
    ioutils::foldLine(strm, line.str(), "", ",");
  }
  return strm;
}

std::ostream& printGradings(std::ostream& strm, const cartanclass::Fiber& fiber,
                            const std::vector<unsigned long>& names,
                            const rootdata::RootSystem& rs) {
  const rootdata::RootList& si = fiber.simpleImaginary();
  matrix::Matrix<int> cm = rs.cartanMatrix(si);
  // The permutation is computed from the matrix in its original order and then applied to it. The
  // same permutation is applied to each grading below, so that character k of a grading and row k
  // of the printed matrix concern the same root.
  setutils::Permutation a = dynkin::bourbaki(dynkin::DynkinDiagram(cm));
  cm.permute(a);

  strm << "cartan matrix of imaginary root system is:" << std::endl;
  prettyprint::printMatrix(strm, cm, 4);

  const partition::Partition& pi = fiber.weakReal();
  for (std::size_t i = 0; i < pi.classCount(); ++i) {
    std::ostringstream line;
    line << "real form #" << names[i] << ": [";
    bool first = true;
    for (std::size_t x = 0; x < pi.size(); ++x)
      if (pi(x) == i) {
        // A local copy is permuted, so the fiber keeps its own root order.
        std::uint64_t g = fiber.grading(x).to_ulong();
        bits::permute(g, a);
        line << (first ? "" : ",");
        // Bit 0 is written first, the reverse of usual binary notation: with four roots, a
        // permuted g of 5 prints as 1010.
        for (std::size_t k = 0; k < si.size(); ++k)
          line << ((g >> k) & 1 ? '1' : '0');
        first = false;
      }
    line << "]\n";  // the newline is part of the folded line
    ioutils::foldLine(strm, line.str(), "", ",");
  }
  return strm;
}

}  // namespace cartan_io
}  // namespace vorel
