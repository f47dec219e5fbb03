#pragma once

#include "Api/DressUp/ViewType.h"

namespace Drapo::Api::Analytics
{

// Turns the dress-up screen's view changes during the tutorial into the hair and shoes screen
// events; each of the two screen-open events is requested at most once per run. Main thread
// only.
class ITutorialProgressEventTracker
{
public:
    virtual ~ITutorialProgressEventTracker() = default;

    // Called whenever the dress-up view state changes.
    virtual void TutorialDressUpViewChanged(ApplicationLayer::UserServices::ViewType viewType) = 0;
};

} // namespace Drapo::Api::Analytics
