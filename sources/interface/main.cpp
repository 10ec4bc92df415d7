// Program entry: links the chain of modes, runs the command interpreter on
// the empty mode and turns an internal error of the session, or an exception
// escaping it, into a failure status.
#include <csignal>
#include <exception>
#include <iostream>

#include "interface/blockmode.h"
#include "interface/commands.h"
#include "interface/emptymode.h"
#include "interface/mainmode.h"
#include "interface/memorylimit.h"
#include "interface/realmode.h"
#include "io/input.h"
#include "utilities/error.h"

int main() {
  using namespace vorel;
  std::signal(SIGXFSZ, SIG_IGN);  // beyond a file-size limit a write fails and is reported
  memorylimit::fitToMachine();
  commands::occupyClosedStandardStreams();
  try {
    commands::CommandMode& empty = emptymode::emptyMode();
    // The chain below: empty -> main -> real -> block, each linked here with
    // addSubmode once its mode is built (the accessor fills its table by
    // copying the table of the mode above).
    empty.addSubmode(mainmode::mainMode());
    mainmode::mainMode().addSubmode(realmode::realMode());
    realmode::realMode().addSubmode(blockmode::blockMode());
    input::initReadLine();
    commands::run(empty);
    return commands::internalErrorReported() ? 1 : 0;
  } catch (const error::NumericOverflow&) {
    std::cerr << "error: uncaught NumericOverflow" << std::endl;
  } catch (const error::NumericUnderflow&) {
    std::cerr << "error: uncaught NumericUnderflow" << std::endl;
  } catch (const std::exception& e) {
    std::cerr << "error: uncaught standard exceptions on exit" << std::endl;
    std::cerr << e.what() << std::endl;
  } catch (...) {
    std::cerr << std::endl << "error: uncaught exceptions on exit" << std::endl;
  }
  return 1;
}
