#pragma once

#include "Platform/Engine/UI/RectTransform.h"
#include "Views/ChallengeScreen/Timers/DressUpNotificationTimerView.h"

namespace Drapo::Challenges::Timers
{

// The dress-up screen's countdown made in code on `rect`: a bold label over the rectangle that a
// timeout view shows in the last `DeadlineWarningMinutes` minutes as "UI/ChallengeEndsIn" with
// the time left.
class DeadlineTimerTemplates
{
public:
    static constexpr const char* DeadlineTextKey = "UI/ChallengeEndsIn";
    static constexpr int DeadlineWarningMinutes = 10;

    static DressUpNotificationTimerView& AddDressUpTimer(Platform::Engine::RectTransform& rect,
                                                         Platform::Engine::Color color);
};

} // namespace Drapo::Challenges::Timers
