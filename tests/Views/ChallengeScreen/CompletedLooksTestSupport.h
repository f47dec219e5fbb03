/*
 * Builds completed-look records and feeds them to a home screen that runs on fakes. A test
 * describes a look in a LookSpec, LookOf turns it into the shared record the server would send,
 * and ShowCompleted emits a list of such records through the fake cards service. The look's id
 * ties it all together: it gives the challenge id and the look's Guid, and through them the
 * pictures stored by the fixture. The texts, pictures and dialog prefabs are set in the
 * constructor, so tests call LoadScreen first, then ShowCompleted, and only then look up cards.
 */
#pragma once

// The completed looks on the home screen: records built relative to the server clock, the short
// list and its cards found by name, the enlarged look's dialog in the dialog map.

#include "HomeScreenTestSupport.h"
#include "Platform/Engine/RichText.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Support/Fakes/Sharing/FakeSharingService.h"
#include "Views/ChallengeResult/EnlargedLookTemplates.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksListView.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HomeScreenTests
{

using Drapo::Challenges::Cards::CompletedLooksListView;
using Drapo::Challenges::Cards::CompleteLookCardView;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;
using LookPtr = std::shared_ptr<UserChallengeResponse>;
using CompletedList = Support::Fakes::FakeChallengeCardsService::CompletedList;

// The same n gives the same id, so a picture stored for a number is found by the look with that
// id. Only the low byte of n is kept: 256 would collide with 0.
inline Platform::Guid LookUid(int n)
{
    std::array<uint8_t, 16> bytes{};
    bytes[0] = 0x5c;
    bytes[15] = static_cast<uint8_t>(n);
    return Platform::Guid(bytes);
}

// A submitted look: its challenge completes `completionIn` from now (in voting for the day before);
// `result` false sends no result at all.
struct LookSpec
{
    // Tests fill this with designated initialisers, which C++ accepts only in the order of
    // declaration. Moving a field breaks the calls that name it together with its neighbours.
    int id = 1;
    std::string name = "Look";
    Platform::TimeSpan completionIn = Platform::TimeSpan::FromHours(5);
    bool result = true;
    bool calculated = false;
    bool viewed = false;
    // One reward per entry, claimed or not; none: the server sent no reward list.
    std::optional<std::vector<bool>> rewardsClaimed;
    // Goes into the result, so like the calculated and viewed flags it has no effect when `result`
    // is false.
    double stars = 0.0;
    std::optional<std::string> season;
};

// Prepares everything the completed looks read before a test loads the screen. A derived fixture
// adds its own parts in its constructor, which runs after this one.
class CompletedLooksTest : public HomeScreenTest
{
protected:
    CompletedLooksTest()
    {
        using Drapo::ApplicationLayer::API::UrlPathUtils;
        // The formats have to be set before the loop below, because it asks UrlPathUtils for the
        // very addresses under which the pictures are stored.
        UrlPathUtils::SetChallengeBackgroundImageFormat("pic://background/{0}");
        auto metadata = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        metadata->BaseUrl = std::string("pic://");
        metadata->LookSmallIconImageFormat = std::string("pic://look/{0}");
        metadata->LookIconImageFormat = std::string("pic://bigLook/{0}");
        UrlPathUtils::SetLooksMetadata(metadata);
        // Only looks 1 to 8 get pictures; a test that wants a failed download uses 9. Each small
        // icon has its own colour, red falling from 212 to 86 and blue rising from 110 to 250, so
        // a swapped icon shows in a capture.
        for (int n = 1; n <= 8; ++n)
        {
            pictures->Store(UrlPathUtils::SmallIconLookUrl(LookUid(n)),
                            {static_cast<unsigned char>(230 - 18 * n), 110, static_cast<unsigned char>(90 + 20 * n), 255},
                            60, 90);
            pictures->Store(UrlPathUtils::LookUrl(LookUid(n)), {214, 92, 140, 255}, 60, 90);
            pictures->Store(UrlPathUtils::GetDressUpBgPath(n), {250, 220, 180, 255}, 60, 100);
        }
        auto& texts = localization->sheet["En"];
        texts["Common/In"] = "In ";
        texts["UI/SeasonBonusesTitle"] = "Season bonuses";
        texts["Gameplay/CheckLater"] = "Check back later";
        texts["Gameplay/ChallengeScoreWiilBeAvailable"] = "Your score will be available soon";
        texts["Gameplay/LookInVoting"] = "Your look is in voting";
        container.Bind<Framework::Sharing::ISharingService>().FromInstance(sharing);
        dialogPrefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(
            Drapo::PresentationLayer::Views::ChallengeResult::EnlargedLookTemplates::NotCalculated())};
    }
    // Runs before any fixture member is destroyed, so the dialogs go while the fakes they use
    // still exist.
    ~CompletedLooksTest() override { dialogues->ClearAll(); }

    // All dates count back from the completion. With the default of 5 hours, voting began 19 hours
    // ago and the challenge started 67 hours ago; with minus one day, voting began two days ago.
    LookPtr LookOf(const LookSpec& spec) const
    {
        ChallengeModel challenge;
        challenge.Id = spec.id;
        challenge.Name = spec.name;
        challenge.CompletionDate = Now() + spec.completionIn;
        challenge.VotingDate = challenge.CompletionDate - Platform::TimeSpan::FromDays(1);
        challenge.StartDate = challenge.VotingDate - Platform::TimeSpan::FromDays(2);
        std::optional<UserChallengeResultModel> result;
        if (spec.result)
        {
            UserChallengeResultModel entry;
            entry.ChallengeId = spec.id;
            entry.LookUid = LookUid(spec.id);
            entry.ResultsCalculated = spec.calculated;
            entry.IsViewed = spec.viewed;
            entry.Stars = spec.stars;
            // An absent list and an empty one stay different: without a value the reward field
            // isn't touched, while an empty vector is sent as a list with no rewards.
            if (spec.rewardsClaimed)
            {
                std::vector<UserRewardModel> rewards;
                for (bool claimed : *spec.rewardsClaimed)
                {
                    UserRewardModel reward;
                    reward.Claimed = claimed;
                    rewards.push_back(reward);
                }
                entry.UserRewardModels = rewards;
            }
            result = entry;
        }
        std::optional<Drapo::Shared::Models::Rewards::Responses::SeasonNameModel> season;
        if (spec.season)
        {
            season.emplace();
            season->Name = spec.season;
        }
        return std::make_shared<UserChallengeResponse>(challenge, result, season);
    }
    // Wraps the looks in a new list object at each call, but the records inside stay shared with
    // the test, which can edit them afterwards.
    void ShowCompleted(std::vector<LookPtr> looks)
    {
        cards->completed.OnNext(std::make_shared<const CompletedList>(std::move(looks)));
    }

    CompletedLooksListView& ShortList() const { return Named<CompletedLooksListView>("CompletedLooksList"); }
    CompleteLookCardView& CardAt(std::size_t index) const
    {
        // The expectation names the bad index in the report, but doesn't stop the function; at()
        // then throws instead of reading past the end.
        const auto shown = ShortList().Cards();
        EXPECT_LT(index, shown.size());
        return *shown.at(index);
    }
    // The enlarged look of a look without results, once it was made.
    Drapo::PresentationLayer::Views::Common::Views::IncreasedNotCalculatedVotingLookDialog* EnlargedLook() const
    {
        return dialogues->Loaded<Drapo::PresentationLayer::Views::Common::Views::IncreasedNotCalculatedVotingLookDialog>();
    }

    std::shared_ptr<Support::Fakes::FakeSharingService> sharing = std::make_shared<Support::Fakes::FakeSharingService>();
};

} // namespace HomeScreenTests
