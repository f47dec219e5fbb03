#pragma once

#include "Api/Routing/IScreenDialogs.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The blocker and the waiting loader: every show and hide logged ("ShowWaitingLoader()"), each
// done at once; `loaderShown` tells whether the loader stands now.
class FakeScreenDialogs : public Drapo::ApplicationLayer::Routing::IScreenDialogs
{
public:
    Platform::Task<> ShowBlocker() override { return Note("ShowBlocker"); }
    Platform::Task<> HideBlocker() override { return Note("HideBlocker"); }
    Platform::Task<> ShowWaitingLoader() override
    {
        loaderShown = true;
        return Note("ShowWaitingLoader");
    }
    Platform::Task<> HideWaitingLoader() override
    {
        loaderShown = false;
        return Note("HideWaitingLoader");
    }

    bool loaderShown = false;
    CallLog calls;

private:
    Platform::Task<> Note(const char* name)
    {
        calls.Record(name);
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Support::Fakes
