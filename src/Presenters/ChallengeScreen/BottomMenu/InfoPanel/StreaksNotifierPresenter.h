#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/Navigation/IBottomMenuService.h"
#include "Api/Navigation/INavigationService.h"
#include "Api/Rewards/IStreaksService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/NotifierViews.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
{

// Warns of a streak about to break: shown with its countdown and the menu's `Streak` badge.
// Until the player scrolls or navigates it shows at once; afterwards it hides until the view's
// notification delay before the break (a wait in frame time). At zero it goes off and the
// broken-streak warning runs.
//
// One schedule runs at a time: each reschedule (a streak update, the first input, the start)
// cancels the running one through its cancellation source, which logs the cancellation and ends
// quietly. The presenter's end cancels it too. Main thread only.
class StreaksNotifierPresenter final : public ::Framework::Core::Presenters::BasePresenter<IStreaksNotifierView>
{
public:
    static constexpr const char* LogTag = "StreaksNotifierPresenter";
    static constexpr const char* FormatKey = "UI/BottomMenu_StreakNotifierFormat";

    using Inject = Platform::DI::Constructor<IStreaksNotifierView*, std::shared_ptr<Api::Rewards::IStreaksService>,
                                             std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService>,
                                             std::shared_ptr<Api::Localization::ILocalization>,
                                             std::shared_ptr<Api::Navigation::INavigationService>,
                                             std::shared_ptr<Platform::ILogger>>;

    StreaksNotifierPresenter(IStreaksNotifierView* view, std::shared_ptr<Api::Rewards::IStreaksService> streaksService,
                             std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService> bottomMenuService,
                             std::shared_ptr<Api::Localization::ILocalization> localization,
                             std::shared_ptr<Api::Navigation::INavigationService> navigation,
                             std::shared_ptr<Platform::ILogger> logger);

    void OnStart() override;
    void OnDestroy() override;

    // Cancels the running schedule and starts a new one.
    void RescheduleNotifier();

private:
    Platform::Task<> Schedule(Platform::CancellationToken cancellation);
    void Activate();
    void Disable();
    void UpdateFormat();

    std::shared_ptr<Api::Rewards::IStreaksService> _streaksService;
    std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService> _bottomMenuService;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<Api::Navigation::INavigationService> _navigation;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::CancellationTokenSource _cancellation;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
