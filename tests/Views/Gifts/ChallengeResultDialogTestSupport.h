#pragma once

// The challenge result dialogs' tests: the dialogs made by the dialog system from their templates,
// each showing's claim presenter built from the container over the shared claim fixture, a result
// of three rewards (coins at 3 stars, diamonds at 1, a dress at 4) and the gift dialogs' pools.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Presenters/ChallengeResult/ClaimServices.h"
#include "Services/Rewards/ChallengeResultsService.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/Advertising/FakeAdvertisingProvider.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/ChallengeScreen/FakeServerChallenges.h"
#include "Support/Fakes/Initialization/FakeInitializationApi.h"
#include "Support/Fakes/Rewards/FakeServerRewards.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/Gifts/Dialogs/ChallengeResultDialogTemplates.h"

#include <memory>
#include <utility>
#include <vector>

namespace ViewTests
{

namespace ResultDialogs = Drapo::PresentationLayer::Views::Gifts::Dialogs;
using Drapo::ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel;
using Drapo::Shared::Models::Events::DrapoEvents;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeRewardModel;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;

class ChallengeResultDialogTest : public RewardViewTest
{
protected:
    ChallengeResultDialogTest()
    {
        rewards.AddClothes(11, "Silk dress", 4, "Maison Rose", 120);
        rewards.pools->Bind(ResultDialogs::ChallengeResultDialogTemplates::Marker());
        namespace App = Drapo::ApplicationLayer;
        container.Bind<Framework::Core::Commands::CommandExecutor>().FromInstance(claim.executor);
        container.Bind<Drapo::Shared::IServerRewards>().FromInstance(server);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(gameEvents);
        container.Bind<Drapo::Api::Rewards::IChallengeResultsService>().FromInstance(results);
        container.Bind<App::UserServices::IUserData>().FromInstance(userData);
        container.Bind<App::Tutorial::ITutorialService>().FromInstance(claim.tutorial);
        container.Bind<App::Advertising::IAdvertisingProvider>().FromInstance(ads);
        container.Bind<App::API::IInitializationApiService>().FromInstance(initialization);
        container.Bind<App::Scenes::IDialogServiceProvider>().FromInstance(loader);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        userData->profile = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(5, false);
        server->events = Coins(150);
    }
    ~ChallengeResultDialogTest() override
    {
        if (dialogues)
            dialogues->ClearAll();
    }

    // A gift whose slide-in fails.
    class ThrowingGiftView final : public ResultDialogs::ChallengeGiftView
    {
    public:
        Platform::Task<> Animate(int) override
        {
            return Platform::Task<>::FromException(std::make_exception_ptr(Platform::InvalidOperationException("no slide")));
        }
    };

    // The dialog system with these templates; with `throwingGifts` every gift fails its slide-in.
    void StartDialogs(std::vector<Framework::Dialogs::DialogPrefab> prefabs, bool throwingGifts = false)
    {
        if (throwingGifts)
            rewards.pools->Bind(Platform::Engine::TypedTemplate<ResultDialogs::ChallengeGiftView>(
                Platform::Engine::Template::WithTransform<Platform::Engine::RectTransform>(
                    "ThrowingGiftView",
                    [](Platform::Engine::GameObject& root)
                    {
                        auto& view = root.AddComponent<ThrowingGiftView>();
                        Drapo::PresentationLayer::Views::Gifts::GiftTemplates::Compose(
                            view, static_cast<Platform::Engine::RectTransform&>(root.GetTransform()),
                            Drapo::PresentationLayer::Views::Gifts::GiftTemplates::GiftCardSize);
                    })));
        else
            rewards.pools->Bind(ResultDialogs::ChallengeResultDialogTemplates::ChallengeGift());
        auto map = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        map->prefabs = std::move(prefabs);
        dialogues = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            container, map, Framework::Dialogs::DialogCanvasTemplate::Create(), Platform::DefaultLoggerShared());
        loop.Step();
    }
    template <typename TDialog> TDialog& Dialog()
    {
        auto got = dialogues->Get<TDialog>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result().Get();
    }

    static DrapoEvents Coins(int to)
    {
        DrapoEvents events;
        events.BalanceUpdates = std::vector<Drapo::Shared::Models::Events::BalanceUpdateEvent>{
            {0, to, Drapo::Shared::Models::Balance::Currency::Coin}};
        return events;
    }

    using Gifts = std::vector<std::pair<RewardModel, double>>;
    // Coins at 3 stars, diamonds at 1 and the dress at 4.
    static Gifts ThreeGifts() { return {{ViewTests::Coins(50), 3}, {Diamonds(5), 1}, {Clothes(11), 4}}; }

    // A result at `place` with `stars` among `others` other looks, whose rewards (each at its
    // threshold) are unclaimed; it is the open result.
    ChallengeRewardDialogModel Result(int place, double stars, int others = 9, const Gifts& gifts = ThreeGifts())
    {
        ChallengeModel challenge;
        challenge.Id = 31;
        std::vector<ChallengeRewardModel> granted;
        UserChallengeResultModel result;
        result.Place = place;
        result.Stars = stars;
        std::vector<UserRewardModel> owned;
        int id = 1;
        for (const auto& [reward, threshold] : gifts)
        {
            RewardModel withId = reward;
            withId.Id = id;
            ChallengeRewardModel model;
            model.Reward = withId;
            model.StarsThreshold = threshold;
            granted.push_back(model);
            UserRewardModel mine;
            mine.Id = 100 + id;
            mine.Reward = withId;
            owned.push_back(mine);
            ++id;
        }
        challenge.Rewards = granted;
        result.UserRewardModels = owned;
        std::vector<Drapo::Shared::Models::Rewards::Responses::RelatedUserChallengeResult> group(others);
        result.RelatedUserChallengeResults = group;
        response = std::make_shared<UserChallengeResponse>(challenge, result, std::nullopt);
        results->SetSelectedResults(response);
        return ChallengeRewardDialogModel(*response);
    }

    ChallengeResultTests::ClaimServices claim;
    std::shared_ptr<Support::Fakes::FakeServerRewards> server = std::make_shared<Support::Fakes::FakeServerRewards>();
    std::shared_ptr<Support::Fakes::FakeServerChallenges> challenges = std::make_shared<Support::Fakes::FakeServerChallenges>();
    std::shared_ptr<Drapo::ApplicationLayer::Reward::ChallengeResultsService> results =
        std::make_shared<Drapo::ApplicationLayer::Reward::ChallengeResultsService>(
            challenges, std::make_shared<Support::Fakes::FakeStarPassService>());
    std::shared_ptr<Support::Fakes::FakeGameEvents> gameEvents = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<Support::Fakes::FakeUserData> userData = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeAdvertisingProvider> ads = std::make_shared<Support::Fakes::FakeAdvertisingProvider>();
    std::shared_ptr<Support::Fakes::FakeInitializationApi> initialization =
        std::make_shared<Support::Fakes::FakeInitializationApi>();
    std::shared_ptr<Support::Fakes::FakeDialogServiceProvider> loader =
        std::make_shared<Support::Fakes::FakeDialogServiceProvider>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<UserChallengeResponse> response;
    std::shared_ptr<Framework::Dialogs::SettingsDialoguesSystem> dialogues;
};

} // namespace ViewTests
