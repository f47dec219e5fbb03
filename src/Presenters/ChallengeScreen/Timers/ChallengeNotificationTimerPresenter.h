#pragma once

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Timers/IChallengeNotificationService.h"
#include "Platform/DI/Injection.h"
#include "Presenters/ChallengeScreen/Timers/IChallengeNotificationTimerView.h"

#include <memory>

namespace Drapo::Challenges::Timers
{

// Arms the countdown to the selected challenge's voting date on the server clock and the
// challenge-over event that comes two seconds before it. Nothing is armed while the tutorial
// runs; the same challenge object is armed once; a resume of the application arms the event
// again, computed afresh from the server clock. Main thread only.
class ChallengeNotificationTimerPresenter final
    : public ::Framework::Core::Presenters::BasePresenter<IChallengeNotificationTimerView>
{
public:
    using ChallengePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>;
    using Inject = Platform::DI::Constructor<
        IChallengeNotificationTimerView*, std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
        std::shared_ptr<::Framework::Timers::IChallengeNotificationService>,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>>;

    ChallengeNotificationTimerPresenter(
        IChallengeNotificationTimerView* view,
        std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService,
        std::shared_ptr<::Framework::Timers::IChallengeNotificationService> challengeNotificationService,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);

    void OnStart() override {}
    void OnDestroy() override {}

    // Arms the countdown and the end event for the selected challenge, unless it is armed already.
    void Initialize();
    // On a resume (`isPaused` false) the armed challenge's end event is set up again.
    void OnPause(bool isPaused);

    const ChallengePtr& PreviousChallengeModel() const { return _previousChallengeModel; }

private:
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallengeService;
    std::shared_ptr<::Framework::Timers::IChallengeNotificationService> _challengeNotificationService;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    ChallengePtr _previousChallengeModel;
};

} // namespace Drapo::Challenges::Timers
