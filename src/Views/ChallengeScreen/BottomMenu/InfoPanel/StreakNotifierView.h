/*
 * Declares the streak notifier as both a panel notifier and the view its presenter drives. The
 * public fields are the setup and Construct receives the services; both come before Initialize,
 * which builds the presenter and attaches the scroll listener. From then on the presenter calls in
 * through the interface overrides, while scrolls and taps come from the player.
 */
#pragma once

#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/Rewards/IStreaksService.h"
#include "Api/Rewards/StreakWarningCommand.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/StreaksNotifierPresenter.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/BaseNotifierView.h"
#include "Views/ChallengeScreen/Streaks/StreakTimer.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

// A streak about to break, with the countdown to the break. The player's first scroll of
// `scrollRect` (a move of its content) or first navigation counts as input. A tap opens the streak
// dialog, one at a time; a failing dialog is logged and later taps work again.
class StreakNotifierView : public BaseNotifierView, public Presenters::ChallengeScreen::BottomMenu::InfoPanel::IStreaksNotifierView
{
public:
    static constexpr const char* ClickFailureText = "Streak notifier click failed";

    // In minutes; NotificationDelay turns it into a time span, so 60 gives one hour.
    int showDelayInMinutes = 60;
    // Read by Initialize to attach the listener; when empty at that point, scrolling does not
    // count as input.
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;
    // May be empty: RunTimer then completes at once and a new format is ignored.
    Platform::Engine::Ref<Streaks::StreakTimer> streakTimer;

    ~StreakNotifierView() override;

    void Construct(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                   std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Api::Rewards::StreakWarningCommand> warning,
                   std::shared_ptr<Api::Rewards::IStreaksService> streaks,
                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs,
                   std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlags);
    using InjectMethod = Platform::DI::Method<&StreakNotifierView::Construct, BaseNotifierView>;

    void Initialize() override;
    void ClickAction() override;

    // Goes from false to true once; nothing in this class sets it back.
    bool InputDetected() const override { return _inputDetected; }
    Platform::TimeSpan NotificationDelay() const override { return Platform::TimeSpan::FromMinutes(showDelayInMinutes); }
    void DetectInput() override;
    Platform::Task<> RunTimer(Platform::TimeSpan timeLeft, Platform::CancellationToken cancellation) override;
    void UpdateTimerFormatLocalization(const std::string& format) override;
    // Forwards the presenter's call to the base by its qualified name, as the two interfaces meet
    // in this class.
    void ActivateNotification() override { BaseNotifierView::ActivateNotification(); }
    void ShowBroken() override;
    void DeactivateNotification() override { BaseNotifierView::DeactivateNotification(); }

protected:
    void OnDestroy() override;

private:
    // Takes a Ref because the dialog can outlast the view; the flag is cleared only if the view
    // still exists.
    static Platform::Task<> RunClick(Platform::Engine::Ref<StreakNotifierView> self);

    // Null until Initialize builds it, which also serves as the mark that initialization was done.
    std::shared_ptr<Presenters::ChallengeScreen::BottomMenu::InfoPanel::StreaksNotifierPresenter> _streaksNotifierPresenter;
    bool _inputDetected = false;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Api::Rewards::StreakWarningCommand> _warning;
    std::shared_ptr<Api::Rewards::IStreaksService> _streaks;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialogs;
    std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> _featureFlags;
    // True from an accepted tap until the dialog command has ended, with or without a failure.
    bool _busy = false;
    // Owns the subscription whose callback captures `this`; released at the first input or when
    // the view ends.
    Platform::Rx::Disposable _scrollListener;
    // Position of the scroll content when Initialize ran; it is not updated afterwards.
    Platform::Engine::Vector2 _contentStart;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
