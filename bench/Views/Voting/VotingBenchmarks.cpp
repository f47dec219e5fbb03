// What a verdict on the voting screen costs the player: the screen as its template builds it over
// the real presenter and voting batch (a fake server of batches), the bank's view services for
// the dialogs, and the local server on loopback for the looks, each look 750 x 1000 and answered
// 200 ms late. The engine runs on the real clock, a frame every 16 ms (the frame's work, then a
// sleep to the next tick), drawn headless at 450 x 974.
//
// BM_VerdictToNextPair: a quick voter, who gives the verdict in the frame the pair takes one (the
// next pair's looks have just been asked for); from the verdict
//   - the iteration's time (manual): until the next pair stands in place and takes a verdict
//     with both its looks shown;
//   - images_ms: until both looks of the next pair are shown (downloaded and decoded on the
//     engine's decoding thread);
//   - in_place_ms: until the next pair takes a verdict;
//   - longest_frame_ms, p95_frame_ms and median_frame_ms: the frames' work (not the sleep) from the verdict
//     until both looks are shown, which is while the two looks decode and go up as textures;
//   - arrival_frame_ms and longest_arrival_frame_ms: the median and the longest of the frames in
//     which a look went up as a texture and showed (on a loaded machine the longest frame of the
//     window may be the scheduler's, these are the pictures' own);
//   - allocs/verdict.
// bench/Engine's BM_DrawnFrame is linked in, so that the longest frame reads as a ratio to it in the
// same run:
//
//   build/release/bench/Views/Voting/bench_voting --benchmark_filter='VerdictToNextPair|BM_DrawnFrame/2'

#include "AllocationCounter.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/RealClock.h"
#include "PictureSwitches.h"
#include "Server.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/Voting/VotingService.h"
#include "Support/BankViewServices.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Support/Fakes/Popups/FakePopupService.h"
#include "Support/Fakes/Rewards/FakeExtraRewardsFlowService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/Fakes/Voting/FakeServerVoting.h"
#include "Support/Fakes/Voting/VotingBatches.h"
#include "Support/RewardViewServices.h"
#include "Views/Advertising/AdvertisingTemplates.h"
#include "Views/Bank/BankTemplates.h"
#include "Views/Voting/VotingTemplates.h"
#include "Views/Voting/VotingView.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace Platform::Engine;
using Drapo::PresentationLayer::Views::Voting::VotingTemplates;
using Drapo::PresentationLayer::Views::Voting::VotingView;
using Clock = std::chrono::steady_clock;

constexpr int PairCount = 60;
constexpr int DistinctPairs = 4;
constexpr auto FrameTick = std::chrono::milliseconds(16);
constexpr auto PictureDelay = std::chrono::milliseconds(200);

class SilentHandler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view,
                   std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

// One per benchmark run, ended with it: the engine's frame benchmarks make engines of their own.
class World
{
public:
    World()
    {
        Platform::MainThread::Bind();
        engine = std::make_unique<Engine>(EngineOptions{clock, ""});
        renderer = std::make_unique<FrameRenderer>(*engine);
        canvas = &GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();

        DevServer::ServerOptions options;
        options.Logger = std::make_shared<Platform::Logger>(std::make_shared<SilentHandler>());
        server = std::make_unique<DevServer::Server>(options);
        server->Start();

        const auto start = Platform::DateTime(2024, 1, 15, 10, 0, 0, Platform::DateTimeKind::Utc);
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        rewards.BindInto(container);
        rewards.localization->sheet["En"] = {
            {"UI/Dresscode", "Dress code"},        {"UI/VotingEndsIn", "Voting ends in {0}"},
            {"UI/NewVotesIn", "New votes in {0}"}, {"Time/DayPlural", "{value} d"},
            {"Time/HourPlural", "{value} h"},      {"Time/MinutePlural", "{value} min"},
            {"Time/SecondPlural", "{value} s"},
        };
        bank.BindInto(container, *rewards.pools, rewards.localization, start, *clock);
        bank.convertor->Initialize();
        rewards.pools->Bind(VotingTemplates::StoryProgress());
        rewards.pools->Bind(Drapo::PresentationLayer::Views::Bank::BankTemplates::SmallCurrencyItem());
        voting = std::make_shared<Drapo::ApplicationLayer::Voting::VotingService>(
            votes, std::make_shared<Support::Fakes::FakeSyncService>(), bank.events, Platform::DefaultLoggerShared());
        container.Bind<Drapo::ApplicationLayer::Voting::IVotingService>().FromInstance(voting);
        container.Bind<Drapo::Api::Rewards::IExtraRewardsFlowService>().FromInstance(extraRewards);
        container.Bind<Drapo::Api::Popups::IPopupService>().FromInstance(popups);
        container.Bind<Drapo::Api::Navigation::INavigationService>().FromInstance(navigation);
        container.Start();

        using Drapo::ApplicationLayer::API::UrlPathUtils;
        const std::string base = server->BaseUrl() + "content/";
        UrlPathUtils::SetChallengeCardImageFormat(base + "cards/{0}.png?size=260x240");
        UrlPathUtils::SetChallengeBackgroundImageFormat(base + "backgrounds/{0}.png?size=150x325");
        auto looks = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        looks->BaseUrl = base;
        looks->LookIconImageFormat = base + "looks/{0}.png?size=750x1000";
        UrlPathUtils::SetLooksMetadata(looks);

        // A batch open from an hour before the start until a day after it, every look late. The
        // pairs show four pairs' looks in turn, so that the server has made each picture once by
        // the end of the warm-up and from then on only sends it (the delay is the server's
        // part).
        auto batch = Support::Fakes::VotingBatch(7, 0, 30, 100);
        for (int index = 0; index < PairCount; ++index)
            batch.VotingPairs.Edit().emplace_back(100 + index, Support::Fakes::Look(100 + index % DistinctPairs, 1),
                                                  Support::Fakes::Look(100 + index % DistinctPairs, 2));
        batch.VotingPeriodStartDate =
            Platform::DateTimeOffset(start - Platform::TimeSpan::FromHours(1), Platform::TimeSpan::Zero());
        batch.CompletionDate =
            Platform::DateTimeOffset(start + Platform::TimeSpan::FromDays(1), Platform::TimeSpan::Zero());
        for (int pair = 100; pair < 100 + DistinctPairs; ++pair)
            for (int side : {1, 2})
                server->Pictures().SetFault("looks/" + Support::Fakes::Look(pair, side).ToString() + ".png",
                                            {DevServer::PictureFaultKind::Slow, PictureDelay});
        votes->batches = {std::move(batch)};
        screen = &Instantiator(container).InstantiateTemplateForComponent(VotingTemplates::Screen(),
                                                                          &canvas->GetRectTransform());
    }
    ~World()
    {
        if (screen != nullptr)
            Object::Destroy(screen->GetGameObject());
        for (int i = 0; i < 3; ++i)
            engine->RunFrame();
        Tweens::Clear();
        renderer.reset();
        engine.reset();
        server->Stop();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame on the tick: its work's seconds.
    double Frame()
    {
        const auto start = Clock::now();
        engine->RunFrame();
        const auto end = Clock::now();
        std::this_thread::sleep_until(start + FrameTick);
        return std::chrono::duration<double>(end - start).count();
    }
    // Frames until `predicate` holds (false after 20 seconds).
    bool Until(const std::function<bool()>& predicate, const std::function<void(double)>& eachFrame = {})
    {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!predicate())
        {
            if (Clock::now() > deadline)
                return false;
            const double seconds = Frame();
            if (eachFrame)
                eachFrame(seconds);
        }
        return true;
    }
    void Seconds(double seconds)
    {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end)
            Frame();
    }

    bool Shown(int girl) const { return screen->girls[static_cast<std::size_t>(girl)]->Enabled(); }
    bool TakesVerdict() const { return screen->leftButton->Interactable(); }

    std::shared_ptr<Platform::RealClock> clock = std::make_shared<Platform::RealClock>();
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameRenderer> renderer;
    Canvas* canvas = nullptr;
    std::unique_ptr<DevServer::Server> server;
    Platform::DI::DiContainer container;
    ViewTests::RewardViewServices rewards;
    ViewTests::BankViewServices bank;
    std::shared_ptr<Support::Fakes::FakeServerVoting> votes = std::make_shared<Support::Fakes::FakeServerVoting>();
    std::shared_ptr<Drapo::ApplicationLayer::Voting::VotingService> voting;
    std::shared_ptr<Support::Fakes::FakeExtraRewardsFlowService> extraRewards =
        std::make_shared<Support::Fakes::FakeExtraRewardsFlowService>();
    std::shared_ptr<Support::Fakes::FakePopupService> popups = std::make_shared<Support::Fakes::FakePopupService>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation =
        std::make_shared<Support::Fakes::FakeNavigationService>();
    VotingView* screen = nullptr;
};

void BM_VerdictToNextPair(benchmark::State& state)
{
    World world;
    // The card in place, then the first pair.
    if (!world.Until([&] { return world.screen->challengeCard->image->Enabled() && world.Shown(0) && world.Shown(1); }))
        return state.SkipWithError("the card or the first pair did not arrive");
    world.Seconds(0.7);
    world.screen->challengeCard->cardButton->OnClick().Invoke();
    if (!world.Until([&] { return world.TakesVerdict(); }))
        return state.SkipWithError("the first pair takes no verdict");

    int pair = 0;
    double imagesSeconds = 0;
    double inPlaceSeconds = 0;
    double longest = 0;
    std::vector<double> frames;
    std::vector<double> arrivals;
    std::size_t allocations = 0;
    std::int64_t verdicts = 0;
    const auto verdict = [&](bool measured)
    {
        const int next = (pair + 1) % 2;
        const std::size_t allocationsBefore = AllocationCount();
        const auto start = Clock::now();
        world.screen->leftButton->OnClick().Invoke();
        std::optional<double> images;
        std::optional<double> inPlace;
        int shown = 0;
        const bool done = world.Until(
            [&]
            {
                const double since = std::chrono::duration<double>(Clock::now() - start).count();
                if (!images && world.Shown(2 * next) && world.Shown(2 * next + 1))
                    images = since;
                // The buttons take no verdict from the click until the next pair stands in place.
                if (!inPlace && world.TakesVerdict())
                    inPlace = since;
                return images && inPlace;
            },
            [&](double seconds)
            {
                if (!measured || images)
                    return;
                longest = std::max(longest, seconds);
                frames.push_back(seconds);
                // The frame in which a look went up as a texture and showed.
                const int shownNow = (world.Shown(2 * next) ? 1 : 0) + (world.Shown(2 * next + 1) ? 1 : 0);
                if (shownNow > shown)
                    arrivals.push_back(seconds);
                shown = shownNow;
            });
        ++pair;
        if (!done)
            return false;
        if (measured)
        {
            allocations += AllocationCount() - allocationsBefore;
            imagesSeconds += *images;
            inPlaceSeconds += *inPlace;
            ++verdicts;
            state.SetIterationTime(std::max(*images, *inPlace));
        }
        return true;
    };
    // Warm-up: every picture made once by the server, both slots' textures once.
    for (int i = 0; i < DistinctPairs; ++i)
        if (!verdict(false))
            return state.SkipWithError("a warm-up verdict did not reach the next pair");
    for (auto _ : state)
    {
        if (pair + 2 >= PairCount)
            return state.SkipWithError("the batch ran out of pairs");
        if (!verdict(true))
            return state.SkipWithError("the next pair did not come in place with its looks");
    }
    const double count = static_cast<double>(std::max<std::int64_t>(verdicts, 1));
    state.counters["images_ms"] = imagesSeconds * 1000.0 / count;
    state.counters["in_place_ms"] = inPlaceSeconds * 1000.0 / count;
    state.counters["longest_frame_ms"] = longest * 1000.0;
    if (!frames.empty())
    {
        std::sort(frames.begin(), frames.end());
        state.counters["median_frame_ms"] = frames[frames.size() / 2] * 1000.0;
        state.counters["p95_frame_ms"] = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)] * 1000.0;
    }
    if (!arrivals.empty())
    {
        std::sort(arrivals.begin(), arrivals.end());
        state.counters["arrival_frame_ms"] = arrivals[arrivals.size() / 2] * 1000.0;
        state.counters["longest_arrival_frame_ms"] = arrivals.back() * 1000.0;
    }
    state.counters["allocs/verdict"] = static_cast<double>(allocations) / count;
}
BENCHMARK(BM_VerdictToNextPair)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

} // namespace
