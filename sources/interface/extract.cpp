#include "interface/extract.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "gkmod/wgraph.h"
#include "io/interactive.h"
#include "io/wgraph_io.h"
#include "utilities/error.h"

namespace vorel {
namespace extract {

namespace {

// An input file opened for binary reading, with its name.
struct NamedInput {
  std::string name;
  std::ifstream stream;

  // Asks until a file opens; "?" throws error::InputError.
  explicit NamedInput(const std::string& description) {
    const std::string prompt = "Give input file for " + description + " (? to abandon): ";
    while (true) {
      name = interactive::getFileName(prompt);
      stream.open(name, std::ios_base::in | std::ios_base::binary);
      if (stream.is_open())
        return;
      stream.clear();
      std::cout << "Failure opening file, try again." << std::endl;
    }
  }
};

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::exists(a, error) && std::filesystem::equivalent(a, b, error);
}

// The report stream: standard output for an empty answer, else a new file
// that is none of the inputs. Registered while it is open.
class Output {
  std::ofstream d_file;
  bool d_toFile = false;

 public:
  Output(const NamedInput& a, const NamedInput& b, const NamedInput& c) {
    while (true) {
      const std::string name =
          interactive::getFileName("Name an output file (return for stdout, ? to abandon): ");
      if (name.empty())
        return;
      if (sameFile(name, a.name) || sameFile(name, b.name) || sameFile(name, c.name)) {
        std::cerr << "The output file must differ from the input files, try again."
                  << std::endl;
        continue;
      }
      d_file.open(name, std::ios_base::out | std::ios_base::trunc);
      if (d_file.is_open()) {
        d_toFile = true;
        error::registerOpenStream(d_file);
        return;
      }
      d_file.clear();
      std::cerr << "Failed to open file for writing, try again." << std::endl;
    }
  }
  ~Output() {
    if (d_toFile)
      error::unregisterOpenStream(d_file);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  std::ostream& stream() { return d_toFile ? static_cast<std::ostream&>(d_file) : std::cout; }
};

void extract_graph_f() {
  NamedInput block("block information");
  NamedInput matrix("matrix information");
  NamedInput polynomials("polynomial information");
  Output out(block, matrix, polynomials);
  const wgraph::WGraph wg = wgraph::wGraph(block.stream, matrix.stream, polynomials.stream);
  wgraph_io::printWGraph(out.stream(), wg);
}

void extract_cells_f() {
  NamedInput block("block information");
  NamedInput matrix("matrix information");
  NamedInput polynomials("polynomial information");
  Output out(block, matrix, polynomials);
  const wgraph::WGraph wg = wgraph::wGraph(block.stream, matrix.stream, polynomials.stream);
  wgraph_io::printWDecomposition(out.stream(), wgraph::DecomposedWGraph(wg));
}

}  // namespace

void addExtractCommands(commands::CommandMode& mode) {
  mode.add("extract-graph", extract_graph_f);
  mode.add("extract-cells", extract_cells_f);
}

}  // namespace extract
}  // namespace vorel
