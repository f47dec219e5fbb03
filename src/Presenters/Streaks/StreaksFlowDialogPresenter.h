#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Navigation/INavigationService.h"
#include "Api/Rewards/IRepairStreakService.h"
#include "Api/Rewards/IStreaksService.h"
#include "Api/Server/IServerRewards.h"
#include "Api/Sync/ISyncService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Presenters/Streaks/IStreaksFlowDialogView.h"

#include <memory>
#include <optional>

namespace Drapo::PresentationLayer::Presenters::Streaks
{

// The streak dialog's logic: for each model the view is shown with, it picks the flow that fits
// the player's streak, has the view play it and closes the dialog at its end; it counts down to
// the streak's break and closes the dialog when the time is up; it claims the streak reward when
// the view reaches the collect step. A change of the streak while the dialog shows plays the
// last model again (the playing flow cancelled, the countdown restarted). With streak repair
// switched on the newer rule chooses (the level label and the coming rewards shown, the broken
// flow reported, no broken flow right after a submission). A player without a current streak
// counts as level 0 and sees the broken flow.
//
// One presenter serves every showing of its dialog: the dialog starts it (`OnStart`) at each
// show and stops it (`OnDestroy`) at each hide, and ends it when it goes. Main thread only.
class StreaksFlowDialogPresenter final : public ::Framework::Core::Presenters::BasePresenter<IStreaksFlowDialogView>
{
public:
    static constexpr const char* LogTag = "StreaksFlowDialogPresenter";
    static constexpr const char* ChallengesLabelKey = "DialogPopups/Streaks_Challenges";

    using Inject = Platform::DI::Constructor<
        IStreaksFlowDialogView*, std::shared_ptr<Api::Rewards::IStreaksService>,
        std::shared_ptr<Api::Localization::ILocalization>, std::shared_ptr<Api::Navigation::INavigationService>,
        std::shared_ptr<ApplicationLayer::Sync::ISyncService>, std::shared_ptr<Shared::IServerRewards>,
        std::shared_ptr<Api::Analytics::IGameEventsService>, std::shared_ptr<Api::Rewards::IRepairStreakService>,
        std::shared_ptr<Api::FeatureFlag::IFeatureFlagService>, std::shared_ptr<Platform::ILogger>>;

    StreaksFlowDialogPresenter(IStreaksFlowDialogView* view, std::shared_ptr<Api::Rewards::IStreaksService> streaks,
                               std::shared_ptr<Api::Localization::ILocalization> localization,
                               std::shared_ptr<Api::Navigation::INavigationService> navigation,
                               std::shared_ptr<ApplicationLayer::Sync::ISyncService> sync,
                               std::shared_ptr<Shared::IServerRewards> serverRewards,
                               std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                               std::shared_ptr<Api::Rewards::IRepairStreakService> repair,
                               std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlags,
                               std::shared_ptr<Platform::ILogger> logger);
    ~StreaksFlowDialogPresenter() override;

    void OnStart() override;
    // The stop of one showing: the menu back at home, the flow and the countdown cancelled.
    void OnDestroy() override;

    // Starts a run of the model's flow (not awaited: its failures go to the handler of
    // unobserved failures).
    void RunDialog(Api::Rewards::StreaksDialogModel model);
    void RerunDialog();
    // Claims the offered streak reward and applies what it gave; at once without one. A failed
    // claim ends the task with its failure (nothing applied, nothing reported).
    Platform::Task<> CollectReward();
    Platform::Task<> UpdateLocalization();

    bool IsReward() const { return _cachedModel && _cachedModel->RewardId.has_value(); }

private:
    Platform::Task<> RunFlow(Api::Rewards::StreaksDialogModel model);
    Platform::Task<> Select(Api::Rewards::StreaksDialogModel model, bool newer, Platform::CancellationToken token);
    void StartCountdown();
    Platform::Task<> Countdown(Platform::TimeSpan left, Platform::CancellationToken token);
    void UpdateCurrentReward(bool claim);
    int CurrentLevel() const;
    static void Replace(Platform::CancellationTokenSource& source);

    std::shared_ptr<Api::Rewards::IStreaksService> _streaks;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<Api::Navigation::INavigationService> _navigation;
    std::shared_ptr<ApplicationLayer::Sync::ISyncService> _sync;
    std::shared_ptr<Shared::IServerRewards> _serverRewards;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::shared_ptr<Api::Rewards::IRepairStreakService> _repair;
    std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> _featureFlags;
    std::shared_ptr<Platform::ILogger> _logger;

    std::optional<Api::Rewards::StreaksDialogModel> _cachedModel;
    Platform::CancellationTokenSource _dialogSource;
    Platform::CancellationTokenSource _timerSource;
    bool _isFirst = false;
    int _cachedLevel = 0;
    bool _started = false;
    Platform::Disposable _modelSubscription;
    Platform::Disposable _languageSubscription;
    Platform::Disposable _streaksSubscription;
};

} // namespace Drapo::PresentationLayer::Presenters::Streaks
