// Golden texts of the JSON layer. Every expected text below was worked out by hand from the wire
// rules (member order, names of both dialects, number, date and escape forms); none was produced
// by running the code.

#include "Platform/Core/DateTime.h"
#include "Platform/Text/Json.h"
#include "Support/ScopedSetting.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Platform::Text;

namespace Golden
{

// Serializes one fully filled record in several dialects, compares the result with fixed texts,
// then reads texts back and checks the values. The enumerations and records describe themselves
// through EnumMembers and JsonMembers, whose order, names and options decide what the expected
// texts look like. The fixture's Sample() supplies the record behind both DeclaredText and
// HubText, and the server's hub text is derived from HubText by replacing two maps. A change to a
// member list or to Sample() therefore has to be carried into both texts at the same position. Two
// further tests use small records of their own, for absent, null and empty values and for
// escaping.
enum class Currency : uint8_t
{
    Diamond = 0,
    Coin = 1,
    Key = 2,
};

// The parameter has no name because its type alone selects this overload; the value is never
// looked at. The names come into play where a field asks for ByName: Diamond is written as
// "Diamond" in SampleItem::Type, but as 0 inside a PriceModel.
constexpr auto EnumMembers(Currency)
{
    using enum Currency;
    return Enumeration<Currency>({
        {Diamond, "Diamond"},
        {Coin, "Coin"},
        {Key, "Key"},
    });
}

// Serves as a map key in SampleItem::Offsets, where members appear by name. A key may also be a
// number without a member, such as "7", so code using such a map can't assume that the two values
// below are exhaustive.
enum class BodyLocation
{
    FullFront = 0,
    Back = 1,
};

constexpr auto EnumMembers(BodyLocation)
{
    using enum BodyLocation;
    return Enumeration<BodyLocation>({
        {FullFront, "FullFront"},
        {Back, "Back"},
    });
}

// The values are single bits meant to be combined, so a further member needs the next free power
// of two, 4.
enum class Platforms
{
    None = 0,
    iOS = 1,
    Android = 2,
};

constexpr auto EnumMembers(Platforms)
{
    using enum Platforms;
    // FlagsEnumeration, unlike Enumeration above, lets a combined value be written as a list of
    // names: 3 is 1 + 2 and gives "iOS, Android". A value with a bit that has no name, such as 5 =
    // 1 + 4, is written as the number 5.
    return FlagsEnumeration<Platforms>({
        {None, "None"},
        {iOS, "iOS"},
        {Android, "Android"},
    });
}

struct RequestBase
{
    Guid CorrelationId;

    // SampleItem's defaulted comparison also compares its base, so it needs this operator to
    // exist.
    bool operator==(const RequestBase&) const = default;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("CorrelationId", &RequestBase::CorrelationId),
        };
    }
};

struct PriceModel
{
    // Qualified, so that the member may carry the enumeration's own name as records do.
    Golden::Currency Currency = Golden::Currency::Coin;
    // A price read without an amount keeps this 0, and the 0 is then written out like any other
    // value.
    int Amount = 0;

    bool operator==(const PriceModel&) const = default;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        // Currency carries no ByName option, so it travels as its number: Coin becomes 1.
        return Members{
            Field("Currency", &PriceModel::Currency),
            Field("Amount", &PriceModel::Amount),
        };
    }
};

// Holds one or more members for each kind of value whose text form is checked. Several defaults
// are deliberately recognisable (-1, "unnamed", 5, "cached"), so that a member absent from the
// text can be told from one that was read as zero, empty or null.
struct SampleItem : RequestBase
{
    int Id = -1;
    std::string Name = "unnamed";
    std::string OSName;
    bool IsNew = false;
    // The default is a value and not null, which makes three outcomes distinct: absent gives 5,
    // null gives no value, and a number gives that number.
    std::optional<int> Discount = 5;
    std::optional<int64_t> Stock;
    double Weight = 0;
    double Ratio = 0;
    double Big = 0;
    double Small = 0;
    // Floats must be written with the shortest digits that suit a float. Widened to double first,
    // 0.1f would come out as 0.10000000149011612 instead of 0.1.
    float Scale = 0;
    float Whole = 0;
    float Tiny = 0;
    Decimal Price;
    Guid Key;
    DateTime CreatedUtc;
    DateTime LocalTime;
    DateTime Unspecified;
    DateTime MinDate;
    DateTimeOffset RefreshDate;
    DateTimeOffset RefreshUtc;
    TimeSpan Duration;
    TimeSpan Cooldown;
    PriceModel Cost;
    std::optional<PriceModel> OldCost;
    std::vector<PriceModel> Prices;
    OrderedMap<std::string, int> Layers;
    OrderedMap<BodyLocation, std::string> Offsets;
    // Written as an array of objects with the names "Key" and "Value", not as a map, so repeated
    // first values would remain possible.
    std::vector<std::pair<int, double>> Pairs;
    std::optional<std::string> Note;
    std::vector<uint8_t> Thumbnail;
    Currency Type = Currency::Coin;
    Platforms Devices = Platforms::None;
    std::string AccessToken;
    std::string Cache = "cached";

    bool IsFree() const { return Cost.Amount == 0; }

    // Compares the base and each member, Cache included. Since Cache is not written, a record
    // survives a round trip as equal only while Cache holds its default, which Sample() leaves
    // untouched.
    bool operator==(const SampleItem&) const = default;

    // The order here is the order on the wire. Inherit stands last, so CorrelationId closes the
    // object although the base comes first in memory. The name "access_token" differs from its
    // member's name and reads the same in both dialects, as it already starts with a small letter.
    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Id", &SampleItem::Id),
            Field("Name", &SampleItem::Name),
            Field("OSName", &SampleItem::OSName),
            Field("IsNew", &SampleItem::IsNew),
            Field("Discount", &SampleItem::Discount),
            Field("Stock", &SampleItem::Stock),
            Field("Weight", &SampleItem::Weight),
            Field("Ratio", &SampleItem::Ratio),
            Field("Big", &SampleItem::Big),
            Field("Small", &SampleItem::Small),
            Field("Scale", &SampleItem::Scale),
            Field("Whole", &SampleItem::Whole),
            Field("Tiny", &SampleItem::Tiny),
            Field("Price", &SampleItem::Price),
            Field("Key", &SampleItem::Key),
            Field("CreatedUtc", &SampleItem::CreatedUtc),
            Field("LocalTime", &SampleItem::LocalTime),
            Field("Unspecified", &SampleItem::Unspecified),
            Field("MinDate", &SampleItem::MinDate),
            Field("RefreshDate", &SampleItem::RefreshDate),
            Field("RefreshUtc", &SampleItem::RefreshUtc),
            Field("Duration", &SampleItem::Duration),
            Field("Cooldown", &SampleItem::Cooldown),
            Field("Cost", &SampleItem::Cost),
            Field("OldCost", &SampleItem::OldCost),
            Field("Prices", &SampleItem::Prices),
            Field("Layers", &SampleItem::Layers),
            Field("Offsets", &SampleItem::Offsets),
            Field("Pairs", &SampleItem::Pairs),
            Field("Note", &SampleItem::Note),
            Field("Thumbnail", &SampleItem::Thumbnail),
            Field("Type", &SampleItem::Type, ByName),
            Field("Devices", &SampleItem::Devices, ByName),
            Field("access_token", &SampleItem::AccessToken),
            Field("Cache", &SampleItem::Cache, NotWritten),
            Computed("IsFree", &SampleItem::IsFree),
            Inherit<RequestBase>(),
        };
    }
};

// GoogleTest builds a new fixture for each test, so the zone is set before the test body runs.
// LocalTime depends on it: its expected text ends in +02:00 whatever the zone of the machine.
class JsonGolden : public testing::Test
{
protected:
    // The local zone is two hours east of UTC for the whole test.
    Support::ScopedLocalTimeZone zone{TimeSpan(2, 0, 0)};

    // Returns a new record on each call, so a test may alter its copy without affecting another.
    // Values are picked for the form they take in text, and each has its counterpart in
    // DeclaredText and HubText.
    static SampleItem Sample()
    {
        SampleItem item;
        // Given in capitals, while the expected texts hold small letters, so the letter case of
        // the output is checked as well.
        item.CorrelationId = Guid::Parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
        item.Id = 42;
        // "Été "Lumière"", a tab, U+0001 and a line break.
        item.Name = "\xC3\x89t\xC3\xA9 \"Lumi\xC3\xA8re\"\t\x01\n";
        // The name OSName tests camel casing of a run of capitals: the hub expects "osName",
        // neither "oSName" nor "osname".
        item.OSName = "Android";
        item.IsNew = true;
        item.Discount = std::nullopt;
        // Larger than 32 bits can hold (at most 4,294,967,295 unsigned), so any narrowing on the
        // way shows up.
        item.Stock = 9'000'000'000;
        // A whole number in a floating member keeps its ".0", here 2.0, which tells it from an
        // integer.
        item.Weight = 2.0;
        item.Ratio = 0.1;
        // Large and small magnitudes switch to exponent form with a capital E, a sign and two or
        // more digits: 1E+20 here and 1.5E-07 below.
        item.Big = 1e20;
        item.Small = 1.5e-7;
        item.Scale = 0.1f;
        item.Whole = 3.0f;
        item.Tiny = 1e-5f;
        // The trailing zero matters: a decimal remembers its scale of 2 and must be written as
        // 12.50, not 12.5.
        item.Price = Decimal::Parse("12.50");
        item.Key = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
        item.CreatedUtc = DateTime(2024, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc);
        item.LocalTime = DateTime(2024, 3, 5, 16, 7, 9, DateTimeKind::Local);
        // One tick is 100 nanoseconds, the smallest step, so the text needs all seven fraction
        // digits: 09.0000001. No kind is given, hence no Z or offset at the end.
        item.Unspecified = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1);
        item.MinDate = DateTime::MinValue();
        item.RefreshDate = DateTimeOffset(2024, 3, 5, 14, 7, 9, -TimeSpan(5, 30, 0));
        item.RefreshUtc = DateTimeOffset(2024, 1, 1, 0, 0, 0, TimeSpan::Zero());
        // Days, hours, minutes, seconds and milliseconds: the days are set off by a dot and the
        // half second fills seven digits, giving 1.02:03:04.5000000.
        item.Duration = TimeSpan(1, 2, 3, 4, 500);
        // Minus 90 seconds carries over into minutes and keeps one sign in front: -00:01:30.
        item.Cooldown = TimeSpan(0, 0, -90);
        item.Cost = {Currency::Coin, 150};
        item.OldCost = std::nullopt;
        item.Prices = {{Currency::Diamond, 5}, {Currency::Key, 1}};
        // Added in an order that is not alphabetical, and the offsets below in one that is not
        // numeric, so a map that sorted its keys would fail the comparison.
        item.Layers.Set("Zed", 1);
        item.Layers.Set("FullFront", 3);
        item.Offsets.Set(BodyLocation::Back, "b");
        item.Offsets.Set(BodyLocation::FullFront, "f");
        item.Pairs = {{1, 0.5}, {2, -3.0}};
        item.Note = std::nullopt;
        // Bytes are written as Base64 text, not as an array. The bits of FF 00 10 split into the
        // six-bit groups 63, 48, 0 and 16, which are "/wAQ"; three bytes need no padding.
        item.Thumbnail = {0xFF, 0x00, 0x10};
        item.Type = Currency::Diamond;
        item.Devices = static_cast<Platforms>(3);
        item.AccessToken = "t";
        return item;
    }
};

// Declared names: the REST, storage and checksum dialect.
const std::string DeclaredText = "{"
                                 "\"Id\":42,"
                                 "\"Name\":\"\xC3\x89t\xC3\xA9 \\\"Lumi\xC3\xA8re\\\"\\t\\u0001\\n\","
                                 "\"OSName\":\"Android\","
                                 "\"IsNew\":true,"
                                 "\"Discount\":null,"
                                 "\"Stock\":9000000000,"
                                 "\"Weight\":2.0,"
                                 "\"Ratio\":0.1,"
                                 "\"Big\":1E+20,"
                                 "\"Small\":1.5E-07,"
                                 "\"Scale\":0.1,"
                                 "\"Whole\":3.0,"
                                 "\"Tiny\":1E-05,"
                                 "\"Price\":12.50,"
                                 "\"Key\":\"0f8fad5b-d9cb-469f-a165-70867728950e\","
                                 "\"CreatedUtc\":\"2024-03-05T14:07:09.123Z\","
                                 "\"LocalTime\":\"2024-03-05T16:07:09+02:00\","
                                 "\"Unspecified\":\"2024-03-05T14:07:09.0000001\","
                                 "\"MinDate\":\"0001-01-01T00:00:00\","
                                 "\"RefreshDate\":\"2024-03-05T14:07:09-05:30\","
                                 "\"RefreshUtc\":\"2024-01-01T00:00:00+00:00\","
                                 "\"Duration\":\"1.02:03:04.5000000\","
                                 "\"Cooldown\":\"-00:01:30\","
                                 "\"Cost\":{\"Currency\":1,\"Amount\":150},"
                                 "\"OldCost\":null,"
                                 "\"Prices\":[{\"Currency\":0,\"Amount\":5},{\"Currency\":2,\"Amount\":1}],"
                                 "\"Layers\":{\"Zed\":1,\"FullFront\":3},"
                                 "\"Offsets\":{\"Back\":\"b\",\"FullFront\":\"f\"},"
                                 "\"Pairs\":[{\"Key\":1,\"Value\":0.5},{\"Key\":2,\"Value\":-3.0}],"
                                 "\"Note\":null,"
                                 "\"Thumbnail\":\"/wAQ\","
                                 "\"Type\":\"Diamond\","
                                 "\"Devices\":\"iOS, Android\","
                                 "\"access_token\":\"t\","
                                 "\"IsFree\":false,"
                                 "\"CorrelationId\":\"6f9619ff-8b86-d011-b42d-00c04fc964ff\""
                                 "}";

// The hub's camel case: member names and the keys of text- and enumeration-keyed maps.
const std::string HubText = "{"
                            "\"id\":42,"
                            "\"name\":\"\xC3\x89t\xC3\xA9 \\\"Lumi\xC3\xA8re\\\"\\t\\u0001\\n\","
                            "\"osName\":\"Android\","
                            "\"isNew\":true,"
                            "\"discount\":null,"
                            "\"stock\":9000000000,"
                            "\"weight\":2.0,"
                            "\"ratio\":0.1,"
                            "\"big\":1E+20,"
                            "\"small\":1.5E-07,"
                            "\"scale\":0.1,"
                            "\"whole\":3.0,"
                            "\"tiny\":1E-05,"
                            "\"price\":12.50,"
                            "\"key\":\"0f8fad5b-d9cb-469f-a165-70867728950e\","
                            "\"createdUtc\":\"2024-03-05T14:07:09.123Z\","
                            "\"localTime\":\"2024-03-05T16:07:09+02:00\","
                            "\"unspecified\":\"2024-03-05T14:07:09.0000001\","
                            "\"minDate\":\"0001-01-01T00:00:00\","
                            "\"refreshDate\":\"2024-03-05T14:07:09-05:30\","
                            "\"refreshUtc\":\"2024-01-01T00:00:00+00:00\","
                            "\"duration\":\"1.02:03:04.5000000\","
                            "\"cooldown\":\"-00:01:30\","
                            "\"cost\":{\"currency\":1,\"amount\":150},"
                            "\"oldCost\":null,"
                            "\"prices\":[{\"currency\":0,\"amount\":5},{\"currency\":2,\"amount\":1}],"
                            "\"layers\":{\"zed\":1,\"fullFront\":3},"
                            "\"offsets\":{\"back\":\"b\",\"fullFront\":\"f\"},"
                            "\"pairs\":[{\"key\":1,\"value\":0.5},{\"key\":2,\"value\":-3.0}],"
                            "\"note\":null,"
                            "\"thumbnail\":\"/wAQ\","
                            "\"type\":\"Diamond\","
                            "\"devices\":\"iOS, Android\","
                            "\"access_token\":\"t\","
                            "\"isFree\":false,"
                            "\"correlationId\":\"6f9619ff-8b86-d011-b42d-00c04fc964ff\""
                            "}";

TEST_F(JsonGolden, WritesTheDeclaredDialectByteForByte)
{
    EXPECT_EQ(Json::Serialize(Sample()), DeclaredText);
}

TEST_F(JsonGolden, WritesTheHubDialectByteForByte)
{
    EXPECT_EQ(Json::Serialize(Sample(), JsonOptions::Hub()), HubText);
}

TEST_F(JsonGolden, WritesTheServersHubDialectWithMapKeysAsTheyAre)
{
    // The server camel-cases member names on the hub (the pairs' "key" and "value" too) but
    // keeps the keys of its maps.
    std::string expected = HubText;
    // Spelling out std::pair turns the literals into plain character pointers, so both entries
    // have the same type and can share one braced list.
    for (auto [camel, kept] : {std::pair{"\"layers\":{\"zed\":1,\"fullFront\":3}", "\"layers\":{\"Zed\":1,\"FullFront\":3}"},
                               std::pair{"\"offsets\":{\"back\":\"b\",\"fullFront\":\"f\"}",
                                         "\"offsets\":{\"Back\":\"b\",\"FullFront\":\"f\"}"}})
    {
        const size_t at = expected.find(camel);
        // Stops the test if HubText no longer contains the piece; replacing at npos would throw
        // instead of naming the missing text.
        ASSERT_NE(at, std::string::npos) << camel;
        expected.replace(at, std::string_view(camel).size(), kept);
    }
    EXPECT_EQ(Json::Serialize(Sample(), JsonOptions::ServerHub()), expected);
    JsonObject data;
    // A free-standing JsonObject has keys rather than declared members, so its "FullFront" must
    // stay as it is too.
    data.Set("FullFront", 1);
    EXPECT_EQ(Json::Serialize(JsonValue(data), JsonOptions::ServerHub()), "{\"FullFront\":1}");
}

TEST_F(JsonGolden, ReadsBothDialectsBackEqual)
{
    for (const std::string* text : {&DeclaredText, &HubText})
    {
        SampleItem read = Json::Deserialize<SampleItem>(*text);
        SampleItem expected = Sample();
        // Map keys are kept exactly as received: the hub's text holds them camel-cased.
        if (text == &HubText)
            expected.Layers = {{"zed", 1}, {"fullFront", 3}};
        // Only Layers needed adjusting above: the keys of Offsets are enumeration values, so
        // "back" and "Back" both become BodyLocation::Back.
        EXPECT_EQ(read, expected);
        // Equality of dates looks at the ticks only: the kinds and offsets must come back too.
        EXPECT_EQ(read.CreatedUtc.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(read.LocalTime.Kind(), DateTimeKind::Local);
        EXPECT_EQ(read.Unspecified.Kind(), DateTimeKind::Unspecified);
        // Checks the offset of -05:30 as well as the moment, which plain equality would not.
        EXPECT_TRUE(read.RefreshDate.EqualsExact(expected.RefreshDate));
        EXPECT_EQ(read.Price.Scale(), 2);
        // The member left out of writing keeps its default; the computed one is never read.
        EXPECT_EQ(read.Cache, "cached");
    }
}

TEST_F(JsonGolden, ReadsOtherLetterCaseMissingAndUnknownMembers)
{
    // Names in other letter case, most members missing, unknown members of every shape, and
    // enumeration values the client does not know.
    const std::string text = "{"
                             "\"ID\":7,"
                             "\"unknown\":{\"deep\":[1,2,{\"x\":null}],\"s\":\"}\"},"
                             "\"isnew\":true,"
                             "\"COST\":{\"currency\":9,\"AMOUNT\":3,\"Extra\":[]},"
                             "\"prices\":[{\"Currency\":200}],"
                             "\"Devices\":5,"
                             "\"Offsets\":{\"back\":\"b\",\"7\":\"n\"},"
                             "\"type\":9,"
                             "\"Cache\":\"from the wire\","
                             "\"IsFree\":true,"
                             "\"more\":null"
                             "}";
    // The skipped "unknown" member holds nested arrays and objects and a "}" inside a string,
    // which must not be taken for the end of the object. "isnew" after it proves that reading
    // resumes at the right place.
    SampleItem read = Json::Deserialize<SampleItem>(text);
    EXPECT_EQ(read.Id, 7);
    EXPECT_TRUE(read.IsNew);
    EXPECT_EQ(read.Name, "unnamed");        // missing: the record's default
    EXPECT_EQ(read.Discount, 5);            // missing optional: its default, not null
    EXPECT_EQ(read.Cost.Currency, static_cast<Currency>(9));
    EXPECT_EQ(read.Cost.Amount, 3);
    // An assertion that ends the test, since the next line indexes the first element.
    ASSERT_EQ(read.Prices.size(), 1u);
    EXPECT_EQ(read.Prices[0].Currency, static_cast<Currency>(200));
    EXPECT_EQ(read.Devices, static_cast<Platforms>(5));
    ASSERT_EQ(read.Offsets.Count(), 2u);
    EXPECT_EQ(read.Offsets.begin()->first, BodyLocation::Back); // a name in other letter case
    EXPECT_EQ(read.Offsets.At(static_cast<BodyLocation>(7)), "n"); // a number without a member
    // The field is declared ByName, yet a number is accepted in place of a name.
    EXPECT_EQ(read.Type, static_cast<Currency>(9));
    EXPECT_EQ(read.Cache, "from the wire"); // read, though never written
    EXPECT_FALSE(read.IsFree());            // computed members are not read

    // An unknown value is written back as it came: a number, even where names are asked for.
    std::string written = Json::Serialize(read.Cost) + Json::Serialize(read.Prices);
    // The unknown "Extra" is gone, names return to their declared case, and the missing amount
    // appears as its default 0.
    EXPECT_EQ(written, "{\"Currency\":9,\"Amount\":3}[{\"Currency\":200,\"Amount\":0}]");
    // Type and Devices are neighbours in JsonMembers, so one search covers both; the commas around
    // them make sure that whole values match, not the beginning of longer numbers.
    EXPECT_NE(Json::Serialize(read).find(",\"Type\":9,\"Devices\":5,"), std::string::npos);
}

TEST_F(JsonGolden, KeepsMissingNullAndEmptyDistinct)
{
    // Both defaults are neither null nor empty, so each of the three inputs below leads to a
    // different state.
    struct Lists
    {
        std::optional<std::vector<int>> Items = std::vector<int>{9};
        std::optional<std::string> Label = "default";

        static constexpr auto JsonMembers()
        {
            using namespace Json;
            return Members{
                Field("Items", &Lists::Items),
                Field("Label", &Lists::Label),
            };
        }
    };
    Lists missing = Json::Deserialize<Lists>("{}");
    Lists nulls = Json::Deserialize<Lists>("{\"Items\":null,\"Label\":null}");
    Lists empty = Json::Deserialize<Lists>("{\"Items\":[],\"Label\":\"\"}");
    EXPECT_EQ(missing.Items, std::vector<int>{9});
    EXPECT_EQ(missing.Label, "default");
    EXPECT_EQ(nulls.Items, std::nullopt);
    EXPECT_EQ(nulls.Label, std::nullopt);
    // Comparing an optional with a value is false when the optional holds nothing, so this passes
    // for an empty list but not for null.
    EXPECT_EQ(empty.Items, std::vector<int>{});
    EXPECT_EQ(empty.Label, "");
    // Null members are written out rather than left out; if they were omitted, reading the text
    // again would bring back the defaults.
    EXPECT_EQ(Json::Serialize(nulls), "{\"Items\":null,\"Label\":null}");
    EXPECT_EQ(Json::Serialize(empty), "{\"Items\":[],\"Label\":\"\"}");
}

// The picture cache's metadata file: every character outside ASCII escaped, a missing name null.
struct ResourceMeta
{
    std::optional<std::string> Name;
    int Version = 0;
    DateTime LastUseDate;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Name", &ResourceMeta::Name),
            Field("Version", &ResourceMeta::Version),
            Field("LastUseDate", &ResourceMeta::LastUseDate),
        };
    }
};

// Needs no fixture: its dates are UTC or without a kind, so the local zone doesn't enter their
// text.
TEST(JsonGoldenAscii, EscapesEveryCharacterOutsideAscii)
{
    ResourceMeta meta;
    // Characters beyond U+FFFF take two escapes. The last one is U+1F457: less 0x10000 that leaves
    // 0xF457, whose upper bits give d83d and whose lower ten bits give dc57. The slashes remain
    // unescaped.
    meta.Name = "https://cdn.example.com/\xC3\xA9t\xC3\xA9/\xF0\x9F\x91\x97.png"; // été, 👗
    meta.Version = 3;
    // 120 milliseconds become ".12", because trailing zeros of the fraction are dropped.
    meta.LastUseDate = DateTime(2024, 3, 5, 14, 7, 9, 120, DateTimeKind::Utc);
    EXPECT_EQ(Json::Serialize(meta, JsonOptions::AsciiOnly()),
              "{\"Name\":\"https://cdn.example.com/\\u00e9t\\u00e9/\\ud83d\\udc57.png\","
              "\"Version\":3,\"LastUseDate\":\"2024-03-05T14:07:09.12Z\"}");
    EXPECT_EQ(Json::Serialize(ResourceMeta{}, JsonOptions::AsciiOnly()),
              "{\"Name\":null,\"Version\":0,\"LastUseDate\":\"0001-01-01T00:00:00\"}");
    // Reading must join the two escapes into one four-byte character again. Only the names are
    // compared, as ResourceMeta defines no equality.
    EXPECT_EQ(Json::Deserialize<ResourceMeta>(Json::Serialize(meta, JsonOptions::AsciiOnly())).Name, meta.Name);
}

} // namespace Golden
