#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::API
{

// The start-up request and the installation of its reply, driven by the boot.
//
// Default boot: RequestInitializationAsync, InitializeUserAsync, later InitializeServices.
// Tutorial boot: RequestTutorialInitializationAsync, InitializeUserAsync, InitializeServices, and
// as its last step RequestInitializationOnBackAsync started without waiting; when the tutorial
// needs the real game data it calls WaitBackgroundLoadingAsync, which installs the full reply and
// runs the player's part and the fan-out a second time. The background request and its waiter
// use the language and sync model recorded by the tutorial request before them.
//
// Each request is sent once; a failing server call fails the awaiting operation. Main thread only.
class IInitializationApiService
{
public:
    virtual ~IInitializationApiService() = default;

    // True once the background request has delivered its reply; false while one runs.
    virtual bool IsBackgroundLoadingCompleted() const = 0;
    // Sends the full start-up request and keeps its reply as the data in force.
    virtual Platform::Task<> RequestInitializationAsync() = 0;
    // Sends the tutorial request, prepares the tutorial and keeps the reply, converted to a full
    // reply, as the data in force.
    virtual Platform::Task<> RequestTutorialInitializationAsync() = 0;
    // Fetches the full reply while the tutorial runs and holds it until a waiter installs it. A
    // failure is recorded for the waiter, never thrown at the boot that started it.
    virtual Platform::Task<> RequestInitializationOnBackAsync() = 0;
    // Installs the player's part of the data in force: closet value, language, profile, the item
    // catalogue (verified only outside the tutorial) and the dress code.
    virtual Platform::Task<> InitializeUserAsync() = 0;
    // Hands the data in force to the listening services in their fixed order, then to the flash
    // sales and the wallet. A listener that throws ends it with its failure.
    virtual void InitializeServices() = 0;
    // Waits for the background reply, installs it, then runs InitializeUserAsync and
    // InitializeServices. If the background request failed, it is sent once more; a second
    // failure fails this operation.
    virtual Platform::Task<> WaitBackgroundLoadingAsync() = 0;
};

} // namespace Drapo::ApplicationLayer::API
