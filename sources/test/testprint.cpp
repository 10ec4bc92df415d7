/*
 * Writes plain-text reports on root data, Cartan classes and component groups to the stream passed
 * in, and returns that stream so that calls can be chained. The block data report writes a heading
 * and then hands over to the report on all Cartan classes, which leaves each class to the Cartan
 * printer. Nothing is kept between calls.
 */
#include "test/testprint.h"

#include <ostream>

#include "io/stream_operators.h"
#include "io/cartan_io.h"
#include "io/complexredgp_io.h"
#include "io/prettyprint.h"
#include "structure/complexredgp.h"
#include "structure/dynkin.h"
#include "structure/realredgp.h"
#include "structure/rootdata.h"

namespace vorel {
namespace testprint {

std::ostream& print(std::ostream& strm, const rootdata::RootDatum& rd) {
  const std::size_t r = rd.semisimpleRank();
  matrix::Matrix<int> cartan(r, r);
  // Row j belongs to a simple root and column i to a simple coroot; exchanging them would
  // transpose the matrix, which shows for types such as B2.
  for (std::size_t j = 0; j < r; ++j)
    for (std::size_t i = 0; i < r; ++i)
      cartan(j, i) = rd.simpleRoot(j).scalarProduct(rd.simpleCoroot(i));
  strm << "cartan matrix :" << std::endl;
  prettyprint::printMatrix(strm, cartan, 4) << std::endl;

  std::vector<matrix::Vector<int> > roots, coroots;
  for (std::size_t i = 0; i < r; ++i) {
    roots.push_back(rd.simpleRoot(i));
    coroots.push_back(rd.simpleCoroot(i));
  }
  strm << "root basis :" << std::endl;
  prettyprint::printBasis(strm, roots) << std::endl;
  strm << "coroot basis :" << std::endl;
  prettyprint::printBasis(strm, coroots) << std::endl;

  // The two ranks differ just when there is a central torus, so a semisimple datum gets neither
  // section nor heading.
  if (r != rd.rank()) {
    strm << "radical basis :" << std::endl;
    prettyprint::printBasis(strm, rd.radicalBasis()) << std::endl;
    strm << "coradical basis :" << std::endl;
    prettyprint::printBasis(strm, rd.coradicalBasis()) << std::endl;
  }

  const std::size_t p = rd.numPosRoots();
  strm << "positive roots :" << std::endl;
  // Of the 2p root indices the upper half holds the positive roots: with p = 3 the loop prints
  // roots 3, 4 and 5.
  for (std::size_t n = p; n < 2 * p; ++n)
    strm << rd.root(n) << std::endl;
  strm << std::endl << "positive coroots :" << std::endl;
  for (std::size_t n = p; n < 2 * p; ++n)
    strm << rd.coroot(n) << std::endl;
  return strm << std::endl;
}

std::ostream& printCartanClasses(std::ostream& strm, const complexredgp_io::Interface& I) {
  const std::size_t n = I.complexGroup().numCartanClasses();
  for (std::size_t c = 0; c < n; ++c) {
    if (c > 0)
      strm << std::endl;
    strm << "Cartan #" << c << ":" << std::endl;
    cartan_io::printCartanClass(strm, c, I);
  }
  return strm;
}

std::ostream& printBlockData(std::ostream& strm, const complexredgp_io::Interface& I) {
  const rootdata::RootDatum& rd = I.complexGroup().rootDatum();
  strm << std::string(25, ' ') << "Block data" << std::endl << std::string(16, ' ') << "for the";
  // A group that is both, such as one of type E8, is called simply connected because that test
  // comes first.
  if (rd.isSimplyConnected())
    strm << " simply connected";
  else if (rd.isAdjoint())
    strm << " adjoint";
  strm << " group of type " << dynkin::Lie_type(rd.cartanMatrix()) << std::endl << std::endl;
  return printCartanClasses(strm, I);
}

std::ostream& printComponents(std::ostream& strm, const realredgp::RealReductiveGroup& G_R,
                              const char* sep) {
  const bitvector::BitVectorList<16>& reps = G_R.dualComponentReps();
  return basic_io::seqPrint(strm, reps.begin(), reps.end(), sep);
}

std::ostream& printCartanMatrix(std::ostream& strm, const std::vector<std::size_t>& rl,
                                const rootdata::RootSystem& rs) {
  return prettyprint::printMatrix(strm, rs.cartanMatrix(rl), 4);
}

}  // namespace testprint
}  // namespace vorel
