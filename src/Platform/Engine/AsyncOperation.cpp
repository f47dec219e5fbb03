#include "Platform/Engine/AsyncOperation.h"

#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform::Engine
{

struct AsyncOperation::State
{
    bool done = false;
    TaskCompletionSource<> completion;
};

AsyncOperation::AsyncOperation() : _state(std::make_shared<State>()) {}

bool AsyncOperation::IsDone() const
{
    return _state->done;
}

Task<> AsyncOperation::Completion() const
{
    return _state->completion.Task();
}

void AsyncOperation::Complete() const
{
    _state->done = true;
    _state->completion.TrySetResult();
}

} // namespace Platform::Engine
