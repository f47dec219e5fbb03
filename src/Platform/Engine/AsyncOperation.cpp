/*
 * Backs a pollable and awaitable handle with one shared state, which SetProgress and Complete
 * write and the queries read.
 */
#include "Platform/Engine/AsyncOperation.h"

#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform::Engine
{

struct AsyncOperation::State
{
    bool done = false;
    bool allowActivation = true;
    float progress = 0.0f;
    TaskCompletionSource<> completion;
};

AsyncOperation::AsyncOperation() : _state(std::make_shared<State>()) {}

bool AsyncOperation::IsDone() const
{
    return _state->done;
}

float AsyncOperation::Progress() const
{
    // A finished operation reports 1 whatever progress was last set.
    return _state->done ? 1.0f : _state->progress;
}

bool AsyncOperation::AllowSceneActivation() const
{
    return _state->allowActivation;
}

void AsyncOperation::SetAllowSceneActivation(bool value) const
{
    _state->allowActivation = value;
}

void AsyncOperation::SetProgress(float value) const
{
    _state->progress = value;
}

Task<> AsyncOperation::Completion() const
{
    return _state->completion.Task();
}

void AsyncOperation::Complete() const
{
    // Set before the completion is signalled, so code resumed by it already sees IsDone as true.
    _state->done = true;
    _state->completion.TrySetResult();
}

} // namespace Platform::Engine
