#include "io/io.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace vorel {
namespace io {

void printFile(std::ostream& out, const char* name, const char* dir) {
  const std::string path = std::string(dir) + name;
  printFile(out, path.c_str());
}

void printFile(std::ostream& out, const char* path) {
  std::ifstream file(path);
  if (!file) {
    out << "No help file found at " << path;
  } else {
    // Copied by iterators: inserting an empty stream buffer would fail `out`.
    std::copy(std::istreambuf_iterator<char>(file),
              std::istreambuf_iterator<char>(),
              std::ostreambuf_iterator<char>(out));
  }
  out << std::endl;
}

}  // namespace io
}  // namespace vorel
