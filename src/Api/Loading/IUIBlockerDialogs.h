#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::Loading
{

// The full-screen input blocker dialog, reached from services. The loading screens' module binds
// it to the dialog system. Main thread only.
class IUIBlockerDialogs
{
public:
    virtual ~IUIBlockerDialogs() = default;

    // Gets the blocker (waiting until it is loaded) and shows it; completes when its show has run.
    virtual Platform::Task<> ShowUIBlocker() = 0;
    virtual Platform::Task<> HideUIBlocker() = 0;
};

} // namespace Drapo::ApplicationLayer::Loading
