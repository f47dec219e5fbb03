#pragma once

#include "Api/Initialization/IInitializationApiService.h"
#include "Api/Scenes/IDialogServiceProvider.h"
#include "Support/Fakes/CallLog.h"

#include <functional>

namespace Support::Fakes
{

// The start-up requests as a test sets them: the background loading done (`backgroundDone`)
// or not; its wait answers `onWaitBackground`'s task when set. Every call is logged.
class FakeInitializationApi : public Drapo::ApplicationLayer::API::IInitializationApiService
{
public:
    bool IsBackgroundLoadingCompleted() const override { return backgroundDone; }
    Platform::Task<> RequestInitializationAsync() override { return Record("RequestInitializationAsync"); }
    Platform::Task<> RequestTutorialInitializationAsync() override { return Record("RequestTutorialInitializationAsync"); }
    Platform::Task<> RequestInitializationOnBackAsync() override { return Record("RequestInitializationOnBackAsync"); }
    Platform::Task<> InitializeUserAsync() override { return Record("InitializeUserAsync"); }
    void InitializeServices() override { calls.Record("InitializeServices"); }
    Platform::Task<> WaitBackgroundLoadingAsync() override
    {
        calls.Record("WaitBackgroundLoadingAsync");
        return onWaitBackground ? onWaitBackground() : Platform::Task<>::CompletedTask();
    }

    bool backgroundDone = true;
    std::function<Platform::Task<>()> onWaitBackground;
    CallLog calls;

private:
    Platform::Task<> Record(const char* name)
    {
        calls.Record(name);
        return Platform::Task<>::CompletedTask();
    }
};

// The full-screen loader: each showing and hiding is logged ("FullScreenLoader(true)").
class FakeDialogServiceProvider : public Drapo::ApplicationLayer::Scenes::IDialogServiceProvider
{
public:
    Platform::Task<> FullScreenLoader(bool show) override
    {
        calls.Record("FullScreenLoader", show);
        return Platform::Task<>::CompletedTask();
    }

    CallLog calls;
};

} // namespace Support::Fakes
