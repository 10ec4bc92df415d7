#include "interface/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/console.h"
#include "../support/failing_new.h"
#include "utilities/error.h"

namespace {

using namespace vorel;
using commands::CommandMode;

using testsupport::Redirect;

std::string journal;  // what the mode functions and commands did, in order
bool refuseLower = false;
bool refuseDeep = false;

void note(const char* what) { journal += what, journal += '\n'; }
// Two overloads under one name, so that it fits parameters of either function type; the
// parameter's type selects the overload.
void nothing() {}
void nothing(const char*) {}

void enterTop() { note("enter top"); }
void exitTop() { note("exit top"); }
void enterLower() {
  // The throw comes before the note, so a refused entry leaves no line in the journal.
  if (refuseLower) throw commands::EntryError();
  note("enter lower");
}
void exitLower() { note("exit lower"); }
void enterDeep() {
  if (refuseDeep) throw commands::EntryError();
  note("enter deep");
}
void exitDeep() { note("exit deep"); }

void alpha_f() { note("alpha"); }
void alphabet_f() { note("alphabet"); }
void gamma_f() { note("gamma"); }
void gammaInLower_f() { note("gamma (lower)"); }
void delta_f() { note("delta"); }
void abandon_f() { throw error::InputError(); }
void overflow_f() { throw error::MemoryOverflow(); }
void badAlloc_f() { throw std::bad_alloc(); }
void logic_f() { throw std::logic_error("inconsistent data"); }
void runtime_f() { throw std::runtime_error("Premature end of file"); }
void numeric_f() { throw error::NumericOverflow(); }
void refuse_f() { refuseLower = true; }
void refuseDeep_f() { refuseDeep = true; }
void accept_f() { refuseLower = refuseDeep = false; }
void listing_f() { std::cout << "line one\nline two\nline three" << std::endl; }
long armedFailure = -1;
void failNext_f() { allocationsBeforeFailure = armedFailure; }

// top -> lower -> deep; "gamma" of lower overrides top's, "qq" leaves all.
struct Chain {
  CommandMode top{"top: ", enterTop, exitTop, commands::defaultError};
  CommandMode lower{"lower: ", enterLower, exitLower, commands::defaultError};
  CommandMode deep{"deep: ", enterDeep, exitDeep, commands::defaultError};

  Chain() {
    top.add("", commands::relax_f);
    top.add("qq", commands::exitInteractive);
    top.add("alpha", alpha_f);
    top.add("alphabet", alphabet_f);
    top.add("abandon", abandon_f);
    top.add("overflow", overflow_f);
    top.add("badalloc", badAlloc_f);
    top.add("logic", logic_f);
    top.add("runtime", runtime_f);
    top.add("numeric", numeric_f);
    top.add("refuse", refuse_f);
    top.add("refuseDeep", refuseDeep_f);
    top.add("accept", accept_f);
    top.add("listing", listing_f);
    top.add("failnext", failNext_f);
    commands::addCommands(lower, top);
    lower.add("gamma", gammaInLower_f);
    lower.add("q", commands::exitMode);
    commands::addCommands(deep, lower);
    deep.add("delta", delta_f);
    top.addSubmode(lower);
    lower.addSubmode(deep);
    journal.clear();
    refuseLower = refuseDeep = false;
  }
};

struct Session {
  std::string out, err;
};

Session runOn(const CommandMode& mode, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  {
    // The redirections exist only inside this block and have ended when the texts are read below.
    Redirect redirectIn(std::cin, in.rdbuf());
    Redirect redirectOut(std::cout, out.rdbuf());
    Redirect redirectErr(std::cerr, err.rdbuf());
    commands::run(mode);
  }
  return {out.str(), err.str()};
}

TEST(CommandMode, AddReplacesAndExtensionsMergeSubmodes) {
  CommandMode upper("u: ", nothing, nothing, nothing);
  CommandMode below("b: ", nothing, nothing, nothing);
  upper.add("kgb", nothing);
  upper.add("kllist", nothing);
  upper.add("kgb", alpha_f);  // replaces
  below.add("klbasis", nothing);
  below.add("kllist", nothing);  // also above: listed once
  below.add("KGB", nothing);
  upper.addSubmode(below);

  EXPECT_EQ(upper.size(), 2u);
  journal.clear();
  upper.find("kgb")->second();
  EXPECT_EQ(journal, "alpha\n");

  std::vector<const char*> names;
  // The vector is refilled by each call, not appended to: it holds two names here, four after the
  // empty prefix, and none after "kllistx".
  upper.extensions(names, "kl");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_STREQ(names[0], "klbasis");
  EXPECT_STREQ(names[1], "kllist");

  upper.extensions(names, "");
  std::string all;
  for (const char* name : names) all += std::string(name) + ",";
  // Byte order puts capitals first, so "KGB" precedes "kgb" and the two count as different names.
  EXPECT_EQ(all, "KGB,kgb,klbasis,kllist,");

  upper.extensions(names, "kllistx");
  EXPECT_TRUE(names.empty());

  // The search goes down into submodes: "klbasis" was added to below alone, yet upper finds it.
  EXPECT_NE(upper.findName("klbasis"), upper.end());
  EXPECT_STREQ(upper.findName("klbasis")->first, "klbasis");
  EXPECT_EQ(upper.findName("klb"), upper.end());  // exact names only
  EXPECT_EQ(below.findName("kgb"), below.end());  // never upwards
}

TEST(CommandMode, SetActionNeedsAPresentName) {
  CommandMode mode("m: ", nothing, nothing, nothing);
  mode.add("x", nothing);
  mode.setAction("x", gamma_f);
  journal.clear();
  mode.find("x")->second();
  EXPECT_EQ(journal, "gamma\n");
  EXPECT_THROW(mode.setAction("y", nothing), std::out_of_range);
}

TEST(Tags, FirstTagStaysAndLinesAreInByteOrder) {
  commands::TagDict tags;
  commands::insertTag(tags, "kgb", "first");
  commands::insertTag(tags, "kgb", "second");
  commands::insertTag(tags, "KGB", "capital");
  commands::insertTag(tags, "?", "list");
  std::ostringstream out;
  commands::printTags(out, tags);
  EXPECT_EQ(out.str(),
            "  - ? : list\n  - KGB : capital\n  - kgb : first\n");
}

TEST(Interpreter, ResolvesPrefixesExactNamesAndAmbiguity) {
  Chain chain;
  // "alp" fits two names and runs neither, whereas "alpha" runs although it also begins
  // "alphabet", because an exact name wins. The final "alpha" follows "qq" and is not run, so the
  // journal has it just once.
  Session s = runOn(chain.top,
                    "alp\nalpha extra\nalphab\nzeta\n\n  \na\nqq\nalpha\n");
  EXPECT_EQ(s.out,
            "top: alp : ambiguous (alpha,alphabet)\n"
            "top: top: top: zeta: not found\n"
            "top: top: top: a : ambiguous (abandon,accept,alpha,alphabet)\n"
            "top: ");
  EXPECT_EQ(s.err, "");
  EXPECT_EQ(journal, "enter top\nalpha\nalphabet\nexit top\n");
}

TEST(Interpreter, EntersModesOnTheWayAndLeavesThemInnermostFirst) {
  Chain chain;
  Session s = runOn(chain.top, "del\ngamma\nq\ngamma\nqq\n");
  // "del" passes through lower into deep; "gamma" at deep runs lower's
  // action copied into deep; "q" leaves deep only.
  EXPECT_EQ(s.out, "top: deep: deep: lower: lower: ");
  EXPECT_EQ(journal,
            "enter top\nenter lower\nenter deep\ndelta\ngamma (lower)\n"
            "exit deep\ngamma (lower)\nexit lower\nexit top\n");
}

TEST(Interpreter, RefusedEntryKeepsTheModesEnteredBefore) {
  Chain chain;
  // The first "delta" gets into lower, is refused by deep and does not run, so the session stays
  // in lower. After "accept" the second "delta" enters deep from there, without entering lower
  // again. The "refuse" after "qq" is not read.
  Session s = runOn(chain.top,
                    "refuseDeep\ndelta\ngamma\naccept\ndelta\nqq\n"
                    "refuse\n");
  EXPECT_EQ(s.out, "top: top: lower: lower: lower: deep: ");
  EXPECT_EQ(s.err, "");
  EXPECT_EQ(journal,
            "enter top\nenter lower\ngamma (lower)\nenter deep\ndelta\n"
            "exit deep\nexit lower\nexit top\n");

  Chain again;
  // Here the very first step down is refused, so "gamma" does not run and top stays the current
  // mode.
  s = runOn(again.top, "refuse\ngamma\nqq\n");
  EXPECT_EQ(s.out, "top: top: top: ");
  EXPECT_EQ(journal, "enter top\nexit top\n");
}

TEST(Interpreter, ReportsAbandonedDialoguesAndMemoryOverflow) {
  Chain chain;
  Session s = runOn(chain.top, "abandon\noverflow\nalpha\nqq\n");
  EXPECT_EQ(s.out, "top: top: top: top: ");
  EXPECT_EQ(s.err, "aborted\nerror: memory overflow\n");
  EXPECT_EQ(journal, "enter top\nalpha\nexit top\n");
}

TEST(Interpreter, ReportsOutOfMemoryAndInternalErrorsAndGoesOnInTheSameMode) {
  Chain chain;
  // running out of memory alone does not make the session fail
  Session s = runOn(chain.top, "gamma\nbadalloc\ngamma\nqq\n");
  EXPECT_EQ(s.out, "top: lower: lower: lower: ");
  EXPECT_EQ(s.err, "error: memory overflow\n");
  // This has to be checked before the second session, whose errors turn the result to true.
  EXPECT_FALSE(commands::internalErrorReported());
  EXPECT_EQ(journal, "enter top\nenter lower\ngamma (lower)\ngamma (lower)\nexit lower\nexit top\n");

  // The same Chain is used again, so no constructor clears the journal.
  journal.clear();
  s = runOn(chain.top, "delta\nlogic\nruntime\nnumeric\ndelta\nqq\n");
  // Six prompts for six lines: "delta" moves from top to deep, and the three errors leave the
  // session there, so the second "delta" adds no new entry lines.
  EXPECT_EQ(s.out, "top: deep: deep: deep: deep: deep: ");
  EXPECT_EQ(s.err,
            "error: inconsistent data\nerror: Premature end of file\nerror: numeric overflow\n");
  EXPECT_TRUE(commands::internalErrorReported());
  EXPECT_EQ(journal,
            "enter top\nenter lower\nenter deep\ndelta\ndelta\nexit deep\nexit lower\nexit "
            "top\n");
}

TEST(Interpreter, RefusedFirstEntryReturnsAtOnce) {
  CommandMode mode("m: ", enterLower, exitLower, commands::defaultError);
  mode.add("qq", commands::exitInteractive);
  journal.clear();
  refuseLower = true;
  Session s = runOn(mode, "qq\n");
  // Not even a prompt appears, and the exit function is not called for a mode that was not
  // entered.
  EXPECT_EQ(s.out, "");
  EXPECT_EQ(journal, "");
  refuseLower = false;
}

TEST(Interpreter, CheckName) {
  Chain chain;
  std::ostringstream out;
  Redirect redirect(std::cout, out.rdbuf());
  EXPECT_EQ(commands::checkName(chain.top, "alph"), 2);
  // "delta" is reachable from top only through its submodes and gives 1; "alpha" is top's own and
  // gives 0. Only the ambiguous name prints anything.
  EXPECT_EQ(commands::checkName(chain.top, "delta"), 1);
  EXPECT_EQ(commands::checkName(chain.top, "alpha"), 0);
  EXPECT_EQ(out.str(), "alpha : ambiguous (alpha,alphabet)\n");
}

// Standard output that takes the first `limit` characters and refuses the
// rest; captures without allocating.
class LimitedOutput : public std::streambuf {
  char d_text[8192];
  std::size_t d_limit;

 public:
  explicit LimitedOutput(std::size_t limit) : d_limit(std::min(limit, sizeof d_text)) {
    setp(d_text, d_text + d_limit);
  }
  std::string text() const { return std::string(pbase(), pptr()); }
};

Session runWithOutput(const CommandMode& mode, const std::string& input, std::size_t limit) {
  std::istringstream in(input);
  LimitedOutput out(limit), err(sizeof "error: memory overflow\n" * 4);
  {
    Redirect redirectIn(std::cin, in.rdbuf());
    Redirect redirectOut(std::cout, &out);
    Redirect redirectErr(std::cerr, &err);
    commands::run(mode);
  }
  return {out.text(), err.text()};
}

// Wherever standard output stops taking characters, the failure is reported
// once, the session goes on, and the program is to end with a failure
// status; a session whose output is whole reports nothing.
TEST(Interpreter, StandardOutputThatFailsIsReportedOnce) {
  const std::string input = "listing\nzeta\nlisting\nalpha\nqq\n";
  const std::string whole =
      "top: line one\nline two\nline three\ntop: zeta: not found\n"
      "top: line one\nline two\nline three\ntop: top: ";
  for (std::size_t limit = 0; limit <= whole.size(); ++limit) {
    Chain chain;
    Session s = runWithOutput(chain.top, input, limit);
    EXPECT_EQ(s.out, whole.substr(0, limit));
    EXPECT_EQ(journal, "enter top\nalpha\nexit top\n") << limit;
    if (limit < whole.size()) {
      EXPECT_EQ(s.err, "error: standard output could not be written\n") << limit;
      EXPECT_TRUE(commands::internalErrorReported());
    } else {
      EXPECT_EQ(s.err, "");
    }
  }
}

// An allocation failing anywhere while a command line is read and resolved
// (the line, its copy, its first word, the candidates) costs that line
// alone: "error: memory overflow", and the next line runs.
TEST(Interpreter, ACommandLineWithoutMemoryIsDropped) {
  const std::string longWord(3000, 'w');
  const std::string input = "failnext\n" + longWord + "\nalpha\nqq\n";
  const std::string prompts = "top: top: top: top: ";
  const std::string notFound = "top: top: " + longWord + ": not found\ntop: top: ";
  int dropped = 0;
  for (armedFailure = 0;; ++armedFailure) {
    Chain chain;
    journal.reserve(1000);  // the journal itself allocates nothing
    std::istringstream in(input);
    LimitedOutput out(8192), err(100);
    {
      Redirect redirectIn(std::cin, in.rdbuf());
      Redirect redirectOut(std::cout, &out);
      Redirect redirectErr(std::cerr, &err);
      commands::run(chain.top);
    }
    const bool failed = allocationsBeforeFailure == -1;
    allocationsBeforeFailure = -1;
    if (!failed) {
      EXPECT_EQ(out.text(), notFound);
      EXPECT_EQ(err.text(), "");
      EXPECT_EQ(journal, "enter top\nalpha\nexit top\n");
      break;
    }
    ++dropped;
    EXPECT_EQ(err.text(), "error: memory overflow\n") << armedFailure;
    if (out.text() == notFound) {  // "alpha" was dropped
      EXPECT_EQ(journal, "enter top\nexit top\n") << armedFailure;
    } else {
      EXPECT_EQ(out.text(), prompts) << armedFailure;  // the long line dropped
      EXPECT_EQ(journal, "enter top\nalpha\nexit top\n") << armedFailure;
    }
  }
  armedFailure = -1;
  EXPECT_GE(dropped, 3);
}

// The end of standard input is final for the process, so it is tested in a
// child process. A help-like upper mode binds "qq" to a topic: the end of
// input must still leave every mode.
const CommandMode* topicMode = nullptr;
void enterTopics_f() { commands::activate(*topicMode); }
void qqTopic_f() {
  static int calls = 0;
  // Without this limit a failure would loop forever; exit code 3 turns it into a failed
  // expectation.
  if (++calls > 1) std::exit(3);  // "qq" read again and again: never ends
  note("qq topic");
}

TEST(InterpreterDeathTest, EndOfInputLeavesEveryMode) {
  EXPECT_EXIT(
      {
        Chain chain;
        CommandMode topics("help: ", nothing, exitDeep,
                           commands::defaultError);
        topics.add("qq", qqTopic_f);  // a topic, not an exit
        topicMode = &topics;
        chain.top.add("help", enterTopics_f);
        std::istringstream in("help\nqq\n");
        std::ostringstream out;
        Redirect redirectIn(std::cin, in.rdbuf());
        Redirect redirectOut(std::cout, out.rdbuf());
        commands::run(chain.top);
        std::cerr << out.str() << "|" << journal;
        std::exit(0);
      },
      ::testing::ExitedWithCode(0),
      "^top: help: help: qq\n\\|enter top\nqq topic\nexit deep\nexit top\n$");
}

}  // namespace
