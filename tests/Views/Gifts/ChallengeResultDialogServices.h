#pragma once

// What the challenge result dialogs take from the container: each showing's claim presenter
// built over the shared claim services, the server's claim, the results service with the open
// result, the user, the tutorial, the adverts, the loader and the tutorial's events; the marker's
// template in the pools; the dialog system made from given templates; and results of rewards at
// their thresholds. Free of the test framework, so that benchmarks use it too.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Platform/DI/DiContainer.h"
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
#include "Support/RewardViewServices.h"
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

class ChallengeResultDialogServices
{
public:
    // Binds the services into `into` (which already holds the reward views' services of `views`),
    // with a dress (11) in the catalogue and a claim that sets the coins to 150.
    ChallengeResultDialogServices(Platform::DI::DiContainer& into, RewardViewServices& views)
    {
        views.AddClothes(11, "Silk dress", 4, "Maison Rose", 120);
        views.pools->Bind(ResultDialogs::ChallengeResultDialogTemplates::Marker());
        namespace App = Drapo::ApplicationLayer;
        into.Bind<Framework::Core::Commands::CommandExecutor>().FromInstance(claim.executor);
        into.Bind<Drapo::Shared::IServerRewards>().FromInstance(server);
        into.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(gameEvents);
        into.Bind<Drapo::Api::Rewards::IChallengeResultsService>().FromInstance(results);
        into.Bind<App::UserServices::IUserData>().FromInstance(userData);
        into.Bind<App::Tutorial::ITutorialService>().FromInstance(claim.tutorial);
        into.Bind<App::Advertising::IAdvertisingProvider>().FromInstance(ads);
        into.Bind<App::API::IInitializationApiService>().FromInstance(initialization);
        into.Bind<App::Scenes::IDialogServiceProvider>().FromInstance(loader);
        into.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        userData->profile = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(5, false);
        server->events = Coins(150);
    }
    ~ChallengeResultDialogServices()
    {
        if (dialogues)
            dialogues->ClearAll();
    }
    ChallengeResultDialogServices(const ChallengeResultDialogServices&) = delete;
    ChallengeResultDialogServices& operator=(const ChallengeResultDialogServices&) = delete;

    // The dialog system with these templates over `from`, its gifts made from `gift`; the engine
    // must run.
    void MakeDialogs(Platform::DI::DiContainer& from, RewardViewServices& views,
                     std::vector<Framework::Dialogs::DialogPrefab> prefabs,
                     Platform::Engine::TypedTemplate<ResultDialogs::ChallengeGiftView> gift =
                         ResultDialogs::ChallengeResultDialogTemplates::ChallengeGift())
    {
        views.pools->Bind(std::move(gift));
        auto map = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        map->prefabs = std::move(prefabs);
        dialogues = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            from, map, Framework::Dialogs::DialogCanvasTemplate::Create(), Platform::DefaultLoggerShared());
    }
    // The dialog of that type, or null when the system does not hand it out at once.
    template <typename TDialog> TDialog* FindDialog()
    {
        auto got = dialogues->Get<TDialog>();
        return got.IsCompletedSuccessfully() ? got.Result().Get() : nullptr;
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
