#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/Popups/IPopupService.h"
#include "Api/Routing/IRouter.h"
#include "Framework/Timers/IChallengeNotificationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Views/ChallengeScreen/Timers/ChallengeNotificationTimerView.h"

#include <memory>
#include <string>

namespace Drapo::Challenges::Timers
{

// The dress-up screen's countdown to the end of the challenge's submissions. When the challenge
// stops taking looks it shows the challenge-over popup (translated texts, yellow) and leaves the
// dress-up screen for the home screen, once per raised end. It passes the application's pause
// and resume to its presenter. Main thread only.
class DressUpNotificationTimerView final : public ChallengeNotificationTimerView
{
public:
    static constexpr const char* HeaderKey = "DialogPopups/ChallengeOver_ChallengeIsOver";
    static constexpr const char* DescriptionKey = "DialogPopups/ChallengeOver_ChallengeWasNotSubmitted";
    static constexpr const char* ButtonTextKey = "Common/Back";

    void Construct(std::shared_ptr<::Framework::Timers::IChallengeNotificationService> challengeNotificationService,
                   std::shared_ptr<Api::Localization::ILocalization> localization,
                   std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                   std::shared_ptr<Api::Popups::IPopupService> popupService);
    using InjectMethod =
        Platform::DI::Method<&DressUpNotificationTimerView::Construct, ::Framework::Core::Views::BaseView>;

    const std::string& Header() const { return _header; }
    const std::string& Description() const { return _description; }
    const std::string& ButtonText() const { return _buttonText; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Translate();
    void OnChallengeHasEnded();

    std::shared_ptr<::Framework::Timers::IChallengeNotificationService> _challengeNotificationService;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
    std::shared_ptr<Api::Popups::IPopupService> _popupService;
    Platform::Rx::CompositeDisposable _subscriptions;
    std::string _header;
    std::string _description;
    std::string _buttonText;
};

} // namespace Drapo::Challenges::Timers
