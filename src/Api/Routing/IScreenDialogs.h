#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::Routing
{

// The full-screen dialogs that keep the player from starting another transition while one runs:
// the input blocker and the waiting loader. The dialogs live above the transitions, which reach
// them through this contract. A dialog that fails to show is logged and the task completes; a
// hide completes once the dialog has begun to hide (a hidden dialog hears no second hide). Main
// thread only.
class IScreenDialogs
{
public:
    virtual ~IScreenDialogs() = default;

    virtual Platform::Task<> ShowBlocker() = 0;
    virtual Platform::Task<> HideBlocker() = 0;
    virtual Platform::Task<> ShowWaitingLoader() = 0;
    virtual Platform::Task<> HideWaitingLoader() = 0;
};

} // namespace Drapo::ApplicationLayer::Routing
