// The bank with 20 exchange packs, opened and closed again and again after a warm-up, drawn
// headless at 450 x 974 through the whole engine frame on a virtual clock:
//   - list_build_ms: the frame of the opening, in which the list view shows the packs (taken
//     from the pool and filled);
//   - new_views/open: pack views the list did not have in an earlier opening (the pool must give
//     the same views back: 0);
//   - allocs/open: allocations from the show until the slide in has ended;
//   - open_frame_ms: the frames of the slide in, read as a ratio to bench/Engine's BM_DrawnFrame,
//     linked into this binary:
//
//   build/release/bench/Views/bench_views --benchmark_filter='Bank|BM_DrawnFrame/2'

#include "AllocationCounter.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Support/BankViewServices.h"
#include "Support/RewardViewServices.h"
#include "Views/Bank/BankDialog.h"
#include "Views/Bank/ExchangeItem.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

namespace
{

using Drapo::PresentationLayer::Views::Bank::BankDialog;
using Drapo::PresentationLayer::Views::Bank::ExchangeItem;
using Drapo::Shared::Models::Balance::Currency;
using namespace Platform::Engine;

class World
{
public:
    World()
    {
        Platform::MainThread::Bind();
        engine = std::make_unique<Engine>(EngineOptions{std::make_shared<Platform::VirtualClock>(), ""});
        renderer = std::make_unique<FrameRenderer>(*engine);
        container = std::make_unique<Platform::DI::DiContainer>();
        rewards = std::make_unique<ViewTests::RewardViewServices>();
        bank = std::make_unique<ViewTests::BankViewServices>();
        container->Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        rewards->BindInto(*container);
        bank->BindInto(*container, *rewards->pools);
        bank->popups->calls.Stop();
        bank->events->calls.Stop();
        container->Start();
        dialogs = container->Resolve<Framework::Dialogs::DialoguesSystem>();
        Drapo::Shared::Models::Users::Responses::InitializationResponse reply;
        std::vector<Drapo::Shared::Models::Balance::MerchandiseModel> packs;
        for (int id = 1; id <= 20; ++id)
        {
            Drapo::Shared::Models::Balance::MerchandiseModel pack;
            pack.Id = id;
            pack.Currency = id % 3 == 0 ? Currency::Key : Currency::Coin;
            pack.Price = 100 * id;
            pack.MerchandiseCurrency = Currency::Diamond;
            pack.MerchandiseAmount = 10 * id;
            packs.push_back(pack);
        }
        reply.Merchandises = packs;
        bank->packs->Initialize(reply);
        auto got = dialogs->Get<BankDialog>();
        dialog = got.Result().Get();
    }
    ~World()
    {
        dialogs->ClearAll();
        bank.reset();
        rewards.reset();
        Tweens::Clear();
        renderer.reset();
        engine.reset();
        container.reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Step() { engine->Step(16); }
    BankDialog& Dialog() { return *dialog; }

private:
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameRenderer> renderer;
    std::unique_ptr<Platform::DI::DiContainer> container;
    std::unique_ptr<ViewTests::RewardViewServices> rewards;
    std::unique_ptr<ViewTests::BankViewServices> bank;
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
    BankDialog* dialog = nullptr;
};

struct Openings
{
    std::set<const void*> views;
    int newViews = 0;
    int opens = 0;
    std::size_t allocations = 0;
    double buildSeconds = 0;
    std::int64_t frames = 0;
    double frameSeconds = 0;
};

// One opening: the show and its first frame (the list built), the slide in, then the close.
void OpenAndClose(World& world, Openings* measured)
{
    BankDialog& dialog = world.Dialog();
    const std::size_t before = AllocationCount();
    auto start = std::chrono::steady_clock::now();
    dialog.Show().Forget();
    world.Step();
    const double build = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    std::int64_t frames = 0;
    // The slide in takes 0.4 s: 25 frames of 16 ms.
    for (; frames < 26; ++frames)
        world.Step();
    if (measured != nullptr)
    {
        measured->frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        measured->frames += frames;
        measured->buildSeconds += build;
        measured->allocations += AllocationCount() - before;
        ++measured->opens;
        for (auto* item : dialog.GetGameObject().GetComponentsInChildren<ExchangeItem>())
            if (measured->views.insert(item).second && measured->opens > 1)
                ++measured->newViews;
    }
    dialog.Hide();
    for (int i = 0; i < 30; ++i)
        world.Step();
}

void BM_BankOpenedWithTwentyPacks(benchmark::State& state)
{
    World world;
    for (int i = 0; i < 3; ++i)
        OpenAndClose(world, nullptr);
    Openings openings;
    for (auto _ : state)
        OpenAndClose(world, &openings);
    const double opens = std::max(openings.opens, 1);
    state.counters["list_build_ms"] = openings.buildSeconds * 1000.0 / opens;
    state.counters["new_views/open"] = static_cast<double>(openings.newViews) / std::max(openings.opens - 1, 1);
    state.counters["allocs/open"] = static_cast<double>(openings.allocations) / opens;
    state.counters["open_frame_ms"] =
        openings.frameSeconds * 1000.0 / static_cast<double>(std::max<std::int64_t>(openings.frames, 1));
}
BENCHMARK(BM_BankOpenedWithTwentyPacks)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
