#include "interface/extract.h"

#include <iostream>
#include <stdexcept>
#include <string>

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

// Reads the headers and tables of the three files once, so that a damaged
// file, an empty one or files given in the wrong order are refused with the
// name of the first one that does not fit before anything is printed. The
// streams are left at their beginnings.
void checkFiles(InputFile& block, InputFile& matrix, InputFile& polynomials) {
  try {
    const filekl::block_info info(block.stream());
  } catch (const std::runtime_error& e) {
    refuse(block, "block information", e);
  }
  try {
    const filekl::matrix_info info(block.stream(), matrix.stream());
  } catch (const std::runtime_error& e) {
    refuse(matrix, "matrix information", e);
  }
  try {
    const filekl::polynomial_info info(polynomials.stream());
  } catch (const std::runtime_error& e) {
    refuse(polynomials, "polynomial information", e);
  }
  for (InputFile* file : {&block, &matrix, &polynomials}) {
    file->stream().clear();
    file->stream().seekg(0);
  }
}

// The W-graph of the three files; a disagreement between them found while
// it is built is refused naming all three.
wgraph::WGraph readGraph(InputFile& block, InputFile& matrix, InputFile& polynomials) {
  checkFiles(block, matrix, polynomials);
  try {
    return wgraph::wGraph(block.stream(), matrix.stream(), polynomials.stream());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("the files " + block.name() + ", " + matrix.name() + " and " +
                             polynomials.name() + " do not belong together: " + e.what());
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
