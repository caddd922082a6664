/*
 * Feeds one-line key scripts to the parser and checks either the exact error or the single command
 * that comes out.
 */
#include <gtest/gtest.h>

#include "app/automation/Script.h"

namespace {

using Kind = app::ScriptCommand::Kind;

TEST(ScriptKeyTest, KeyTakesANameFromTheKeyTableAndOptionallyDownOrUp) {
    struct Case {
        const char* text;
        const char* state;  ///< what the command holds, "" for both
        const char* error;
    };
    // Names match with their case, so Space is taken and space refused; Alt+Enter counts as one
    // name.
    const Case cases[] = {
        {"key Space\n", "", ""},
        {"key Left down\n", "down", ""},
        {"key Alt+Enter up\n", "up", ""},
        {"key Tab\n", "", "script:1: key: unknown key 'Tab'"},
        {"key space\n", "", "script:1: key: unknown key 'space'"},
        {"key Left sideways\n", "", "script:1: key: expected down or up, not 'sideways'"},
        {"key\n", "", "script:1: key: expected NAME [down|up]"},
        {"key Up down now\n", "", "script:1: key: expected NAME [down|up]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        app::ParsedScript s = app::ParseScript(c.text);
        EXPECT_EQ(s.error, c.error);
        // A refused line leaves no command to index below, so only its error is compared.
        if (*c.error) continue;
        ASSERT_EQ(s.commands.size(), 1u);
        EXPECT_EQ(s.commands[0].kind, Kind::Key);
        EXPECT_EQ(s.commands[0].state, c.state);
    }
}

}  // namespace
