#include "interface/extract.h"

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "gkmod/wgraph.h"
#include "io/files.h"
#include "io/interactive.h"
#include "io/wgraph_io.h"
#include "utilities/error.h"
#include "utilities/filekl_in.h"

namespace vorel {
namespace extract {

namespace {

using ioutils::InputFile;

// The refusal of an input file: its name, what it was given for and why.
[[noreturn]] void refuse(const InputFile& file, const char* what, const std::runtime_error& e) {
  throw std::runtime_error("the file " + file.name() + " given for " + what + ": " + e.what());
}

// The refusal of three files that cannot be of one block.
[[noreturn]] void refuseTogether(const InputFile& block, const InputFile& matrix,
                                 const InputFile& polynomials, const std::runtime_error& e) {
  throw std::runtime_error("the files " + block.name() + ", " + matrix.name() + " and " +
                           polynomials.name() + " do not belong together: " + e.what());
}

// The W-graph of the three files. Their headers are compared first, so that
// files of different blocks are refused before any of them is read whole;
// then each file is read once, so that a damaged file, an empty one or
// files given in the wrong order are refused with the name of the first one
// that does not fit before anything is printed; a disagreement between
// them found while the graph is built is refused naming all three.
wgraph::WGraph readGraph(InputFile& block, InputFile& matrix, InputFile& polynomials) {
  filekl::block_header header;
  try {
    header = filekl::read_block_header(block.stream());
  } catch (const std::runtime_error& e) {
    refuse(block, "block information", e);
  }
  try {
    filekl::check_matrix_header(header, matrix.stream());
    filekl::check_polynomial_header(header, matrix.stream(), polynomials.stream());
  } catch (const filekl::mismatch_error& e) {
    refuseTogether(block, matrix, polynomials, e);
  }
  std::optional<filekl::block_info> blockInfo;
  try {
    blockInfo.emplace(block.stream(), std::move(header));
  } catch (const std::runtime_error& e) {
    refuse(block, "block information", e);
  }
  std::optional<filekl::matrix_info> matrixInfo;
  try {
    matrixInfo.emplace(std::move(*blockInfo), matrix.stream());
  } catch (const std::runtime_error& e) {
    refuse(matrix, "matrix information", e);
  }
  try {
    const filekl::polynomial_info info(polynomials.stream());
  } catch (const std::runtime_error& e) {
    refuse(polynomials, "polynomial information", e);
  }
  polynomials.stream().clear();
  polynomials.stream().seekg(0);
  try {
    return wgraph::wGraph(*matrixInfo, polynomials.stream());
  } catch (const std::runtime_error& e) {
    refuseTogether(block, matrix, polynomials, e);
  }
}

// The opening of both commands: asks for the three files and the output,
// reads the W-graph from the files, then prints it with print.
template <typename Print>
void extract(Print print) {
  const std::ios_base::openmode binary = std::ios_base::binary;
  InputFile block("block information", binary);
  InputFile matrix("matrix information", binary);
  InputFile polynomials("polynomial information", binary);
  ioutils::OutputFile out({block.name(), matrix.name(), polynomials.name()});
  const wgraph::WGraph wg = readGraph(block, matrix, polynomials);
  print(out.stream(), wg);
}

}  // namespace

void extract_graph_f() { extract(wgraph_io::printWGraph); }

void extract_cells_f() {
  extract([](std::ostream& out, const wgraph::WGraph& wg) {
    wgraph_io::printWDecomposition(out, wgraph::DecomposedWGraph(wg));
  });
}

}  // namespace extract
}  // namespace vorel
