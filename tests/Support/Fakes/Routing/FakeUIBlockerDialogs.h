#pragma once

#include "Api/Loading/IUIBlockerDialogs.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The input blocker: every show and hide logged ("ShowUIBlocker()"), each done at once; `shown`
// tells whether it stands now.
class FakeUIBlockerDialogs : public Drapo::ApplicationLayer::Loading::IUIBlockerDialogs
{
public:
    Platform::Task<> ShowUIBlocker() override
    {
        shown = true;
        calls.Record("ShowUIBlocker");
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> HideUIBlocker() override
    {
        shown = false;
        calls.Record("HideUIBlocker");
        return Platform::Task<>::CompletedTask();
    }

    bool shown = false;
    CallLog calls;
};

} // namespace Support::Fakes
