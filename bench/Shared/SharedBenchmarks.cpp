// What a player waits for at every start: the start-up reply decompressed and read, and the
// checksum of the clothes set, over a generated reply of 20 000 clothes items. Each benchmark
// reports, beside its time, the peak of memory held during one run above what was held before it
// (counted by the global allocation functions of this program, which also count the parser's
// reserved buffers whether or not their pages are ever touched), and the start-up reply also the
// peak of resident memory (the pages actually used, from the kernel's high-water mark).
//
//   cmake --preset release && cmake --build --preset release -j6 --target bench_shared
//   build/release/bench/Shared/bench_shared

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <simdjson.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <map>
#include <vector>

#include "Drapo/Shared/Models/Compressed.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Crypto/Gzip.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"

namespace
{

std::atomic<size_t> LiveBytes{0};
std::atomic<size_t> PeakBytes{0};

void* Allocate(size_t size)
{
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        throw std::bad_alloc();
    const size_t live = LiveBytes.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed) +
                        malloc_usable_size(memory);
    size_t peak = PeakBytes.load(std::memory_order_relaxed);
    while (live > peak && !PeakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed))
    {
    }
    return memory;
}

void Release(void* memory)
{
    if (memory == nullptr)
        return;
    LiveBytes.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

} // namespace

void* operator new(size_t size)
{
    return Allocate(size);
}
void* operator new[](size_t size)
{
    return Allocate(size);
}
void operator delete(void* memory) noexcept
{
    Release(memory);
}
void operator delete[](void* memory) noexcept
{
    Release(memory);
}
void operator delete(void* memory, size_t) noexcept
{
    Release(memory);
}
void operator delete[](void* memory, size_t) noexcept
{
    Release(memory);
}

namespace
{

using namespace Drapo::Shared;
using namespace Drapo::Shared::Models;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;

constexpr int ClothesCount = 20'000;

std::vector<ShortClothesModel> GenerateClothes(int count = ClothesCount)
{
    static const char* const words[] = {"Robe",
                                        "Jupe plissée",
                                        "Блузка",
                                        "Été",
                                        "Wickelrock",
                                        "Chaqueta",
                                        "Ñandú",
                                        "Çiçekli",
                                        "Sukienka łąka",
                                        "Gilet"};
    static const char* const images[] = {"FullFront", "FullBack", "FullSleeves", "Icon", "Mask"};
    std::vector<ShortClothesModel> clothes;
    clothes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        ShortClothesModel item;
        // Identifiers out of order, as a catalogue grows and is edited.
        item.Id = static_cast<int>((int64_t{i} * 7919) % count) + 1;
        item.Name = std::string(words[i % 10]) + " " + words[(i / 10) % 10] + " n°" + std::to_string(i);
        item.Price = 50 + i % 400;
        item.Currency = static_cast<Balance::Currency>(i % 3);
        item.Flags = DressupFlags::HasFullFrontImage | DressupFlags::HasIconImage |
                     (i % 2 ? DressupFlags::HasMask : DressupFlags::HasFullBackImage);
        item.BrandId = i % 120;
        item.ColorId = i % 40;
        item.CollectionIds = {i % 30, 30 + i % 7};
        item.StyleId = i % 12;
        item.HasLink = i % 5 == 0;
        DressupOffsets::OffsetMap offsets;
        for (int image = 0; image < 2 + i % 4; ++image)
            offsets.Set(images[image], {i % 300, (i * 3) % 900});
        item.Offsets = DressupOffsets(std::move(offsets));
        item.IsHidden = i % 50 == 0;
        item.Version = 1 + i % 4;
        item.CategoryId = 1 + i % 16;
        item.SubCategoryId = 100 + i % 60;
        item.IsNew = i % 25 == 0;
        clothes.push_back(std::move(item));
    }
    return clothes;
}

// The generated reply; with nulls, a third of the items leave their name, a third their
// collections and a third their offsets null (as a server may), which must cost nothing extra.
std::vector<uint8_t> MakeStartUpReply(bool withNulls, int count = ClothesCount)
{
    {
        Users::Responses::InitializationResponse reply;
        reply.Clothes = GenerateClothes(count);
        if (withNulls)
            for (size_t i = 0; i < reply.Clothes->size(); ++i)
            {
                ShortClothesModel& item = reply.Clothes.Edit()[i];
                if (i % 3 == 0)
                    item.Name.SetNull();
                else if (i % 3 == 1)
                    item.CollectionIds.SetNull();
                else
                    item.Offsets.SetNull();
            }
        for (int i = 0; i < 2'000; ++i)
            reply.OwnedClothesIds.Edit().push_back(
                {i * 3 + 1,
                 i % 4 == 0,
                 Platform::DateTimeOffset(2024, 1, 1 + i % 28, 10, 0, 0, Platform::TimeSpan::Zero())});
        for (int i = 1; i <= 16; ++i)
        {
            CategoryModel category;
            category.Id = i;
            category.Name = "Catégorie " + std::to_string(i);
            category.DefaultName = "Category" + std::to_string(i);
            reply.Categories.Edit().push_back(std::move(category));
        }
        return Compressed<Users::Responses::InitializationResponse>::Compress(reply);
    }
}

const std::vector<uint8_t>& StartUpReplyBytes(bool withNulls = false)
{
    static const std::vector<uint8_t> bytes = MakeStartUpReply(false);
    static const std::vector<uint8_t> bytesWithNulls = MakeStartUpReply(true);
    return withNulls ? bytesWithNulls : bytes;
}

void ReportPeak(benchmark::State& state, size_t peakAboveStart)
{
    state.counters["peak_MiB"] = benchmark::Counter(static_cast<double>(peakAboveStart) / (1024.0 * 1024.0),
                                                    benchmark::Counter::kAvgIterations);
}

// The time per item (seconds, shown with its unit prefix), to show how the cost grows.
void ReportPerItem(benchmark::State& state, size_t items)
{
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * items),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The kernel's resident-memory counters of this process, in KiB ("VmRSS" or "VmHWM").
long ResidentKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string_view(field).size()));
    return -1;
}

// Starts the high-water mark of resident memory again from the current amount.
void ResetResidentPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Argument 1: the reply with nulls. Working memory is the peak during the read minus what the
// records it produced hold at its end.
void StartUpReplyDecompressAndRead(benchmark::State& state)
{
    const std::vector<uint8_t>& bytes = StartUpReplyBytes(state.range(0) == 1);
    size_t peakAboveStart = 0;
    size_t recordsHeld = 0;
    size_t jsonBytes = Compressed<>::DecompressJson(bytes).size();
    for (auto _ : state)
    {
        const size_t start = LiveBytes.load();
        PeakBytes.store(start);
        Compressed<Users::Responses::InitializationResponse> reply;
        reply.SetCompressedValue(bytes);
        auto value = reply.Value();
        benchmark::DoNotOptimize(value->Clothes->data());
        peakAboveStart += PeakBytes.load() - start;
        state.PauseTiming();
        // The records without the compressed bytes (kept by the wrapper).
        reply.SetValue(value);
        recordsHeld += LiveBytes.load() - start;
        state.ResumeTiming();
    }
    ReportPeak(state, peakAboveStart);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["records_MiB"] = static_cast<double>(recordsHeld) / iterations / (1024.0 * 1024.0);
    state.counters["working_x_json"] =
        static_cast<double>(peakAboveStart - recordsHeld) / iterations / static_cast<double>(jsonBytes);
    state.counters["gzip_KiB"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["json_MiB"] = static_cast<double>(jsonBytes) / (1024.0 * 1024.0);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * jsonBytes));
}
BENCHMARK(StartUpReplyDecompressAndRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument: the number of items.
void ClothesSetChecksum(benchmark::State& state)
{
    const std::vector<ShortClothesModel> clothes = GenerateClothes(static_cast<int>(state.range(0)));
    const Services::Implementations::HashValidator validator;
    size_t peakAboveStart = 0;
    for (auto _ : state)
    {
        const size_t start = LiveBytes.load();
        PeakBytes.store(start);
        std::string hash = validator.CalculateHash(clothes);
        benchmark::DoNotOptimize(hash.data());
        peakAboveStart += PeakBytes.load() - start;
    }
    ReportPeak(state, peakAboveStart);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * clothes.size()));
    ReportPerItem(state, clothes.size());
}
BENCHMARK(ClothesSetChecksum)->Arg(2'000)->Arg(ClothesCount)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The floor under it: SHA-256 alone over the same item texts, written beforehand, and over the
// joined checksums, with one reused hasher.
void ClothesSetChecksumFloor(benchmark::State& state)
{
    const std::vector<ShortClothesModel> clothes = GenerateClothes(static_cast<int>(state.range(0)));
    std::vector<std::string> texts;
    for (const ShortClothesModel& item : clothes)
        texts.push_back(Platform::Text::Json::Serialize(item, Platform::Text::JsonOptions::Declared()));
    Platform::Crypto::Sha256Hasher hasher;
    std::string joined;
    for (auto _ : state)
    {
        joined.clear();
        for (const std::string& text : texts)
        {
            const auto digest = hasher.Hash(text);
            joined.append(reinterpret_cast<const char*>(digest.data()), digest.size());
            joined.append(reinterpret_cast<const char*>(digest.data()), digest.size());
        }
        benchmark::DoNotOptimize(hasher.Hash(joined));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * clothes.size()));
}
BENCHMARK(ClothesSetChecksumFloor)->Arg(2'000)->Arg(ClothesCount)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

namespace
{
// The same work in stages, to see where the time goes: 0 decompresses (into a buffer with the
// parser's padding), 1 also runs the parser's first pass (the token index), 2 also walks and
// checks every value without building anything, 3 instead reads the records.
void StartUpReplyStages(benchmark::State& state)
{
    static const char* const stages[] = {"decompress", "decompress+index", "decompress+index+check",
                                         "decompress+index+read"};
    state.SetLabel(stages[state.range(0)]);
    const std::vector<uint8_t>& bytes = StartUpReplyBytes();
    for (auto _ : state)
    {
        std::string json = Platform::Crypto::GzipDecompressText(bytes, Compressed<>::MaxJsonBytes(),
                                                                Platform::Text::JsonDocument::Padding);
        if (state.range(0) >= 1)
        {
            auto doc = Platform::Text::JsonDocument::Parse(std::move(json));
            if (state.range(0) == 2)
            {
                Platform::Text::JsonReader reader(doc);
                reader.Skip();
                reader.EnsureEnd();
            }
            else if (state.range(0) == 3)
            {
                auto value = Platform::Text::Json::Deserialize<Users::Responses::InitializationResponse>(doc);
                benchmark::DoNotOptimize(value.Clothes->data());
            }
        }
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(StartUpReplyStages)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The baseline of the same run: simdjson's own parse of the same text into its tree, with its
// parser made once (as it would be reused).
void StartUpReplySimdjsonTree(benchmark::State& state)
{
    const simdjson::padded_string json(Compressed<>::DecompressJson(StartUpReplyBytes()));
    simdjson::dom::parser parser;
    for (auto _ : state)
    {
        simdjson::dom::element root;
        if (parser.parse(json).get(root))
            state.SkipWithError("simdjson refused the text");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(StartUpReplySimdjsonTree)->Unit(benchmark::kMillisecond);
} // namespace

namespace
{
// Reading alone, from a document indexed once (no decompression, no first pass, no fresh memory):
// 0 checks every value without building anything, 1 reads the records.
void StartUpReplyReadIndexed(benchmark::State& state)
{
    auto doc = Platform::Text::JsonDocument::Parse(Compressed<>::DecompressJson(StartUpReplyBytes()));
    state.SetLabel(state.range(0) == 0 ? "check" : "read");
    for (auto _ : state)
    {
        if (state.range(0) == 0)
        {
            Platform::Text::JsonReader reader(doc);
            reader.Skip();
            reader.EnsureEnd();
        }
        else
        {
            auto value = Platform::Text::Json::Deserialize<Users::Responses::InitializationResponse>(doc);
            benchmark::DoNotOptimize(value.Clothes->data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.Size()));
}
BENCHMARK(StartUpReplyReadIndexed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

namespace
{
// simdjson's on-demand front end walking the same text by itself (every value visited, strings
// unescaped, scalars' raw text taken): the floor under a reader built on it.
simdjson::error_code WalkOnDemand(simdjson::ondemand::value value, size_t& count)
{
    simdjson::ondemand::json_type type;
    if (auto error = value.type().get(type))
        return error;
    ++count;
    switch (type)
    {
    case simdjson::ondemand::json_type::array:
        for (auto element : value.get_array())
        {
            simdjson::ondemand::value v;
            if (auto error = element.get(v))
                return error;
            if (auto error = WalkOnDemand(v, count))
                return error;
        }
        return simdjson::SUCCESS;
    case simdjson::ondemand::json_type::object:
        for (auto field : value.get_object())
        {
            simdjson::ondemand::value v;
            if (auto error = field.value().get(v))
                return error;
            if (auto error = WalkOnDemand(v, count))
                return error;
        }
        return simdjson::SUCCESS;
    case simdjson::ondemand::json_type::string:
    {
        std::string_view s;
        return value.get_string().get(s);
    }
    default:
        count += value.raw_json_token().size();
        return simdjson::SUCCESS;
    }
}

void StartUpReplyOnDemandWalk(benchmark::State& state)
{
    const simdjson::padded_string json(Compressed<>::DecompressJson(StartUpReplyBytes()));
    simdjson::ondemand::parser parser;
    for (auto _ : state)
    {
        auto doc = parser.iterate(json);
        simdjson::ondemand::value root;
        size_t count = 0;
        if (doc.get_value().get(root) || WalkOnDemand(root, count))
            state.SkipWithError("walk failed");
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(StartUpReplyOnDemandWalk)->Unit(benchmark::kMillisecond);
} // namespace

namespace
{
// The pages the same read really uses (resident memory), not what the allocator hands out: the
// parser reserves 4 bytes of token positions per byte of text and room for decoded strings, and
// pages never touched are never resident. Large blocks are then mapped and unmapped each time (the
// allocator would otherwise raise its mapping threshold after the first free and keep them),
// which slows every later benchmark of this run: run it alone
// (--benchmark_filter=StartUpReplyResidentMemory).
void StartUpReplyResidentMemory(benchmark::State& state)
{
    static const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
    benchmark::DoNotOptimize(fixedThreshold);
    const std::vector<uint8_t>& bytes = StartUpReplyBytes();
    const size_t jsonBytes = Compressed<>::DecompressJson(bytes).size();
    long peak = 0;
    long records = 0;
    for (auto _ : state)
    {
        const long start = ResidentKiB("VmRSS:");
        ResetResidentPeak();
        Compressed<Users::Responses::InitializationResponse> reply;
        reply.SetCompressedValue(bytes);
        auto value = reply.Value();
        benchmark::DoNotOptimize(value->Clothes->data());
        peak += ResidentKiB("VmHWM:") - start;
        reply.SetValue(value);
        records += ResidentKiB("VmRSS:") - start;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["resident_peak_MiB"] = static_cast<double>(peak) / iterations / 1024.0;
    state.counters["resident_records_MiB"] = static_cast<double>(records) / iterations / 1024.0;
    state.counters["resident_working_x_json"] =
        static_cast<double>(peak - records) * 1024.0 / iterations / static_cast<double>(jsonBytes);
}
BENCHMARK(StartUpReplyResidentMemory)->Unit(benchmark::kMillisecond);
} // namespace

namespace
{
// The start-up reply's text at a given number of clothes items, decompressed once per size.
const std::string& StartUpReplyText(int count)
{
    static std::map<int, std::string> texts;
    auto found = texts.find(count);
    if (found == texts.end())
        found = texts.emplace(count, Compressed<>::DecompressJson(MakeStartUpReply(false, count))).first;
    return found->second;
}

// Parse and read of the decompressed reply (argument: the number of clothes items), the work
// that simdjson's tree below does for the same bytes, plus building the records. The text is
// handed over as a string, as the decompressor hands it; making that string is not timed. Beside
// the time: the peak of memory allocated during the read above the records it leaves, as a
// multiple of the text's size.
void StartUpReplyParseAndRead(benchmark::State& state)
{
    const std::string& text = StartUpReplyText(static_cast<int>(state.range(0)));
    size_t working = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::string json;
        json.reserve(text.size() + Platform::Text::JsonDocument::Padding);
        json = text;
        state.ResumeTiming();
        const size_t start = LiveBytes.load();
        PeakBytes.store(start);
        Users::Responses::InitializationResponse value;
        {
            auto doc = Platform::Text::JsonDocument::Parse(std::move(json));
            value = Platform::Text::Json::Deserialize<Users::Responses::InitializationResponse>(doc);
        }
        const size_t peak = PeakBytes.load() - start;
        state.PauseTiming();
        // The text was allocated before the read; the records stay after it.
        const size_t records = LiveBytes.load() > start ? LiveBytes.load() - start : 0;
        working += peak > records ? peak - records : 0;
        benchmark::DoNotOptimize(value.Clothes->data());
        value = {};
        state.ResumeTiming();
    }
    state.counters["working_x_json"] =
        static_cast<double>(working) / static_cast<double>(state.iterations()) / static_cast<double>(text.size());
    state.counters["json_MiB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    ReportPerItem(state, static_cast<size_t>(state.range(0)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(StartUpReplyParseAndRead)->Arg(2'000)->Arg(ClothesCount)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Its floor: simdjson's own parse of the same bytes into its tree, its parser made once.
void StartUpReplySimdjsonDom(benchmark::State& state)
{
    const simdjson::padded_string json(StartUpReplyText(static_cast<int>(state.range(0))));
    simdjson::dom::parser parser;
    for (auto _ : state)
    {
        simdjson::dom::element root;
        if (parser.parse(json).get(root))
            state.SkipWithError("simdjson refused the text");
        benchmark::DoNotOptimize(root);
    }
    ReportPerItem(state, static_cast<size_t>(state.range(0)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(StartUpReplySimdjsonDom)->Arg(2'000)->Arg(ClothesCount)->Arg(100'000)->Unit(benchmark::kMillisecond);
} // namespace
