#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Tasks/Task.h"

namespace Framework::InGamePopup
{

// How a popup view or the popup area comes in and goes out. Disposing it runs `OnDisposed`,
// where a transition ends its tweens.
class BaseViewTransition : public Platform::Engine::Behaviour, public Platform::IDisposable
{
public:
    void Dispose() override { OnDisposed(); }
    virtual Platform::Task<> PlayInAsync() = 0;
    virtual Platform::Task<> PlayOutAsync() = 0;
    virtual void OnDisposed() {}

protected:
    BaseViewTransition() = default;
};

// In and out at once.
class NullViewTransition final : public BaseViewTransition
{
public:
    Platform::Task<> PlayInAsync() override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> PlayOutAsync() override { return Platform::Task<>::CompletedTask(); }
};

} // namespace Framework::InGamePopup
