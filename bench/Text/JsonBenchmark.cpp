// JSON reading and writing of a 5 MB catalogue-like array, beside the parser's own parse of the
// same bytes. Throughput is in bytes of JSON text per second.
//
//   cmake --preset release && cmake --build --preset release -j6 --target bench_text
//   build/release/bench/Text/bench_text

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Platform/Text/Json.h"

using namespace Platform;
using namespace Platform::Text;

namespace Bench
{

enum class Currency : uint8_t
{
    Diamond = 0,
    Coin = 1,
    Key = 2,
};

// The parameter has no name because its value is never read; its type alone selects this overload
// over the one for BodyLocation. An enumerator added above needs a pair here too, since the table
// is written by hand.
constexpr auto EnumMembers(Currency)
{
    using enum Currency;
    return Enumeration<Currency>({{Diamond, "Diamond"}, {Coin, "Coin"}, {Key, "Key"}});
}

enum class BodyLocation
{
    FullFront = 0,
    Back = 1,
    Side = 2,
};

constexpr auto EnumMembers(BodyLocation)
{
    using enum BodyLocation;
    return Enumeration<BodyLocation>({{FullFront, "FullFront"}, {Back, "Back"}, {Side, "Side"}});
}

// Stays an aggregate despite the default values, so MakeCatalogue can write {0.25, -1.5}; that
// form fills X then Y, so swapping the two fields would silently swap the data.
struct Offset
{
    double X = 0;
    double Y = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("X", &Offset::X),
            Field("Y", &Offset::Y),
        };
    }
};

// Shaped like the catalogue's clothes: identifiers, names, prices, flags, dates, lists and maps.
struct ClothesItem
{
    int Id = 0;
    std::string Name;
    std::optional<std::string> Description;
    int CategoryId = 0;
    int SubCategoryId = 0;
    int Price = 0;
    // The type is qualified because the member has the same name, which hides the enum inside this
    // struct.
    Bench::Currency Currency = Bench::Currency::Coin;
    bool IsNew = false;
    bool IsHidden = false;
    int Level = 0;
    float Glam = 0;
    double Rating = 0;
    DateTime ReleaseDate;
    std::optional<DateTime> ExpireDate;
    std::vector<int> ColorIds;
    std::vector<std::string> Tags;
    OrderedMap<std::string, std::string> Pictures;
    std::vector<std::pair<BodyLocation, Offset>> Offsets;
    Guid Key;

    // Pairs each JSON name with a member pointer. Declaring a field in the struct does not add it
    // here, so a new one needs its own entry to take part in the measured text.
    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Id", &ClothesItem::Id),
            Field("Name", &ClothesItem::Name),
            Field("Description", &ClothesItem::Description),
            Field("CategoryId", &ClothesItem::CategoryId),
            Field("SubCategoryId", &ClothesItem::SubCategoryId),
            Field("Price", &ClothesItem::Price),
            Field("Currency", &ClothesItem::Currency),
            Field("IsNew", &ClothesItem::IsNew),
            Field("IsHidden", &ClothesItem::IsHidden),
            Field("Level", &ClothesItem::Level),
            Field("Glam", &ClothesItem::Glam),
            Field("Rating", &ClothesItem::Rating),
            Field("ReleaseDate", &ClothesItem::ReleaseDate),
            Field("ExpireDate", &ClothesItem::ExpireDate),
            Field("ColorIds", &ClothesItem::ColorIds),
            Field("Tags", &ClothesItem::Tags),
            Field("Pictures", &ClothesItem::Pictures),
            Field("Offsets", &ClothesItem::Offsets),
            Field("Key", &ClothesItem::Key),
        };
    }
};

// Adds records until their serialized sizes reach targetBytes, so the total overshoots by less
// than one record and a target of 0 gives an empty list. Values derive from the index alone, with
// no randomness, so repeated runs measure the same data.
std::vector<ClothesItem> MakeCatalogue(size_t targetBytes)
{
    std::vector<ClothesItem> items;
    size_t bytes = 0;
    for (int i = 0; bytes < targetBytes; ++i)
    {
        ClothesItem item;
        item.Id = 100000 + i;
        // The escapes are multi-byte UTF-8 sequences, so the names are not plain ASCII.
        item.Name = "Summer dress no. " + std::to_string(i) + " \xE2\x80\x94 \xC3\xA9t\xC3\xA9";
        // The quotes and the line break must be escaped in JSON, which puts that path into the
        // measurement; the other two thirds of the records leave the optional empty.
        if (i % 3 == 0)
            item.Description = "A light dress for warm evenings, with a \"quoted\" note and a line\nbreak.";
        item.CategoryId = i % 12;
        item.SubCategoryId = i % 97;
        item.Price = 50 + i % 500;
        item.Currency = static_cast<Bench::Currency>(i % 3);
        item.IsNew = i % 7 == 0;
        item.IsHidden = i % 11 == 0;
        item.Level = i % 40;
        item.Glam = 0.5f + static_cast<float>(i % 10) / 10.0f;
        item.Rating = 3.0 + static_cast<double>(i % 200) / 100.0;
        // Days stay within 1 to 28, so the date is valid in any month. For i = 59 this gives
        // 2023-12-04 11:59:59.
        item.ReleaseDate = DateTime(2023, 1 + i % 12, 1 + i % 28, i % 24, i % 60, i % 60, DateTimeKind::Utc);
        if (i % 4 == 0)
            item.ExpireDate = item.ReleaseDate.AddDays(30);
        // Gives 4 to 8 ids; i = 6 yields five: 6, 19, 32, 45, 58.
        for (int c = 0; c < 4 + i % 5; ++c)
            item.ColorIds.push_back(c * 13 + i % 17);
        item.Tags = {"summer", "dress", i % 2 ? "evening" : "casual"};
        item.Pictures.Set("Front",
                          "https://cdn.example.com/clothes/" + std::to_string(item.Id) + "/front.png");
        item.Pictures.Set("Icon", "https://cdn.example.com/clothes/" + std::to_string(item.Id) + "/icon.png");
        item.Offsets = {{BodyLocation::FullFront, {0.25 * (i % 8), -1.5}},
                        {BodyLocation::Back, {0.0, 2.0 + i % 3}}};
        std::array<uint8_t, 16> keyBytes{};
        // The mask keeps the low byte: i = 9, b = 0 gives 279, stored as 23. The pattern repeats
        // after 256 records, so keys are not unique in a longer list.
        for (size_t b = 0; b < keyBytes.size(); ++b)
            keyBytes[b] = static_cast<uint8_t>((i * 31 + static_cast<int>(b) * 7) & 0xFF);
        item.Key = Guid(keyBytes);
        // Measured before the move below empties the item; the extra 1 stands for the comma
        // between records.
        bytes += Json::Serialize(item).size() + 1;
        items.push_back(std::move(item));
    }
    return items;
}

// Built on the first call and kept until the program ends, so the reference stays valid.
// Benchmarks call it ahead of their timed loop, which keeps the building out of the results.
const std::vector<ClothesItem>& Catalogue()
{
    static const std::vector<ClothesItem> items = MakeCatalogue(5 * 1024 * 1024);
    return items;
}

const std::string& CatalogueText()
{
    static const std::string text = Json::Serialize(Catalogue());
    return text;
}

void WriteRecords(benchmark::State& state)
{
    const auto& items = Catalogue();
    size_t bytes = 0;
    for (auto _ : state)
    {
        std::string text = Json::Serialize(items);
        // The items do not change, so the last size holds for each iteration and can be multiplied
        // by their number afterwards.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
    state.counters["records"] = static_cast<double>(items.size());
}

void ReadRecords(benchmark::State& state)
{
    const std::string& text = CatalogueText();
    for (auto _ : state)
    {
        // A new vector is built and destroyed in each pass, so allocating and freeing the records
        // count towards the time.
        auto items = Json::Deserialize<std::vector<ClothesItem>>(text);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size() * state.iterations()));
}

// The parse alone: the document the readers walk.
void ParseDocument(benchmark::State& state)
{
    const std::string& text = CatalogueText();
    for (auto _ : state)
    {
        // The same text as in ReadRecords, so the difference between the two times approximates
        // the cost of filling the records.
        JsonDocument document = JsonDocument::Parse(text);
        benchmark::DoNotOptimize(document.Size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size() * state.iterations()));
}

// The parser library's own parse into its own tree.
void ParserLibraryParse(benchmark::State& state)
{
    const std::string& text = CatalogueText();
    for (auto _ : state)
    {
        nlohmann::json tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size() * state.iterations()));
}

// The parser library's own writer over its tree, for scale.
void ParserLibraryDump(benchmark::State& state)
{
    // Parsed once before the loop, so the timing covers writing alone.
    const nlohmann::json tree = nlohmann::json::parse(CatalogueText());
    size_t bytes = 0;
    for (auto _ : state)
    {
        std::string text = tree.dump();
        // Taken from this writer's own output, whose length may differ from CatalogueText, for
        // instance in how numbers are written.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}

// The shared data is built on first use, so these can be filtered or reordered freely.
BENCHMARK(WriteRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(ParserLibraryParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ParserLibraryDump)->Unit(benchmark::kMillisecond);

} // namespace Bench
