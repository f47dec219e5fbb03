#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Platform::Engine
{

// A handle on work that the engine does over the coming frames (the unload of unused assets): it
// is polled with `IsDone`, or awaited. Copies share the one operation. Main thread only.
class AsyncOperation
{
public:
    bool IsDone() const;
    // 0 until done, then 1.
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Completes when the operation is done; canceled if the engine ends first.
    Task<> Completion() const;

private:
    friend class Engine;
    struct State;

    AsyncOperation();
    void Complete() const;

    std::shared_ptr<State> _state;
};

} // namespace Platform::Engine
