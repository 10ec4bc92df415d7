#include "io/input.h"

#include <iostream>
#include <string>

namespace vorel {
namespace input {

namespace {

bool inputEnded = false;

// Writes the prompt, then reads one line of standard input without its
// newline. Returns null when nothing can be read any more; the text returned
// lives until the next call.
const char* readLine(const char* prompt, bool /*flag*/) {
  static std::string line;
  std::cout << prompt;
  if (inputEnded || !std::getline(std::cin, line)) {
    inputEnded = true;
    return nullptr;
  }
  return line.c_str();
}

}  // namespace

InputBuffer::InputBuffer() : std::istringstream(std::ios_base::in) {}

InputBuffer::~InputBuffer() {}

std::istream& InputBuffer::getline(std::istream& in, const char* prompt,
                                   bool flag) {
  const char* line = readLine(prompt, flag);
  d_atEnd = line == nullptr;
  if (d_atEnd) {
    std::cout << "qq" << std::endl;
    line = "qq";
  }
  str(line);
  reset();
  return in;
}

void InputBuffer::reset() {
  clear();
  seekg(0, std::ios_base::beg);
}

void InputBuffer::reset(std::streampos position) {
  clear();
  seekg(position);
}

bool hasQuestionMark(InputBuffer& buffer) {
  if (buffer.endOfInput())
    return true;
  std::streampos position = buffer.tellg();
  if (position == std::streampos(-1)) {  // a failed state hides the position
    buffer.clear();
    position = buffer.tellg();
  }
  char c = 0;
  buffer >> c;
  bool found = !buffer.fail() && c == '?';
  buffer.reset(position);
  return found;
}

bool endOfInput() { return inputEnded; }

void initReadLine() {}

}  // namespace input
}  // namespace vorel
