#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Platform::Engine
{

// A handle on work that the engine does over the coming frames (the unload of unused assets, a
// single-mode scene load): it is polled with `IsDone` and `Progress`, or awaited. Copies share the
// one operation. Main thread only.
//
// A scene load whose activation is held (`SetAllowSceneActivation(false)`) stops at progress 0.9
// once the scene is ready, and activates on the first frame after activation is allowed again.
class AsyncOperation
{
public:
    bool IsDone() const;
    // 0 to 1: 1 when done; a scene load stops at 0.9 while its activation is held.
    float Progress() const;
    bool AllowSceneActivation() const;
    void SetAllowSceneActivation(bool value) const;
    // Completes when the operation is done; canceled if the engine ends first.
    Task<> Completion() const;

private:
    friend class Engine;
    friend class SceneManager;
    struct State;

    AsyncOperation();
    void SetProgress(float value) const;
    void Complete() const;

    std::shared_ptr<State> _state;
};

} // namespace Platform::Engine
