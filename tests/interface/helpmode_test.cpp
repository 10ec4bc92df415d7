#include "interface/helpmode.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "interface/commands.h"

namespace {

using namespace vorel;

void nothing() {}
void nothing(const char*) {}
void actionA() {}
void actionB() {}

constexpr helpmode::CommandEntry table[] = {
    {"zeta", actionA, nullptr, "second tag"},
    {"alpha", actionA, "no-such-topic.help", "first tag"},
    {"zeta", actionB, "zeta.help", "a later tag that must not replace the first"},
    {"omega", actionB, "omega.help", nullptr},
};

// Every entry of a table with a tag becomes a help-mode command and a tag;
// an entry without a file prints the no-help line, a later tag of a name is
// ignored while its printer replaces the earlier one, and an entry without a
// tag has no help-mode command.
TEST(HelpModeTest, TableEntriesBecomeCommandsAndTags) {
  commands::CommandMode mode("help: ", nothing, nothing, nothing);
  commands::TagDict tags;
  helpmode::addHelp<table>(mode, tags);

  ASSERT_EQ(mode.size(), 2u);
  EXPECT_EQ(mode.find("omega"), mode.end());
  std::ostringstream listing;
  commands::printTags(listing, tags);
  EXPECT_EQ(listing.str(), "  - alpha : first tag\n  - zeta : second tag\n");

  EXPECT_NE(mode.find("alpha")->second.action, helpmode::nohelp_h);
  EXPECT_NE(mode.find("zeta")->second.action, helpmode::nohelp_h);
  EXPECT_NE(mode.find("alpha")->second.action, mode.find("zeta")->second.action);

  commands::CommandMode first("help: ", nothing, nothing, nothing);
  commands::TagDict firstTags;
  helpmode::addHelpEntry(first, firstTags, table[0], nothing);
  EXPECT_EQ(first.find("zeta")->second.action, helpmode::nohelp_h);
}

// The same table registers the mode's commands: every entry, tagged or not,
// a later action of a name replacing the earlier one.
TEST(HelpModeTest, TableEntriesBecomeModeCommands) {
  commands::CommandMode mode("mode: ", nothing, nothing, nothing);
  helpmode::addCommands(mode, table);

  ASSERT_EQ(mode.size(), 3u);
  EXPECT_EQ(mode.find("alpha")->second.action, actionA);
  EXPECT_EQ(mode.find("zeta")->second.action, actionB);
  EXPECT_EQ(mode.find("omega")->second.action, actionB);
}

}  // namespace
