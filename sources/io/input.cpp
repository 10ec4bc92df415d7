#include "io/input.h"

#include <iostream>
#include <limits>
#include <new>
#include <string>

#include "utilities/error.h"

namespace vorel {
namespace input {

namespace {

bool inputEnded = false;

enum class LineRead { line, end, overflow };

// Writes the prompt, then reads one line of standard input without its
// newline into `line`. A line that does not fit in memory is read to its
// end and dropped (overflow); `end` once nothing can be read any more.
LineRead readLine(const char* prompt, bool /*flag*/, std::string& line) {
  std::cout << prompt;
  if (inputEnded)
    return LineRead::end;
  std::getline(std::cin, line);
  // The stream turns an allocation failure while storing into its bad state.
  if (std::cin.bad()) {
    std::string().swap(line);
    std::cin.clear();
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    if (!std::cin.good())
      inputEnded = true;
    return LineRead::overflow;
  }
  if (std::cin.fail()) {
    inputEnded = true;
    return LineRead::end;
  }
  return LineRead::line;
}

void reportOverflow() { error::MemoryOverflow()("error: memory overflow"); }

}  // namespace

InputBuffer::InputBuffer() : std::istringstream(std::ios_base::in) {}

InputBuffer::~InputBuffer() {}

std::istream& InputBuffer::getline(std::istream& in, const char* prompt,
                                   bool flag) {
  static std::string line;
  for (;;) {
    const LineRead read = readLine(prompt, flag, line);
    if (read == LineRead::overflow) {
      reportOverflow();
      continue;
    }
    d_atEnd = read == LineRead::end;
    if (d_atEnd) {
      std::cout << "qq" << std::endl;
      line = "qq";
    }
    try {
      str(line);
    } catch (const std::bad_alloc&) {  // no room for the copy
      std::string().swap(line);
      reportOverflow();
      continue;
    }
    reset();
    return in;
  }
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
