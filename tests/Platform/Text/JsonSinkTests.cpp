// The block sink's text against the writer's: every kind of value it writes itself or hands to a
// JsonWriter, at sink sizes and text lengths that put the block ends everywhere.

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/JsonSink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Platform;
using namespace Platform::Text;

namespace
{

enum class Mood : int16_t
{
    Low = -3,
    High = 7,
};

constexpr auto EnumMembers(Mood)
{
    return Enumeration<Mood>({{Mood::Low, "Low"}, {Mood::High, "High"}});
}

enum class Shade : uint8_t
{
    Pale = 1,
    Deep = 250,
};

struct Tag
{
    int Id = 0;
    Nullable<std::string> Label;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Id", &Tag::Id),
            Field("Label", &Tag::Label),
        };
    }
};

struct Hidden
{
    int Secret = 5;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Secret", &Hidden::Secret, Json::NotWritten),
        };
    }
};

struct Nothing
{
    static constexpr auto JsonMembers() { return Json::Members{}; }
};

struct Base
{
    int64_t Small = std::numeric_limits<int64_t>::min();
    uint64_t Large = std::numeric_limits<uint64_t>::max();

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Small", &Base::Small),
            Field("Large", &Base::Large),
        };
    }
};

struct Sample : Base
{
    int Skipped = 1; // left out of writing, and first in the list
    std::string Text;
    Nullable<std::string> Maybe;
    bool Flag = false;
    Mood Feeling = Mood::Low;
    Mood Named = Mood::High;
    std::vector<Mood> NamedList = {Mood::Low, Mood::High};
    Shade Colour = Shade::Deep;
    std::optional<int> Count;
    std::shared_ptr<Tag> Owner;
    Nullable<std::vector<int>> Numbers = EmptyValue;
    std::vector<Tag> Tags;
    std::vector<uint8_t> Bytes = {0, 1, 2, 250};
    OrderedMap<std::string, std::pair<int, int>> Offsets;
    OrderedMap<int, std::string> ById;
    OrderedMap<Mood, int> ByMood;
    double Ratio = 0.1;
    float Half = 2.0f;
    Decimal Money = Decimal::Parse("12.50");
    DateTimeOffset When = DateTimeOffset(2024, 3, 1, 10, 0, 0, TimeSpan(2, 0, 0));
    Hidden Inner;
    Nothing Empty;
    int Quoted = 9;
    int Accented = -1;

    int Doubled() const { return 2 * Quoted; }

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Skipped", &Sample::Skipped, Json::NotWritten),
            Field("Text", &Sample::Text),
            Field("Maybe", &Sample::Maybe),
            Field("Flag", &Sample::Flag),
            Field("Feeling", &Sample::Feeling),
            Field("Named", &Sample::Named, Json::ByName),
            Field("NamedList", &Sample::NamedList, Json::ByName),
            Field("Colour", &Sample::Colour),
            Field("Count", &Sample::Count),
            Field("Owner", &Sample::Owner),
            Field("Numbers", &Sample::Numbers),
            Field("Tags", &Sample::Tags),
            Field("Bytes", &Sample::Bytes),
            Field("Offsets", &Sample::Offsets),
            Field("ById", &Sample::ById),
            Field("ByMood", &Sample::ByMood),
            Field("Ratio", &Sample::Ratio),
            Field("Half", &Sample::Half),
            Field("Money", &Sample::Money),
            Field("When", &Sample::When),
            Field("Inner", &Sample::Inner),
            Field("Empty", &Sample::Empty),
            Field("Odd \"quoted\" name", &Sample::Quoted),
            Field("Gr\xC3\xB6\xC3\x9F" "e", &Sample::Accented),
            Computed("Doubled", &Sample::Doubled),
            Inherit<Base>(),
        };
    }
};

// What a sink of `blocks` blocks hands on, then what is left pending, joined; each piece
// handed on must be whole blocks.
template <typename T>
std::string SinkText(const T& value, size_t blocks)
{
    struct Capture
    {
        std::string Text;
        bool WholeBlocks = true;
    } capture;
    JsonSink sink(blocks,
                  [](void* context, std::string_view bytes)
                  {
                      auto& into = *static_cast<Capture*>(context);
                      into.WholeBlocks = into.WholeBlocks && !bytes.empty() && bytes.size() % JsonSink::BlockSize == 0;
                      into.Text += bytes;
                  },
                  &capture);
    // A text left over from before is dropped.
    sink.Put(std::string_view("left over"));
    sink.Clear();
    WriteJson(sink, value);
    EXPECT_TRUE(capture.WholeBlocks);
    EXPECT_LE(sink.Pending().size(), blocks * JsonSink::BlockSize);
    return capture.Text + std::string(sink.Pending());
}

Sample Filled(size_t textLength)
{
    Sample sample;
    // Plain ASCII, two- three- and four-byte characters, cut by the length at any byte.
    const std::string pattern = "ab\xC3\xA9\xD0\x91\xE2\x82\xAC\xF0\x9F\x91\x97 ";
    while (sample.Text.size() < textLength)
        sample.Text += pattern;
    sample.Text.resize(textLength);
    sample.Maybe = "line\xE2\x80\xA8sep \"q\" \\ \t\x01 bad\xFF byte \xC2\x85";
    sample.Flag = textLength % 2 == 0;
    sample.Count = static_cast<int>(textLength);
    sample.Owner = std::make_shared<Tag>(Tag{-42, "owner"});
    sample.Numbers = std::vector<int>{0,     -1,    9,      10,     99,   100,   999,    1000,   9999,
                                      10000, -9,    -10,    -999,   -1000, -9999, -10000, 123456,
                                      std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    sample.Tags = {Tag{1, "one"}, Tag{2, Nullable<std::string>()}};
    sample.Offsets.Set("FullFront", {120, -340});
    sample.Offsets.Set("Icon\"", {0, 0});
    sample.ById.Set(-7, "minus seven");
    sample.ById.Set(12, "");
    sample.ByMood.Set(Mood::High, 3);
    return sample;
}

TEST(JsonSink, WritesTheWritersTextAcrossEveryBlockEnd)
{
    const Sample plain;
    for (size_t blocks : {size_t{2}, size_t{3}, size_t{64}})
        EXPECT_EQ(SinkText(plain, blocks), Json::Serialize(plain)) << blocks;
    for (size_t length = 0; length <= 300; ++length)
    {
        const Sample sample = Filled(length);
        const std::string expected = Json::Serialize(sample);
        for (size_t blocks : {size_t{2}, size_t{3}, size_t{64}})
            ASSERT_EQ(SinkText(sample, blocks), expected) << length << " in " << blocks << " blocks";
    }
    // A text many times the sink's size, and one member's text alone longer than the buffer.
    const Sample huge = Filled(5000);
    EXPECT_EQ(SinkText(huge, 2), Json::Serialize(huge));
    EXPECT_EQ(SinkText(std::vector<Sample>{Filled(10), huge, Filled(0)}, 3),
              Json::Serialize(std::vector<Sample>{Filled(10), huge, Filled(0)}));

    EXPECT_EQ(SinkText(Hidden{}, 2), "{}");
    EXPECT_EQ(SinkText(Nothing{}, 2), "{}");
    EXPECT_EQ(SinkText(std::vector<int>{}, 2), "[]");
    EXPECT_EQ(SinkText(std::string("\xE2\x80\xA9"), 2), "\"\\u2029\"");
    EXPECT_THROW(JsonSink(1, [](void*, std::string_view) {}, nullptr), ArgumentOutOfRangeException);
}

// Every count of digits, at both of its ends, of either sign, from the 64-bit extremes down.
TEST(JsonSink, WritesEveryCountOfDigitsAsTheWriterDoes)
{
    std::vector<int64_t> signedNumbers = {0, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    std::vector<uint64_t> unsignedNumbers = {0, std::numeric_limits<uint64_t>::max()};
    for (uint64_t power = 10; power <= 1'000'000'000'000'000'000u; power *= 10)
    {
        for (uint64_t near : {power - 1, power, power + 1})
        {
            signedNumbers.push_back(static_cast<int64_t>(near));
            signedNumbers.push_back(-static_cast<int64_t>(near));
            unsignedNumbers.push_back(near);
        }
    }
    unsignedNumbers.push_back(10'000'000'000'000'000'000u);
    EXPECT_EQ(SinkText(signedNumbers, 2), Json::Serialize(signedNumbers));
    EXPECT_EQ(SinkText(unsignedNumbers, 2), Json::Serialize(unsignedNumbers));
    std::vector<int> small(1100);
    for (int i = 0; i < 1100; ++i)
        small[static_cast<size_t>(i)] = i % 2 == 0 ? i : -i;
    EXPECT_EQ(SinkText(small, 2), Json::Serialize(small));
}

} // namespace

namespace
{

// A character that needs care at every place of a text (both sides of each eight-byte word the
// plain copy looks at), written by the sink and by the writer as the escapes say.
TEST(JsonSink, EscapesACharacterAtEveryPlaceOfAText)
{
    struct Row
    {
        std::string_view Character;
        std::string_view Written;
    };
    const Row rows[] = {
        {"\"", "\\\""},
        {"\\", "\\\\"},
        {"\x01", "\\u0001"},
        {"\x1f", "\\u001f"},
        {"\n", "\\n"},
        {"\x7f", "\x7f"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xD0\x91", "\xD0\x91"},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"\xF0\x9F\x91\x97", "\xF0\x9F\x91\x97"},
        {"\xC2\x85", "\\u0085"},
        {"\xE2\x80\xA8", "\\u2028"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"\xC3", "\xEF\xBF\xBD"},
        {"\x80", "\xEF\xBF\xBD"},
        {"\xC3\xA9\xA9", "\xC3\xA9\xEF\xBF\xBD"},
        {"\xC1\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Row& row : rows)
        for (size_t length : {size_t{3}, size_t{8}, size_t{12}, size_t{16}, size_t{23}, size_t{40}, size_t{46}, size_t{47}, size_t{48}})
            for (size_t at = 0; at <= length; ++at)
            {
                const std::string plain(length, 'x');
                const std::string text = plain.substr(0, at) + std::string(row.Character) + plain.substr(at);
                const std::string expected =
                    "\"" + plain.substr(0, at) + std::string(row.Written) + plain.substr(at) + "\"";
                ASSERT_EQ(Json::Serialize(text), expected) << at << " of " << length;
                ASSERT_EQ(SinkText(text, 2), expected) << at << " of " << length;
            }
}

// Texts of every length the sink checks at once and beyond, made of characters of every kind:
// plain, escaped, 2-, 3- and 4-byte ones, the forms just inside and outside what is well formed,
// and bad bytes; the sink writes each as the writer does.
TEST(JsonSink, WritesAnyMixOfCharactersAsTheWriterDoes)
{
    const std::string_view pieces[] = {
        "a", "Zy", "\"", "\\", "\x01", "\x7f", "\xC3\xA9", "\xD0\x91", "\xC2\x85", "\xC2\x84",
        "\xE4\xB8\xAD", "\xE3\x81\x82", "\xE0\xA0\x80", "\xE0\x9F\xBF", "\xED\x9F\xBF", "\xED\xA0\x80",
        "\xEF\xBF\xBF", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xA7", "\xE2\x81\xA8", "\xE2\x82",
        "\xE2", "\xF0\x9F\x91\x97", "\xF4\x90\x80\x80", "\xFF", "\x80", "\xBF", "\xC1\xBF", "\xF0"};
    uint32_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 20000; ++round)
    {
        std::string text;
        const size_t length = next() % 64;
        // Mostly one script with a few other characters, as names are.
        const size_t usual = next() % std::size(pieces);
        while (text.size() < length)
            text += pieces[next() % 4 == 0 ? next() % std::size(pieces) : usual];
        ASSERT_EQ(SinkText(text, 2), Json::Serialize(text)) << round;
    }
}

} // namespace
