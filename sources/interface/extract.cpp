#include "interface/extract.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "gkmod/wgraph.h"
#include "io/interactive.h"
#include "io/ioutils.h"
#include "io/wgraph_io.h"
#include "utilities/error.h"
#include "utilities/filekl_in.h"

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
  std::string d_name;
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
        d_name = name;
        error::registerOpenStream(d_file);
        return;
      }
      d_file.clear();
      std::cerr << "Failed to open file for writing, try again." << std::endl;
    }
  }
  // Closes the file; a report that could not be written completely is said
  // so on standard error (unless another error is on its way).
  ~Output() {
    if (d_toFile) {
      error::unregisterOpenStream(d_file);
      d_file.close();
      if (d_file.fail() && std::uncaught_exceptions() == 0)
        ioutils::reportIncompleteFile(d_name);
    }
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  std::ostream& stream() { return d_toFile ? static_cast<std::ostream&>(d_file) : std::cout; }
};

// The refusal of an input file: its name, what it was given for and why.
[[noreturn]] void refuse(const NamedInput& file, const char* what, const std::runtime_error& e) {
  throw std::runtime_error("the file " + file.name + " given for " + what + ": " + e.what());
}

// Reads the headers and tables of the three files once, so that a damaged
// file, an empty one or files given in the wrong order are refused with the
// name of the first one that does not fit before anything is printed. The
// streams are left at their beginnings.
void checkFiles(NamedInput& block, NamedInput& matrix, NamedInput& polynomials) {
  try {
    const filekl::block_info info(block.stream);
  } catch (const std::runtime_error& e) {
    refuse(block, "block information", e);
  }
  try {
    const filekl::matrix_info info(block.stream, matrix.stream);
  } catch (const std::runtime_error& e) {
    refuse(matrix, "matrix information", e);
  }
  try {
    const filekl::polynomial_info info(polynomials.stream);
  } catch (const std::runtime_error& e) {
    refuse(polynomials, "polynomial information", e);
  }
  for (NamedInput* file : {&block, &matrix, &polynomials}) {
    file->stream.clear();
    file->stream.seekg(0);
  }
}

// The W-graph of the three files; a disagreement between them found while
// it is built is refused naming all three.
wgraph::WGraph readGraph(NamedInput& block, NamedInput& matrix, NamedInput& polynomials) {
  checkFiles(block, matrix, polynomials);
  try {
    return wgraph::wGraph(block.stream, matrix.stream, polynomials.stream);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("the files " + block.name + ", " + matrix.name + " and " +
                             polynomials.name + " do not belong together: " + e.what());
  }
}

// The opening of both commands: asks for the three files and the output,
// reads the W-graph from the files, then prints it with print.
template <typename Print>
void extract(Print print) {
  NamedInput block("block information");
  NamedInput matrix("matrix information");
  NamedInput polynomials("polynomial information");
  Output out(block, matrix, polynomials);
  const wgraph::WGraph wg = readGraph(block, matrix, polynomials);
  print(out.stream(), wg);
}

void extract_graph_f() { extract(wgraph_io::printWGraph); }

void extract_cells_f() {
  extract([](std::ostream& out, const wgraph::WGraph& wg) {
    wgraph_io::printWDecomposition(out, wgraph::DecomposedWGraph(wg));
  });
}

}  // namespace

void addExtractCommands(commands::CommandMode& mode) {
  mode.add("extract-graph", extract_graph_f);
  mode.add("extract-cells", extract_cells_f);
}

}  // namespace extract
}  // namespace vorel
