#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/Timers/TimeoutView.h"
#include "Platform/Engine/Ref.h"
#include "Presenters/ChallengeScreen/Timers/ChallengeNotificationTimerPresenter.h"
#include "Presenters/ChallengeScreen/Timers/IChallengeNotificationTimerView.h"

namespace Drapo::Challenges::Timers
{

// The countdown to the end of the selected challenge's submissions: a timeout label that shows
// the time left in its last warning minutes. Once started (and only with a label set) it arms
// the selected challenge; each later enabling arms again, which changes nothing for the challenge
// already armed. Main thread only.
class ChallengeNotificationTimerView
    : public ::Framework::Core::Views::BaseViewWithPresenter<ChallengeNotificationTimerPresenter,
                                                             IChallengeNotificationTimerView>,
      public IChallengeNotificationTimerView
{
public:
    Platform::Engine::Ref<::Framework::Timers::TimeoutView> timer;

    void SetupTimer(Platform::DateTime startTime, Platform::DateTime endTime) override;

    // The presenter once the view has started; null before.
    const std::shared_ptr<ChallengeNotificationTimerPresenter>& CurrentPresenter() const { return Presenter; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool _started = false;
};

} // namespace Drapo::Challenges::Timers
