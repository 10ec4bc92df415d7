#include "io/io.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace vorel {
namespace io {

namespace {

// Copies the file at `path` to `out`; false when it cannot be opened.
bool copyFile(std::ostream& out, const std::string& path) {
  std::ifstream file(path);
  if (!file)
    return false;
  // Copied by iterators: inserting an empty stream buffer would fail `out`.
  std::copy(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(),
            std::ostreambuf_iterator<char>(out));
  return true;
}

// The folder of the running program with a final '/', or "" when unknown.
std::string programDir() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer)
    return "";
  const std::string exe(buffer, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "" : exe.substr(0, slash + 1);
}

}  // namespace

void printFile(std::ostream& out, const char* name, const char* dir) {
  const std::string relative = std::string(dir) + name;
  bool found = copyFile(out, relative);
  if (!found && dir[0] != '/') {
    const std::string base = programDir();
    const std::string inner = relative.compare(0, 2, "./") == 0 ? relative.substr(2) : relative;
    // beside the program as the build leaves it, then where `install` puts it
    if (!base.empty())
      found = copyFile(out, base + inner) || copyFile(out, base + INSTALLED_DIR + inner);
  }
  if (!found)
    out << "No help file found at " << relative;
  out << std::endl;
}

void printFile(std::ostream& out, const char* path) {
  if (!copyFile(out, path))
    out << "No help file found at " << path;
  out << std::endl;
}

}  // namespace io
}  // namespace vorel
