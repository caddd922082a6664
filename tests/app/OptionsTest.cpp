#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"

namespace {

app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tiptoe");
    return app::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, ReadsEveryOptionAndItsValue) {
    app::ParseResult r = Parse({"--headless", "--frames", "120", "--seed", "7"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_EQ(r.options->seed, 7u);
}

TEST(OptionsTest, RefusesBadCommandLinesWithOneLineNamingTheOption) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--frames"}, "missing value for --frames"},
        {{"--frames", "ten"}, "bad value for --frames: ten"},
        {{"--frames", "-1"}, "bad value for --frames: -1"},
        {{"--frames", "12x"}, "bad value for --frames: 12x"},
        {{"--seed", "99999999999"}, "bad value for --seed: 99999999999"},
        {{"headless"}, "unknown option: headless"},
    };
    for (const Case& c : cases) {
        app::ParseResult r = Parse(c.args);
        EXPECT_FALSE(r.options) << c.error;
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

}  // namespace
