// What the completed looks cost, over the home screen of HomeScreenWorld.h:
//   - BM_CompletedLooksFlung: the full list of 200 looks (one in three still in voting, counting
//     down; the others viewed, with their stars) open over the home screen, flung from its top to
//     its end and back at 2 rows a frame, not drawn (0) or drawn headless at 450 x 974 (1): time
//     per frame of the fling, the rows bound again per frame, the cost of one re-bound row (the
//     fling's frame less the still list's frame, measured in the same run, over the rows bound per
//     frame), allocations per frame. bench/Engine's BM_DrawnFrame is linked in, so that the frame
//     reads as a ratio to that in the same run;
//   - BM_CompletedLookCountdowns: one second of frames while the looks in voting count down to
//     their results: the home screen's four cards (0), and the full list of 200 such looks open
//     over it (1); allocations per second and per frame.
//
//   build/release/bench/ChallengeScreen/bench_challenge_screen
//   --benchmark_filter='CompletedLook|BM_DrawnFrame/2/'

#include "AllocationCounter.h"
#include "HomeScreenWorld.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLookCards.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksTemplates.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace HomeScreenBench;
using Drapo::Challenges::Cards::CompletedLooksDialog;
using Drapo::PresentationLayer::Views::ChallengeScreen::CompleteLookCards::CompletedLookCards;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;
using LookPtr = std::shared_ptr<UserChallengeResponse>;
using CompletedList = Support::Fakes::FakeChallengeCardsService::CompletedList;

constexpr int LookCount = 200;

Platform::Guid LookUid(int n)
{
    std::array<std::uint8_t, 16> bytes{};
    bytes[0] = 0x5c;
    bytes[14] = static_cast<std::uint8_t>(n >> 8);
    bytes[15] = static_cast<std::uint8_t>(n);
    return Platform::Guid(bytes);
}

// The home screen with the full list's template, its score's player and the looks' pictures.
class LooksWorld
{
public:
    explicit LooksWorld(bool drawn) : world(drawn)
    {
        auto& services = *world.services;
        services.dialogPrefabs->prefabs.push_back(
            Framework::Dialogs::DialogPrefab::Of(Drapo::Challenges::Cards::CompletedLooksTemplates::Dialog()));
        services.container.Bind<Drapo::ApplicationLayer::UserServices::IUserData>().FromInstance(userData);
        auto profile = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(5, false);
        profile->AverageStars = 3.7;
        userData->profile = profile;
        using Drapo::ApplicationLayer::API::UrlPathUtils;
        auto metadata = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        metadata->BaseUrl = std::string("pic://");
        metadata->LookSmallIconImageFormat = std::string("pic://look/{0}");
        metadata->LookIconImageFormat = std::string("pic://bigLook/{0}");
        UrlPathUtils::SetLooksMetadata(metadata);
        for (int id = 1; id <= LookCount; ++id)
            world.pictures->Store(UrlPathUtils::SmallIconLookUrl(LookUid(id)),
                                  {static_cast<std::uint8_t>(id * 53), 110, 160, 255}, 60, 90);
        auto& texts = services.localization->sheet["En"];
        texts["Common/In"] = "In ";
        texts["Common/Looks"] = "Looks";
        texts["UI/CompletedLooksScore1"] = "Your score";
        texts["UI/CompletedLooksScore2"] = "out of 5";
        texts["UI/SeasonBonusesTitle"] = "Season bonuses";
    }
    ~LooksWorld() { world.services->dialogues->ClearAll(); }
    LooksWorld(const LooksWorld&) = delete;
    LooksWorld& operator=(const LooksWorld&) = delete;

    // Looks from the newest: every `votingEvery`-th still in voting (its challenge ends in hours),
    // the others viewed with their stars and every reward claimed.
    std::shared_ptr<const CompletedList> Looks(int count, int votingEvery) const
    {
        auto list = std::make_shared<CompletedList>();
        for (int id = 1; id <= count; ++id)
        {
            const bool voting = id % votingEvery == 0;
            ChallengeModel challenge;
            challenge.Id = id;
            challenge.Name = "Look " + std::to_string(id);
            challenge.CompletionDate = world.services->Now() +
                                       (voting ? Platform::TimeSpan::FromHours(2 + id % 20) : Platform::TimeSpan::FromDays(-id));
            challenge.VotingDate = challenge.CompletionDate - Platform::TimeSpan::FromDays(1);
            challenge.StartDate = challenge.VotingDate - Platform::TimeSpan::FromDays(2);
            UserChallengeResultModel result;
            result.ChallengeId = id;
            result.LookUid = LookUid(id);
            result.ResultsCalculated = !voting;
            result.IsViewed = !voting;
            result.Stars = 1.0 + 0.02 * id;
            UserRewardModel reward;
            reward.Claimed = !voting;
            result.UserRewardModels = std::vector<UserRewardModel>{reward};
            std::optional<Drapo::Shared::Models::Rewards::Responses::SeasonNameModel> season;
            if (id % 2 == 0)
            {
                season.emplace();
                season->Name = std::string("Spring");
            }
            list->push_back(std::make_shared<UserChallengeResponse>(challenge, result, season));
        }
        return list;
    }

    // Opens the full list and lets it slide in; null when it did not show its rows.
    CompletedLookCards* Open()
    {
        auto shown = world.services->dialogues->Show<CompletedLooksDialog>();
        for (int i = 0; i < 60; ++i)
            world.Step();
        auto* dialog = world.services->dialogues->Loaded<CompletedLooksDialog>();
        if (!shown.IsCompleted() || dialog == nullptr)
            return nullptr;
        auto* cards = dialog->GetGameObject().GetComponent<CompletedLookCards>();
        if (cards == nullptr || cards->listView->GetRowItem(0) == nullptr)
            return nullptr;
        return cards;
    }

    World world;
    std::shared_ptr<Support::Fakes::FakeUserData> userData = std::make_shared<Support::Fakes::FakeUserData>();
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CompletedLooksFlung(benchmark::State& state)
{
    constexpr float RowsPerFrame = 2.0f;
    constexpr int StillFrames = 20;
    LooksWorld looks(state.range(0) != 0);
    looks.world.services->cards->completed.OnNext(looks.Looks(LookCount, 3));
    looks.world.Step();
    CompletedLookCards* cards = looks.Open();
    if (cards == nullptr)
        return state.SkipWithError("the full list shows no rows");
    auto& list = *cards->listView;
    std::int64_t rebinds = 0;
    Platform::Rx::Disposable counting =
        list.ItemCallback().AddListener([&rebinds](Drapo::Challenges::Cards::CompleteLookCardView&, int) { ++rebinds; });
    // The normalized distance of a row: the hidden content over the rows it holds.
    const float step = list.GetRowScrollPosition(0, 0.0f) - list.GetRowScrollPosition(1, 0.0f);
    const int framesEachWay = static_cast<int>(1.0f / (step * RowsPerFrame)) + 1;
    double flingSeconds = 0.0;
    double stillSeconds = 0.0;
    std::int64_t flingFrames = 0;
    std::int64_t stillFrames = 0;
    std::int64_t flingRebinds = 0;
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        // The still list at the top, timed apart.
        for (int i = 0; i < StillFrames; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            looks.world.Step();
            stillSeconds += Seconds(start);
        }
        stillFrames += StillFrames;
        const std::int64_t rebindsBefore = rebinds;
        const std::size_t allocationsBefore = AllocationCount();
        for (int way = 0; way < 2; ++way)
            for (int i = 1; i <= framesEachWay; ++i)
            {
                const float travelled = std::min(1.0f, step * RowsPerFrame * static_cast<float>(i));
                const auto start = std::chrono::steady_clock::now();
                list.SetVerticalNormalizedPosition(way == 0 ? 1.0f - travelled : travelled);
                looks.world.Step();
                flingSeconds += Seconds(start);
            }
        flingFrames += 2 * framesEachWay;
        flingRebinds += rebinds - rebindsBefore;
        allocations += AllocationCount() - allocationsBefore;
    }
    counting.Dispose();
    if (cards->CurrentPresenter() == nullptr || looks.world.services->cards->calls.Count("FetchMoreCompletedLooks") > 0)
        state.SkipWithError("the list asked for a page: the fling went past its end");
    const double frames = static_cast<double>(std::max<std::int64_t>(flingFrames, 1));
    const double perFrame = static_cast<double>(flingRebinds) / frames;
    const double flingFrame = flingSeconds / frames;
    const double stillFrame = stillSeconds / static_cast<double>(std::max<std::int64_t>(stillFrames, 1));
    state.counters["fling_ms/frame"] = flingFrame * 1e3;
    state.counters["still_ms/frame"] = stillFrame * 1e3;
    state.counters["rebinds/frame"] = perFrame;
    state.counters["us/rebind"] = perFrame > 0.0 ? (flingFrame - stillFrame) / perFrame * 1e6 : 0.0;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["rows_made"] = static_cast<double>(list.ChildCount());
}
BENCHMARK(BM_CompletedLooksFlung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_CompletedLookCountdowns(benchmark::State& state)
{
    const bool withList = state.range(0) != 0;
    LooksWorld looks(false);
    // Every look in voting.
    looks.world.services->cards->completed.OnNext(looks.Looks(withList ? LookCount : 4, 1));
    looks.world.Step();
    if (withList && looks.Open() == nullptr)
        return state.SkipWithError("the full list shows no rows");
    for (int i = 0; i < 120; ++i)
        looks.world.Step();
    const int framesPerSecond = 1000 / FrameMs;
    const std::size_t before = AllocationCount();
    for (auto _ : state)
        for (int i = 0; i < framesPerSecond; ++i)
            looks.world.Step();
    const double seconds = static_cast<double>(state.iterations());
    state.counters["allocs/second"] = static_cast<double>(AllocationCount() - before) / seconds;
    state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) / (seconds * framesPerSecond);
    state.counters["frames/second"] = framesPerSecond;
}
BENCHMARK(BM_CompletedLookCountdowns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
