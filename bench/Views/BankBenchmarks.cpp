// The bank with 20 exchange packs, opened and closed again and again after a warm-up, drawn
// headless at 450 x 974 through the whole engine frame on a virtual clock:
//   - list_build_ms: the frame of the opening, in which the list view shows the packs (taken
//     from the pool and filled);
//   - new_views/open: pack views the list did not have in an earlier opening (the pool must give
//     the same views back: 0);
//   - allocs/open: allocations from the show until the slide in has ended;
//   - open_frame_ms: the frames of the slide in, read as a ratio to bench/Engine's BM_DrawnFrame,
//     linked into this binary.
// And the open bank scrolled down to its free-diamonds block, frame after frame: with the video
// button offering a video (still), and with its pacing countdown running after a video (its timer
// text written once a second, ticks/s), both read as ratios to BM_DrawnFrame:
//
// And the open bank at the top of its scroll area with the daily gift button counting down to
// the next gift (its "hh:mm:ss" rewritten once a second, ticks/s), frame after frame: CPU per
// frame (median and 95th percentile as counters) and allocations per frame, read as a ratio to
// BM_DrawnFrame:
//
//   build/release/bench/Views/bench_views --benchmark_filter='Bank|BM_DrawnFrame/2'
//   (the countdowns': --benchmark_filter='BM_BankFrame|BM_DrawnFrame/2')

#include "AllocationCounter.h"
#include "FrameSpread.h"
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
#include "Views/Bank/DailyGift/DailyGiftTemplates.h"
#include "Views/Bank/DailyGift/DailyGiftView.h"
#include "Views/Advertising/FreeDiamondsBlock.h"
#include "Views/Advertising/RewardedVideoWithDelayView.h"
#include "Views/Bank/ExchangeItem.h"

#include <benchmark/benchmark.h>
#include <algorithm>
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
        engine = std::make_unique<Engine>(EngineOptions{clock, ""});
        renderer = std::make_unique<FrameRenderer>(*engine);
        container = std::make_unique<Platform::DI::DiContainer>();
        rewards = std::make_unique<ViewTests::RewardViewServices>();
        bank = std::make_unique<ViewTests::BankViewServices>();
        container->Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        rewards->BindInto(*container);
        bank->BindInto(*container, *rewards->pools, rewards->localization, Platform::DateTime(2024, 1, 15, 10, 0, 0, Platform::DateTimeKind::Utc), *clock);
        rewards->localization->sheet["En"][Drapo::PresentationLayer::Views::Bank::Views::DailyGift::DailyGiftTemplates::CounterKey] =
            "Next gift in {0}";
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
    ViewTests::BankViewServices& Services() { return *bank; }

private:
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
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

// The open bank at the bottom of its scroll area, one frame per iteration; with `countdown` a
// video has just closed and the button counts the pacing down (started again before it ends).
void BankFrames(benchmark::State& state, bool countdown)
{
    using Drapo::PresentationLayer::Presenters::Advertising::RewardedVideoStateType;
    using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;
    World world;
    BankDialog& dialog = world.Dialog();
    dialog.Show().Forget();
    for (int i = 0; i < 40; ++i)
        world.Step();
    dialog.scrollRect->SetVerticalNormalizedPosition(0.0f);
    auto* block = dialog.GetGameObject().GetComponentInChildren<Drapo::PresentationLayer::Views::Advertising::FreeDiamondsBlock>();
    if (block == nullptr || !block->rewardedVideoView)
    {
        state.SkipWithError("no free-diamonds block in the bank");
        return;
    }
    auto& button = *block->rewardedVideoView;
    auto& provider = *world.Services().adsProvider;
    const auto close = [&provider]
    {
        provider.changes.OnNext({EventType::Opened, "BankFreeDiamonds"});
        provider.changes.OnNext({EventType::Closed, "BankFreeDiamonds"});
    };
    if (countdown)
        close();
    for (int i = 0; i < 60; ++i)
        world.Step();
    const auto* timer = button.timerTextSettings.text.Get();
    std::string lastText = timer != nullptr ? timer->Text() : std::string();
    std::int64_t frames = 0;
    std::int64_t ticks = 0;
    std::int64_t waiting = 0;
    for (auto _ : state)
    {
        // 50 s of frames: well before the 60 s pacing ends.
        if (countdown && frames % 3125 == 3124)
            close();
        world.Step();
        ++frames;
        waiting += button.State() == RewardedVideoStateType::Inactive ? 1 : 0;
        if (timer != nullptr && timer->Text() != lastText)
        {
            lastText = timer->Text();
            ++ticks;
        }
    }
    const double seconds = static_cast<double>(frames) * 0.016;
    state.counters["ticks/s"] = seconds > 0 ? static_cast<double>(ticks) / seconds : 0.0;
    state.counters["waiting"] = frames > 0 ? static_cast<double>(waiting) / static_cast<double>(frames) : 0.0;
    dialog.Hide();
}

void BM_BankFrameStill(benchmark::State& state)
{
    BankFrames(state, false);
}
BENCHMARK(BM_BankFrameStill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2000);

void BM_BankFrameWithRunningCountdown(benchmark::State& state)
{
    BankFrames(state, true);
}
BENCHMARK(BM_BankFrameWithRunningCountdown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2000);

// The open bank at the top of its scroll area, one frame per iteration, with the daily gift
// button counting down the six hours to the next gift (set once the bank is open, as a claim's
// reset does).
void BM_BankFrameWithDailyGiftCountdown(benchmark::State& state)
{
    using Drapo::PresentationLayer::Views::Bank::Views::DailyGift::DailyGiftView;
    World world;
    BankDialog& dialog = world.Dialog();
    dialog.Show().Forget();
    for (int i = 0; i < 40; ++i)
        world.Step();
    auto* gift = dialog.GetGameObject().GetComponentInChildren<DailyGiftView>();
    if (gift == nullptr || !gift->timerLabel)
        return state.SkipWithError("no daily gift button in the bank");
    auto& services = world.Services();
    services.dailyScheduler->available.SetValue(false);
    // Half a second off the frames' grid, so that each one-second firing shows the next second.
    services.dailyScheduler->timeToClaim =
        services.timeSync->TimeUtcNow() + Platform::TimeSpan::FromHours(6.0) + Platform::TimeSpan::FromMilliseconds(500);
    services.dailyScheduler->RaiseTimeReset();
    // Warm-up: a few seconds of ticks.
    for (int i = 0; i < 250; ++i)
        world.Step();
    const auto* timer = gift->timerLabel.Get();
    if (!timer->GetGameObject().ActiveInHierarchy() || timer->Text().empty())
        return state.SkipWithError("the daily gift button does not count down");
    std::string lastText = timer->Text();
    std::int64_t ticks = 0;
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    std::int64_t frames = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        if (seconds.size() < seconds.capacity())
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frames;
        if (timer->Text() != lastText)
        {
            lastText = timer->Text();
            ++ticks;
        }
    }
    const double count = static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) / count;
    state.counters["ticks/s"] = static_cast<double>(ticks) / (count * 0.016);
    ReportSpread(state, seconds);
    state.SetLabel("gift in " + lastText);
    dialog.Hide();
}
BENCHMARK(BM_BankFrameWithDailyGiftCountdown)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
