/*
 * Checks how records travel to JSON text and back. A record names its fields once in VisitFields,
 * and both WriteJson and ReadJson work from that list, so the tests either write a record and read
 * it again or feed in hand-written text and check the resulting fields or the error line. Read and
 * ReadError start from a default Sample, which makes untouched fields visible as defaults.
 */
#include "engine/serial/Json.h"

#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::FieldVisitor;

// The negative value makes sure that the sign survives, since enums are stored as their integers.
enum class Shade : std::int32_t { None = 0, Light = 1, Dark = -3 };
// The underlying type sets the accepted range: 255 fits although just 0 and 1 have names, and 256
// is refused.
enum class Tiny : std::uint8_t { A, B };

// The defaults are neither zero nor empty, so a field that kept its default can be told from one
// that was cleared.
struct Part {
    std::int32_t count = 1;
    std::string label = "part";

    void VisitFields(FieldVisitor& v) {
        v.Field("count", count);
        v.Field("label", label);
    }
};

// Covers the field kinds the tests need, from plain numbers to nested lists and a free JSON tree.
// The order in VisitFields is the order in the text, and the float tests count on another field
// following ratio.
struct Sample {
    bool enabled = true;
    std::int32_t level = 7;
    std::int64_t stamp = 0;
    float ratio = 0.5f;
    double precise = 0.0;
    std::string name = "default";
    Shade shade = Shade::Light;
    Tiny tiny = Tiny::A;
    std::vector<std::int32_t> numbers;
    std::vector<bool> flags;
    std::vector<Shade> shades;
    std::vector<std::string> words;
    Part part;
    std::vector<Part> parts;
    std::vector<std::vector<float>> grid;
    // Takes whatever JSON stands under its key without interpreting it, and stays null when the
    // key is absent.
    engine::JsonValue extra;

    void VisitFields(FieldVisitor& v) {
        v.Field("enabled", enabled);
        v.Field("level", level);
        v.Field("stamp", stamp);
        v.Field("ratio", ratio);
        v.Field("precise", precise);
        v.Field("name", name);
        v.Field("shade", shade);
        v.Field("tiny", tiny);
        v.Field("numbers", numbers);
        v.Field("flags", flags);
        v.Field("shades", shades);
        v.Field("words", words);
        v.Field("part", part);
        v.Field("parts", parts);
        v.Field("grid", grid);
        v.Field("extra", extra);
    }
};

// The names are deliberately out of alphabetical order: a writer that sorted its keys would put
// alpha first and fail the order test.
struct Unsorted {
    std::int32_t zeta = 1;
    std::int32_t alpha = 2;
    std::int32_t mid = 3;

    void VisitFields(FieldVisitor& v) {
        v.Field("zeta", zeta);
        v.Field("alpha", alpha);
        v.Field("mid", mid);
    }
};

// A failed read is recorded but does not stop the caller, whose own checks then run on the record
// as it was left.
Sample Read(const std::string& json) {
    Sample sample;
    std::string error;
    EXPECT_TRUE(engine::ReadJson(json, sample, &error)) << json << " -> " << error;
    return sample;
}

std::string ReadError(const std::string& json, engine::JsonReadOptions options = {}) {
    Sample sample;
    std::string error;
    EXPECT_FALSE(engine::ReadJson(json, sample, &error, options)) << json;
    return error;
}

TEST(JsonWrite, ListsFieldsInDeclarationOrder) {
    EXPECT_EQ(engine::WriteJson(Unsorted{}), R"({"zeta":1,"alpha":2,"mid":3})");
}

TEST(JsonWrite, TextAndTreeFormsAgree) {
    Sample sample;
    // The length is taken from the array because the text has a null character inside; assigning
    // it as a plain C string would cut it off after "nul".
    const char name[] = "tab\t nul\0 quote\" slash\\ \x7f é";
    sample.name.assign(name, sizeof name - 1);
    sample.grid = {{2.0f, -0.5f}, {}};
    sample.parts = {{3, "a"}};
    ASSERT_TRUE(engine::ParseJson(R"({"k":[null,1.5]})", sample.extra));
    engine::JsonValue parsed;
    for (const int indent : {-1, 2}) {
        ASSERT_TRUE(engine::ParseJson(engine::WriteJson(sample, indent), parsed)) << engine::WriteJson(sample, indent);
        // Parsing the text must lead to the same tree that ToJsonValue builds without going
        // through text. Both are written out again so that a difference shows up as readable text.
        EXPECT_EQ(engine::WriteJson(parsed), engine::WriteJson(engine::ToJsonValue(sample))) << indent;
    }
    EXPECT_EQ(engine::WriteJson(Part{}, 2), "{\n  \"count\": 1,\n  \"label\": \"part\"\n}");
}

TEST(JsonWrite, InvalidUtf8IsReplacedSoTheTextStaysReadable) {
    Part part;
    // Holds one valid two-byte character and three kinds of bad bytes: FF, which never occurs in
    // UTF-8, a lead byte C3 with no continuation after it, and ED A0 80, which encodes a
    // surrogate.
    part.label = "ok \xC3\xA9 bad \xFF lone \xC3 end \xED\xA0\x80";
    const std::string text = engine::WriteJson(part);
    Part read;
    std::string error;
    ASSERT_TRUE(engine::ReadJson(text, read, &error)) << error;
    // Three ASCII characters and the two bytes of the valid character make the five bytes that
    // must come through unchanged.
    EXPECT_EQ(read.label.substr(0, 5), "ok \xC3\xA9");
    // EF BF BD is U+FFFD, the replacement character. FF and the lone C3 each become one of them,
    // and the text around them stays.
    EXPECT_NE(read.label.find("bad \xEF\xBF\xBD lone \xEF\xBF\xBD end"), std::string::npos) << read.label;
}

TEST(JsonRoundTrip, EveryFieldKindSurvives) {
    Sample original;
    original.enabled = false;
    original.level = -42;
    // Greater than 2^32, so a stamp squeezed through 32 bits would come back different.
    original.stamp = 1'700'000'000'123;
    original.ratio = 0.1f;
    original.precise = 1.0 / 3.0;
    original.name = "Grüße \"quoted\"\n";
    original.shade = Shade::Dark;
    original.tiny = Tiny::B;
    original.numbers = {3, -1, 2};
    // std::vector<bool> hands out proxy objects instead of bool references, so its elements cannot
    // be read in place as those of the other lists can.
    original.flags = {true, false, true};
    original.shades = {Shade::Dark, Shade::None};
    original.words = {"a", ""};
    original.part = {9, "nested"};
    original.parts = {{1, "x"}, {2, "y"}};
    // The empty middle row must come back as a row of its own, neither dropped nor merged with a
    // neighbour.
    original.grid = {{1.5f, 2.25f}, {}, {-3.0f}};
    ASSERT_TRUE(engine::ParseJson(R"({"free":[1,{"form":true}]})", original.extra));

    const std::string text = engine::WriteJson(original);
    const Sample copy = Read(text);

    // Writing the copy again compares all fields at once; the checks after it guard against a loss
    // that both writes would share.
    EXPECT_EQ(engine::WriteJson(copy), text);
    EXPECT_EQ(copy.stamp, original.stamp);
    EXPECT_EQ(copy.shade, Shade::Dark);
    EXPECT_EQ(copy.flags, original.flags);
    EXPECT_EQ(copy.grid, original.grid);
    EXPECT_EQ(copy.name, original.name);
    EXPECT_EQ(copy.parts[1].label, "y");
    EXPECT_NE(text.find(R"("shade":-3)"), std::string::npos) << "enums are written as integers: " << text;
}

TEST(JsonRead, KeysMatchWithoutRegardToCase) {
    for (const char* json : {R"({"level":3})", R"({"LEVEL":3})", R"({"Level":3})", R"({"lEvEl":3})"}) {
        EXPECT_EQ(Read(json).level, 3) << json;
    }
    EXPECT_EQ(Read(R"({"PART":{"COUNT":5}})").part.count, 5);
}

TEST(JsonRead, ExactKeyWinsOverCaseVariant) {
    // Both orders are tried, so neither "first one wins" nor "last one wins" could pass: the exact
    // spelling decides.
    EXPECT_EQ(Read(R"({"Level":1,"level":2})").level, 2);
    EXPECT_EQ(Read(R"({"level":2,"Level":1})").level, 2);
}

TEST(JsonRead, MissingKeysAndNullsKeepDefaults) {
    // A null counts as a missing key, so level stays 7. The same holds inside a nested record:
    // part gets its label and keeps its count of 1.
    const Sample sample = Read(R"({"name":"set","level":null,"part":{"label":"only"}})");
    EXPECT_EQ(sample.name, "set");
    EXPECT_EQ(sample.level, 7);
    EXPECT_TRUE(sample.enabled);
    EXPECT_FLOAT_EQ(sample.ratio, 0.5f);
    EXPECT_EQ(sample.shade, Shade::Light);
    EXPECT_EQ(sample.part.count, 1);
    EXPECT_EQ(sample.part.label, "only");
    EXPECT_TRUE(sample.extra.IsNull());
}

TEST(JsonRead, UnknownKeysAreIgnoredUnlessStrict) {
    const std::string json = R"({"level":4,"part":{"count":2,"colour":"red"},"future":[1,2]})";
    EXPECT_EQ(Read(json).level, 4);
    // Two keys are unknown here, and the one reported is the nested part.colour, not the later
    // future.
    EXPECT_EQ(ReadError(json, {.strict = true}), R"(key "part.colour": unknown key)");
    EXPECT_EQ(ReadError(R"({"parts":[{"count":1},{"cuont":2}]})", {.strict = true}), R"(key "parts[1].cuont": unknown key)");
}

// The place in a message is a path from the top: a dot before each nested key and a zero-based
// index in brackets, so grid[1][1] is the second value of the second row. With no key to name, it
// reads "top level".
TEST(JsonRead, MismatchIsAnErrorNamingTheKey) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The limits are missed by as little as possible: 2147483648 is one more than a 32-bit integer
    // holds and 256 one more than a byte. 1e39 is an ordinary double but exceeds the largest
    // float, about 3.4e38.
    const Case cases[] = {
        {R"({"level":"3"})", R"(key "level": expected an integer, got a string)"},
        {R"({"level":2.5})", R"(key "level": expected an integer, got 2.5)"},
        {R"({"level":2147483648})", R"(key "level": 2147483648 is out of range [-2147483648, 2147483647])"},
        {R"({"tiny":256})", R"(key "tiny": 256 is out of range [0, 255])"},
        {R"({"enabled":1})", R"(key "enabled": expected true or false, got 1)"},
        {R"({"ratio":"0.5"})", R"(key "ratio": expected a number, got a string)"},
        {R"({"ratio":1e39})", R"(key "ratio": 1e+39 is out of range for a float)"},
        {R"({"name":5})", R"(key "name": expected a string, got 5)"},
        {R"({"part":[]})", R"(key "part": expected an object, got an array)"},
        {R"({"numbers":{}})", R"(key "numbers": expected an array, got an object)"},
        {R"({"parts":[{"count":1},{"count":"x"}]})", R"(key "parts[1].count": expected an integer, got a string)"},
        {R"({"grid":[[1],[2,true]]})", R"(key "grid[1][1]": expected a number, got boolean)"},
        {R"([1,2])", R"(top level: expected an object, got an array)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadError(c.json), c.error) << c.json;
}

TEST(JsonRead, IntegralFloatsAndWideIntegersRead) {
    // 3.0 has no fraction and is taken as an integer, unlike 2.5. The stamp is the largest 64-bit
    // value; a detour through double would round it up to 2^63.
    const Sample sample = Read(R"({"level":3.0,"stamp":9223372036854775807})");
    EXPECT_EQ(sample.level, 3);
    EXPECT_EQ(sample.stamp, INT64_MAX);
    // 2^63 still fits an unsigned 64-bit number and 9.3e18 arrives as floating point, so these are
    // two separate ways past the limit, and neither may wrap round to a negative stamp.
    EXPECT_NE(ReadError(R"({"stamp":9223372036854775808})").find("out of range"), std::string::npos);
    EXPECT_NE(ReadError(R"({"stamp":9.3e18})").find("out of range"), std::string::npos);
}

TEST(JsonRead, ArrayReplacesListWithFreshElements) {
    Sample sample;
    sample.numbers = {1, 2, 3};
    sample.parts = {{8, "old"}, {9, "older"}};
    // Calls ReadJson directly because the record must already hold entries. An empty array empties
    // the list, whereas a missing key would leave it alone.
    ASSERT_TRUE(engine::ReadJson(R"({"numbers":[],"parts":[{"label":"new"}]})", sample));
    EXPECT_TRUE(sample.numbers.empty());
    ASSERT_EQ(sample.parts.size(), 1u);
    EXPECT_EQ(sample.parts[0].count, 1) << "an element must start from its defaults, not from the entry it replaces";
    EXPECT_EQ(sample.parts[0].label, "new");
}

TEST(JsonRead, TopLevelArrayOfRecords) {
    std::vector<Part> parts;
    std::string error;
    ASSERT_TRUE(engine::ReadJson(R"([{"count":4},{"label":"b"},{}])", parts, &error)) << error;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].count, 4);
    EXPECT_EQ(parts[1].label, "b");
    EXPECT_EQ(parts[2].count, 1);
    // There is no key above the elements, so the path starts with the index itself.
    EXPECT_FALSE(engine::ReadJson(R"([{"count":4},{"count":false}])", parts, &error));
    EXPECT_EQ(error, R"(key "[1].count": expected an integer, got boolean)");
}

TEST(JsonRead, MalformedTextGivesOneLineWithPosition) {
    Sample sample;
    std::string error;
    // The second comma on the second line is the mistake. The 3 before it was already readable,
    // yet level must stay 7: text that does not parse changes nothing in the record.
    EXPECT_FALSE(engine::ReadJson("{\"level\":\n 3,,}", sample, &error));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    // The library's messages begin with this tag, which must not reach the reader of the error.
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    EXPECT_EQ(sample.level, 7);
}

TEST(JsonRead, ParsedSubtreeReadsIntoItsRecord) {
    // Shows reading in two steps: the type name is read at once, while the fields stay a tree
    // until it is known which record they belong to.
    struct Holder {
        std::string type;
        engine::JsonValue fields;
        void VisitFields(FieldVisitor& v) {
            v.Field("type", type);
            v.Field("fields", fields);
        }
    };
    Holder holder;
    ASSERT_TRUE(engine::ReadJson(R"({"type":"Part","fields":{"count":6,"labl":"typo"}})", holder));
    Part part;
    std::string error;
    EXPECT_FALSE(engine::ReadJson(holder.fields, part, &error, {.strict = true}));
    // The path starts at the subtree handed in, so it is labl and not fields.labl.
    EXPECT_EQ(error, R"(key "labl": unknown key)");
    // The failed strict read left the tree intact, so it can be read again with unknown keys
    // ignored.
    ASSERT_TRUE(engine::ReadJson(holder.fields, part, &error));
    EXPECT_EQ(part.count, 6);
}

TEST(JsonFloat, RoundTripsBitForBitInShortestForm) {
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            FLT_MIN,
                            FLT_MAX,
                            -FLT_MAX,
                            FLT_TRUE_MIN,
                            16777216.0f,
                            std::bit_cast<float>(0x15ae43fdu),  // double rounding through a double misses this one
                            123456.789f};
    for (const float value : values) {
        Sample sample;
        sample.ratio = value;
        const std::string text = engine::WriteJson(sample);
        // Bits are compared because -0.0f equals 0.0f by value, and a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Read(text).ratio), std::bit_cast<std::uint32_t>(value)) << text;
    }
    Sample tenth;
    tenth.ratio = 0.1f;
    // The comma in the pattern proves that the digits end after 0.1; a longer form such as
    // 0.10000000149 would not match.
    EXPECT_NE(engine::WriteJson(tenth).find(R"("ratio":0.1,)"), std::string::npos) << engine::WriteJson(tenth);
}

TEST(JsonFloat, TextIsTheSameUnderACommaDecimalLocale) {
    Sample sample;
    sample.ratio = 2.5f;
    sample.precise = 0.125;
    sample.grid = {{1.75f}};
    // Must be written before the locale guard below exists, as it is the reference for the text
    // written under it.
    const std::string plain = engine::WriteJson(sample);

    const tests::CommaLocale comma;
    EXPECT_EQ(engine::WriteJson(sample), plain) << "C locale changed: " << comma.HasCLocale();
    const Sample read = Read(R"({"ratio":1.25,"precise":0.5,"grid":[[3.5]]})");
    EXPECT_EQ(read.ratio, 1.25f);
    EXPECT_EQ(read.precise, 0.5);
    EXPECT_EQ(read.grid, (std::vector<std::vector<float>>{{3.5f}}));
}

}  // namespace
