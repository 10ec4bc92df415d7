#include "io/ioutils.h"

#include <iostream>

#include "io/interactive.h"
#include "utilities/error.h"

namespace vorel {
namespace ioutils {

unsigned long digits(unsigned long a, unsigned long base) {
  unsigned long count = 1;
  for (; a >= base; a /= base)
    ++count;
  return count;
}

std::istream& skipSpaces(std::istream& in) {
  for (;;) {
    std::istream::int_type c = in.peek();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')
      in.get();
    else
      return in;
  }
}

OutputFile::OutputFile() : d_stream(&std::cout), d_owns(false) {
  for (;;) {
    std::string name = interactive::getFileName(
        "Name an output file (return for stdout, ? to abandon): ");
    if (name.empty())
      return;
    std::ofstream* file = new std::ofstream(name.c_str(), std::ios_base::out | std::ios_base::trunc);
    if (file->is_open()) {
      d_stream = file;
      d_owns = true;
      error::registerOpenStream(*file);  // flushed if the program ends early
      return;
    }
    delete file;
    std::cerr << "Failed to open file for writing, try again." << std::endl;
  }
}

OutputFile::~OutputFile() {
  if (d_owns) {
    error::unregisterOpenStream(*d_stream);
    delete d_stream;
  }
}

InputFile::InputFile(const std::string& description, std::ios_base::openmode mode)
    : d_stream(nullptr) {
  std::string prompt = "Give input file for " + description + " (? to abandon): ";
  for (;;) {
    std::string name = interactive::getFileName(prompt);
    d_stream = new std::ifstream(name.c_str(), mode | std::ios_base::in);
    if (d_stream->is_open())
      return;
    delete d_stream;
    d_stream = nullptr;
    std::cout << "Failure opening file, try again." << std::endl;
  }
}

InputFile::~InputFile() { delete d_stream; }

}  // namespace ioutils
}  // namespace vorel
