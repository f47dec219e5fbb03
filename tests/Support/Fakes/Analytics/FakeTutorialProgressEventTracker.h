#pragma once

#include "Api/Analytics/ITutorialProgressEventTracker.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The dress-up screen's view changes during the tutorial, logged with the view type's number
// ("TutorialDressUpViewChanged(3)").
class FakeTutorialProgressEventTracker final : public Drapo::Api::Analytics::ITutorialProgressEventTracker
{
public:
    void TutorialDressUpViewChanged(Drapo::ApplicationLayer::UserServices::ViewType viewType) override
    {
        calls.Record("TutorialDressUpViewChanged", static_cast<int>(viewType));
    }

    CallLog calls;
};

} // namespace Support::Fakes
