#pragma once

#include "Api/Advertising/IAdvertisingProvider.h"
#include "Api/Analytics/IGameEventsService.h"
#include "Api/Initialization/IInitializationApiService.h"
#include "Api/Rewards/IChallengeResultsService.h"
#include "Api/Scenes/IDialogServiceProvider.h"
#include "Api/Server/IServerRewards.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IUserData.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/ChallengeResult/IChallengeGiftDialog.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::ChallengeResult
{

// The presenter of one showing of a challenge's gift dialog. Its start claims the open result's
// unclaimed rewards in the background (and, in the tutorial, sends its last step after the
// claim). Collect waits for that claim (behind the full-screen loader while it runs; in the
// tutorial also for the background loading), then applies the reply once, marks the result
// viewed, plays the collection and hides the dialog; the collection event follows (not at level
// 2). A failed claim applies, marks and plays nothing: the dialog only hides, and the result
// stays claimable; so does a failed collection, after its error line. Failures are logged as errors ("Challenge gift claiming process start
// failed", "Challenge gift claiming flow failed"). Main thread only.
class ChallengeGiftDialogPresenter final
    : public ::Framework::Core::Presenters::BasePresenter<Views::ChallengeResult::IChallengeGiftDialog>
{
public:
    using DialogView = Views::ChallengeResult::IChallengeGiftDialog;
    using Response = Api::Rewards::IChallengeResultsService::Response;
    using Inject = Platform::DI::Constructor<
        DialogView*, std::shared_ptr<::Framework::Core::Commands::CommandExecutor>, std::shared_ptr<Shared::IServerRewards>,
        std::shared_ptr<Api::Analytics::IGameEventsService>, std::shared_ptr<Api::Rewards::IChallengeResultsService>,
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<ApplicationLayer::UserServices::IUserData>,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>,
        std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider>,
        std::shared_ptr<ApplicationLayer::API::IInitializationApiService>,
        std::shared_ptr<ApplicationLayer::Scenes::IDialogServiceProvider>>;

    ChallengeGiftDialogPresenter(DialogView* view, std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                                 std::shared_ptr<Shared::IServerRewards> serverRewards,
                                 std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                                 std::shared_ptr<Api::Rewards::IChallengeResultsService> resultsService,
                                 std::shared_ptr<Platform::ILogger> logger,
                                 std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                                 std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                                 std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider> advertisingProvider,
                                 std::shared_ptr<ApplicationLayer::API::IInitializationApiService> initializationApi,
                                 std::shared_ptr<ApplicationLayer::Scenes::IDialogServiceProvider> dialogServiceProvider);

    void OnStart() override;
    void OnDestroy() override {}

    // Whether a rewarded video can be offered now (the last-place dialog's opening).
    bool IaAdsAvailable() const;

private:
    struct Claim
    {
        std::shared_ptr<const Shared::Models::Events::DrapoEvents> events;
        std::shared_ptr<Response> results;
        std::vector<Shared::Models::Rewards::Responses::RewardModel> rewards;
    };

    Platform::Task<> StartClaimingProcessAsync();
    void OnClaimClicked();
    Platform::Task<> RunClaimingFlowAsync();
    Platform::Task<> WaitForActualGameData();
    // The steps after the collection, which end the presenter: they hold what they need.
    static Platform::Task<> HideAndTrack(DialogView* view, std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                                         std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                                         std::optional<Claim> claim);

    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Shared::IServerRewards> _serverRewards;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::shared_ptr<Api::Rewards::IChallengeResultsService> _resultsService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<ApplicationLayer::UserServices::IUserData> _userData;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider> _advertisingProvider;
    std::shared_ptr<ApplicationLayer::API::IInitializationApiService> _initializationApi;
    std::shared_ptr<ApplicationLayer::Scenes::IDialogServiceProvider> _dialogServiceProvider;

    // The claim of the current showing: done with the claim's outcome (true when it succeeded).
    std::optional<Platform::TaskCompletionSource<bool>> _claimDone;
    std::optional<Claim> _claim;
    bool _applied = false;
    bool _collecting = false;
};

} // namespace Drapo::PresentationLayer::ChallengeResult
