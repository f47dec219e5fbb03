/*
 * Ties the timeout label to the presenter: starting the view shows the label and initializes the
 * presenter, a later enabling initializes it again, and the times given to SetupTimer reach the
 * label as a new timeout model.
 */
#include "Views/ChallengeScreen/Timers/ChallengeNotificationTimerView.h"

#include "Framework/Timers/TimeoutModel.h"
#include "Platform/Engine/GameObject.h"

namespace Drapo::Challenges::Timers
{

void ChallengeNotificationTimerView::Start()
{
    BaseViewWithPresenter::Start();
    _started = true;
    auto* label = timer.Get();
    if (label == nullptr)
        return;
    label->GetGameObject().SetActive(true);
    Presenter->Initialize();
}

void ChallengeNotificationTimerView::OnEnable()
{
    // An enabling before Start is skipped, since Start does the first initialization itself.
    if (_started && Presenter && timer)
        Presenter->Initialize();
}

void ChallengeNotificationTimerView::SetupTimer(Platform::DateTime startTime, Platform::DateTime endTime)
{
    if (auto* label = timer.Get())
        label->SetTimeoutModel(::Framework::Timers::TimeoutModel(startTime, endTime, nullptr));
}

} // namespace Drapo::Challenges::Timers
