/*
 * Prints the structure of a real Weyl group, a block stabilizer or a dual real Weyl group from
 * data computed beforehand. The three public functions write a title and call printBody with a
 * matching Kind, which selects the factors to describe and then lists generators for the
 * nontrivial ones. Descriptions and the tests for triviality come from the RealWeyl, the elements
 * from the RealWeylGenerators, so the two must belong together.
 */
#include "io/realweyl_io.h"

#include <ostream>

#include "io/stream_operators.h"
#include "io/prettyprint.h"
#include "io/realweyl.h"

namespace vorel {
namespace realweyl_io {

namespace {

// The value must fit the title already written, since printBody takes its choice of factors from
// it alone.
enum Kind { RealWeylKind, BlockStabilizerKind, DualRealWeylKind };

// An empty root list is tested first because there is then no type to show.
void describe(std::ostream& strm, const rootdata::RootList& roots, const lietype::LieType& type) {
  if (roots.empty())
    strm << "trivial";
  else
    strm << "a Weyl group of type " << type;
}

void describe(std::ostream& strm, std::size_t rank) {
  if (rank == 0)
    strm << "trivial";
  else
    strm << "an elementary abelian 2-group of rank " << rank;
}

// A trivial factor gets neither heading nor list, so no heading stands without elements. Otherwise
// the separator and the closing text put each word on its own line.
void printGenerators(std::ostream& strm, const char* heading, const weyl::WeylEltList& list,
                     bool trivial, const weyl::WeylGroup& W) {
  if (trivial)
    return;
  strm << heading << std::endl;
  prettyprint::printWeylList(strm, list, W, "\n", "", "\n");
}

void printBody(std::ostream& strm, const realweyl::RealWeyl& rw,
               const realweyl::RealWeylGenerators& gens, Kind kind) {
  strm << "W^C is ";
  // W^C is generated by products of two reflections rather than by reflections, so a nontrivial
  // one is called isomorphic to a Weyl group. A trivial one reads "W^C is trivial".
  if (!rw.complexRoots().empty())
    strm << "isomorphic to ";
  describe(strm, rw.complexRoots(), rw.complexType());
  strm << std::endl;

  if (kind == DualRealWeylKind) {
    strm << "W^I is ";
    describe(strm, rw.imaginaryRoots(), rw.imaginaryType());
    strm << std::endl;
  } else {
    strm << (kind == RealWeylKind ? "A" : "A_i") << " is ";
    describe(strm, rw.rankA());
    strm << std::endl << "W_ic is ";
    describe(strm, rw.compactRoots(), rw.compactType());
    strm << std::endl;
  }
  if (kind == RealWeylKind) {
    strm << "W^R is ";
    describe(strm, rw.realRoots(), rw.realType());
    strm << std::endl;
  } else {
    strm << (kind == BlockStabilizerKind ? "A_r" : "A") << " is ";
    describe(strm, rw.rankA_r());
    strm << std::endl << "W_rc is ";
    describe(strm, rw.realCompactRoots(), rw.realCompactType());
    strm << std::endl;
  }
  strm << std::endl;

  const weyl::WeylGroup& W = gens.weylGroup();
  printGenerators(strm, "generators for W^C:", gens.complex(), rw.complexRoots().empty(), W);
  if (kind != DualRealWeylKind) {
    printGenerators(strm, kind == RealWeylKind ? "generators for A" : "generators for A_i",
                    gens.A(), rw.rankA() == 0, W);
    printGenerators(strm, "generators for W_ic:", gens.compact(), rw.compactRoots().empty(), W);
  }
  if (kind == RealWeylKind) {
    printGenerators(strm, "generators for W^R:", gens.real(), rw.realRoots().empty(), W);
    // Leaves before the parts that depend on the dual fiber element, so a caller may build the
    // pieces with any such element for this report.
    return;
  }
  if (kind == DualRealWeylKind)
    printGenerators(strm, "generators for W^I:", gens.imaginary(), rw.imaginaryRoots().empty(),
                    W);
  // Reached for the block stabilizer and the dual group, which both contain the 2-group and W_rc
  // of the real side.
  printGenerators(strm, "generators for A_r", gens.A_r(), rw.rankA_r() == 0, W);
  printGenerators(strm, "generators for W_rc:", gens.realCompact(),
                  rw.realCompactRoots().empty(), W);
}

}  // namespace

std::ostream& printRealWeyl(std::ostream& strm, const realweyl::RealWeyl& rw,
                            const realweyl::RealWeylGenerators& gens) {
  strm << "real weyl group is W^C.((A.W_ic) x W^R), where:" << std::endl;
  printBody(strm, rw, gens, RealWeylKind);
  return strm;
}

std::ostream& printBlockStabilizer(std::ostream& strm, const realweyl::RealWeyl& rw,
                                   const realweyl::RealWeylGenerators& gens) {
  strm << "block stabilizer is W^C.((A_i.W_ic) x (A_r.W_rc)), where:" << std::endl;
  printBody(strm, rw, gens, BlockStabilizerKind);
  return strm;
}

std::ostream& printDualRealWeyl(std::ostream& strm, const realweyl::RealWeyl& rw,
                                const realweyl::RealWeylGenerators& gens) {
  strm << "dual real weyl group is W^C.(W^I x (A.W_rc)), where:" << std::endl;
  printBody(strm, rw, gens, DualRealWeylKind);
  return strm;
}

}  // namespace realweyl_io
}  // namespace vorel
