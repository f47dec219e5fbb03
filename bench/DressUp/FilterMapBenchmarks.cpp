// The dress-up filter's facet map, per call, as the filter panel runs it at every dropdown
// expansion and option tap: building the map of a list, recomputing one facet's options with three
// facets selected, and the found items. Over a category of 2 000 clothes and over the whole
// 20 000-item fixture catalogue (generated as the local server generates it). Each result reports
// the allocations per call.
//
//   cmake --build --preset release --target bench_dressup && build/release/bench/DressUp/bench_dressup --benchmark_filter=BM_

#include "AllocationCounter.h"
#include "CatalogueFixtures.h"
#include "Services/DressUp/Filters/ClothesRelationsMap.h"
#include "Support/DressUp/FakeCatalogue.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::DressUpServices::Filters::ClothesRelationsMap;
using Drapo::ApplicationLayer::DressUpServices::Filters::RelationType;
using Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;

struct Catalogue
{
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<DressUpFakes::FakeUserClothes> clothes = std::make_shared<DressUpFakes::FakeUserClothes>();
    std::vector<ShortClothesModel> all;
};

const Catalogue& Fixture()
{
    static const Catalogue fixture = []
    {
        Catalogue made;
        const auto generated = DevServer::CatalogueFixtures::Generate(20000);
        made.all = generated.Clothes.Clothes;
        for (const auto& item : made.all)
            DressUpFakes::FakeCatalogue::Put(made.catalogue->clothes, item);
        // Every seventh item was worn in a submitted look.
        for (std::size_t i = 0; i < made.all.size(); i += 7)
            made.clothes->dirty.insert(made.all[i].Id);
        return made;
    }();
    return fixture;
}

// The first `count` items, as the list of one category.
std::unique_ptr<ClothesRelationsMap> Build(std::size_t count)
{
    const Catalogue& fixture = Fixture();
    auto map = std::make_unique<ClothesRelationsMap>(fixture.catalogue, fixture.clothes);
    for (std::size_t i = 0; i < count && i < fixture.all.size(); ++i)
        map->Add(fixture.all[i], fixture.clothes->ItemDirty(fixture.all[i]));
    return map;
}

// Three facets selected as a player would: the worn items, the style and the colour of the first
// worn item, so that something is found.
void SelectThree(ClothesRelationsMap& map)
{
    const ShortClothesModel& first = Fixture().all.front();
    map.SetSelected(true, RelationType::MyItems, 1);
    map.SetSelected(true, RelationType::Style, first.StyleId);
    map.SetSelected(true, RelationType::Color, first.ColorId);
}

void Report(benchmark::State& state, std::size_t allocations)
{
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_BuildMap(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    Fixture();
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        const std::size_t before = AllocationCount();
        auto map = Build(count);
        allocations += AllocationCount() - before;
        benchmark::DoNotOptimize(map);
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
    Report(state, allocations);
}

void BM_UpdateMapForWithThreeSelected(benchmark::State& state)
{
    auto map = Build(static_cast<std::size_t>(state.range(0)));
    SelectThree(*map);
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        const std::size_t before = AllocationCount();
        map->UpdateMapFor(RelationType::Brand);
        allocations += AllocationCount() - before;
        benchmark::DoNotOptimize(map->GetActual(RelationType::Brand).size());
    }
    state.counters["offered"] = static_cast<double>(map->GetActual(RelationType::Brand).size());
    Report(state, allocations);
}

void BM_GetCorrespondingItems(benchmark::State& state)
{
    auto map = Build(static_cast<std::size_t>(state.range(0)));
    SelectThree(*map);
    std::size_t allocations = 0;
    std::size_t found = 0;
    for (auto _ : state)
    {
        const std::size_t before = AllocationCount();
        auto items = map->GetCorrespondingItems();
        allocations += AllocationCount() - before;
        found = items.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["found"] = static_cast<double>(found);
    Report(state, allocations);
}

BENCHMARK(BM_BuildMap)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateMapForWithThreeSelected)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetCorrespondingItems)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
