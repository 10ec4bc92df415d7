/*
 * Prints error messages and ends the process early. The call operators all hand their text to one
 * printer, and only those of FatalError go on to exitProgram. The register functions fill two
 * process-wide lists, of stream pointers and of file paths, which exitProgram walks just before
 * the process ends.
 */
#include "utilities/error.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace vorel {
namespace error {

namespace {

// Function-local so that registration works from static initialisers too.
std::vector<std::ostream*>& openStreams() {
  static std::vector<std::ostream*> streams;
  return streams;
}

// Holds copies of the paths, so a caller's string need not outlive its registration.
std::vector<std::string>& temporaryFiles() {
  static std::vector<std::string> paths;
  return paths;
}

void printLine(const char* message) {
  std::cerr << message << std::endl;
}

}  // namespace

void InputError::operator()(const char* message) const { printLine(message); }
void InputError::operator()(const std::string& message) const {
  printLine(message.c_str());
}

void OutputError::operator()(const char* message) const { printLine(message); }
void OutputError::operator()(const std::string& message) const {
  printLine(message.c_str());
}

void MemoryOverflow::operator()(const char* message) const {
  printLine(message);
}
void MemoryOverflow::operator()(const std::string& message) const {
  printLine(message.c_str());
}

void NumericOverflow::operator()(const char* message) const {
  printLine(message);
}
void NumericOverflow::operator()(const std::string& message) const {
  printLine(message.c_str());
}

void NumericUnderflow::operator()(const char* message) const {
  printLine(message);
}
void NumericUnderflow::operator()(const std::string& message) const {
  printLine(message.c_str());
}

void FatalError::operator()(const char* message) const {
  printLine(message);
  exitProgram(1);
}
void FatalError::operator()(const std::string& message) const {
  printLine(message.c_str());
  exitProgram(1);
}

void registerOpenStream(std::ostream& stream) {
  std::vector<std::ostream*>& streams = openStreams();
  // Streams are matched by address; a second registration adds no entry.
  if (std::find(streams.begin(), streams.end(), &stream) == streams.end())
    streams.push_back(&stream);
}

void unregisterOpenStream(std::ostream& stream) {
  std::vector<std::ostream*>& streams = openStreams();
  streams.erase(std::remove(streams.begin(), streams.end(), &stream),
                streams.end());
}

void registerTemporaryFile(const std::string& path) {
  temporaryFiles().push_back(path);
}

void unregisterTemporaryFile(const std::string& path) {
  std::vector<std::string>& paths = temporaryFiles();
  // Registering does not look for duplicates, so this drops every equal entry: after "a" was
  // registered twice, one call leaves none.
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
}

void exitProgram(int status) {
  for (std::ostream* stream : openStreams())
    stream->flush();
  // The result is ignored, so a path already gone, or listed twice, does not stop the loop.
  for (const std::string& path : temporaryFiles())
    std::remove(path.c_str());
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // _Exit runs no destructors or atexit handlers, so buffered C++ output must be flushed before
  // this point.
  std::_Exit(status);
}

}  // namespace error
}  // namespace vorel
