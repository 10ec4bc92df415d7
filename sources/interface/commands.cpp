#include "interface/commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <iostream>
#include <new>
#include <stack>
#include <string>

#include "io/input.h"
#include "utilities/error.h"

namespace vorel {
namespace commands {

namespace {

std::stack<const CommandMode*> modeStack;
std::stack<const char*> commandStack;  // at most one pending name
input::InputBuffer commandLine;
bool runFlag = false;
bool internalErrorFlag = false;  // some command failed for an internal reason
bool outputFailureReported = false;  // in this session

// The pending name if there is one; else the first word of a new line read
// with the mode's prompt (empty for a blank line). The rest of the line is
// ignored. The text returned lives until the next call.
const char* getCommand(const CommandMode* mode) {
  static std::string nameString;
  if (!commandStack.empty()) {
    const char* name = commandStack.top();
    commandStack.pop();
    return name;
  }
  for (;;) {
    nameString.clear();
    commandLine.getline(std::cin, mode->prompt());
    commandLine >> nameString;
    // The stream turns an allocation failure while storing into its bad state.
    if (!commandLine.bad())
      return nameString.c_str();
    std::string().swap(nameString);
    error::MemoryOverflow()("error: memory overflow");
  }
}

bool beginsWith(const char* name, const char* prefix) {
  return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

void ambiguous(const std::vector<const char*>& candidates, const char* name) {
  std::cout << name << " : ambiguous (";
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (i > 0)
      std::cout << ",";
    std::cout << candidates[i];
  }
  std::cout << ")" << std::endl;
}

// Writes "error: ", the message and a newline on standard error, and makes
// the session end with a failure status.
void reportInternalError(const char* message) {
  internalErrorFlag = true;
  std::cerr << "error: " << message << std::endl;
}

// Flushes standard output; the first time it is found failed in a session
// (a full disk, /dev/full, a closed descriptor), reports it as an internal
// error. Later output is lost with it, and not reported again.
void checkStandardOutput() {
  std::cout.flush();
  if (std::cout.fail() && !outputFailureReported) {
    outputFailureReported = true;
    reportInternalError("standard output could not be written");
  }
}

// Runs `name` in `mode`, or enters the first sub-mode that knows it and
// leaves the name pending there. Refused entries are dropped; abandoned
// dialogues, memory overflows and internal errors are reported and the loop
// goes on with the modes as they are.
void execute(const char* name, const CommandMode* mode) {
  try {
    CommandMode::const_iterator own = mode->find(name);
    if (own != mode->end()) {
      own->second();
      return;
    }
    for (const CommandMode* sub : mode->next()) {
      if (sub->findName(name) == sub->end())
        continue;
      sub->entry();
      modeStack.push(sub);
      commandStack.push(name);
      return;
    }
  } catch (const EntryError&) {
  } catch (const error::MemoryOverflow& e) {
    e("error: memory overflow");
  } catch (const std::bad_alloc&) {
    error::MemoryOverflow()("error: memory overflow");
  } catch (const error::InputError& e) {
    e("aborted");
  } catch (const error::NumericOverflow&) {
    reportInternalError("numeric overflow");
  } catch (const error::NumericUnderflow&) {
    reportInternalError("numeric underflow");
  } catch (const error::OutputError&) {
    reportInternalError("a file could not be written completely");
  } catch (const std::exception& e) {
    reportInternalError(e.what());
  } catch (...) {
    reportInternalError("unknown exception");
  }
}

}  // namespace

CommandMode::CommandMode(const char* prompt, void (*entry)(), void (*exit)(),
                         void (*error)(const char*))
    : d_prompt(prompt), d_entry(entry), d_exit(exit), d_error(error) {}

CommandMode::~CommandMode() {}

const std::vector<const CommandMode*>& CommandMode::next() const {
  return d_next;
}

void CommandMode::addSubmode(const CommandMode& mode) {
  d_next.push_back(&mode);
}

void CommandMode::add(const char* name, const Command& command) {
  CommandTable::iterator it = d_table.find(name);
  if (it == d_table.end())
    d_table.emplace(name, command);
  else
    it->second = command;
}

void CommandMode::setAction(const char* name, void (*f)()) {
  d_table.at(name) = Command(f);
}

CommandMode::const_iterator CommandMode::findName(const char* name) const {
  const_iterator own = d_table.find(name);
  if (own != d_table.end())
    return own;
  for (const CommandMode* sub : next()) {
    const_iterator found = sub->findName(name);
    if (found != sub->end())
      return found;
  }
  return d_table.end();
}

void CommandMode::extensions(std::set<const char*, StrCmp>& out,
                             const char* prefix) const {
  // Names beginning with the prefix form one run starting at its position.
  for (const_iterator it = d_table.lower_bound(prefix);
       it != d_table.end() && beginsWith(it->first, prefix); ++it)
    out.insert(it->first);
  for (const CommandMode* sub : next())
    sub->extensions(out, prefix);
}

void CommandMode::extensions(std::vector<const char*>& out,
                             const char* prefix) const {
  std::set<const char*, StrCmp> names;
  extensions(names, prefix);
  out.assign(names.begin(), names.end());
}

void run(const CommandMode& mode) {
  outputFailureReported = false;
  try {
    activate(mode);
  } catch (const EntryError&) {
    checkStandardOutput();
    return;
  }
  runFlag = true;
  std::vector<const char*> candidates;
  while (runFlag && !modeStack.empty()) {
    const CommandMode* current = modeStack.top();
    const bool typed = commandStack.empty();
    const char* name = getCommand(current);
    if (typed && input::endOfInput()) {
      // Leaves every mode, also the help mode where "qq" is only a topic.
      exitInteractive();
      break;
    }
    try {
      current->extensions(candidates, name);
    } catch (const std::bad_alloc&) {
      error::MemoryOverflow()("error: memory overflow");
      continue;
    }
    if (candidates.empty())
      current->error(name);
    else if (candidates.size() == 1 || std::strcmp(candidates[0], name) == 0)
      execute(candidates[0], current);
    else
      ambiguous(candidates, name);
    checkStandardOutput();
  }
  runFlag = false;
  checkStandardOutput();
}

void activate(const CommandMode& mode) {
  mode.entry();
  modeStack.push(&mode);
}

void exitMode() {
  const CommandMode* mode = modeStack.top();
  mode->exit();
  modeStack.pop();
}

void exitInteractive() {
  while (!modeStack.empty())
    exitMode();
  runFlag = false;
}

void addCommands(CommandMode& target, const CommandMode& source) {
  for (const auto& entry : source)
    target.add(entry.first, entry.second);
}

void insertTag(TagDict& tags, const char* name, const char* tag) {
  tags.emplace(name, tag);
}

void printTags(std::ostream& out, const TagDict& tags) {
  for (const auto& entry : tags)
    out << "  - " << entry.first << " : " << entry.second << std::endl;
}

void defaultError(const char* name) {
  std::cout << name << ": not found" << std::endl;
}

void relax_f() {}

bool internalErrorReported() { return internalErrorFlag; }

void occupyClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
      continue;
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
    if (fd == 1)
      std::cout.setstate(std::ios_base::badbit);
  }
}

const CommandMode& currentMode() { return *modeStack.top(); }

input::InputBuffer& currentLine() { return commandLine; }

int checkName(const CommandMode& mode, const char* name) {
  if (mode.findName(name) == mode.end())
    return 2;
  std::vector<const char*> candidates;
  mode.extensions(candidates, name);
  if (candidates.size() > 1) {
    ambiguous(candidates, name);
    return 0;
  }
  return 1;
}

}  // namespace commands
}  // namespace vorel
