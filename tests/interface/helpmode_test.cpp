#include "interface/helpmode.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "interface/commands.h"

namespace {

using namespace vorel;

constexpr helpmode::HelpEntry table[] = {
    {"zeta", nullptr, "second tag"},
    {"alpha", "no-such-topic.help", "first tag"},
    {"zeta", "zeta.help", "a later tag that must not replace the first"},
};

void nothing() {}
void nothing(const char*) {}

// Every entry of a table becomes a help-mode command and a tag; an entry
// without a file prints the no-help line, a later tag of a name is ignored
// while its printer replaces the earlier one.
TEST(HelpModeTest, TableEntriesBecomeCommandsAndTags) {
  commands::CommandMode mode("help: ", nothing, nothing, nothing);
  commands::TagDict tags;
  helpmode::addHelp<table>(mode, tags);

  ASSERT_EQ(mode.size(), 2u);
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

}  // namespace
