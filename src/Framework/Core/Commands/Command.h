#pragma once

#include <utility>

#include "Framework/Core/Commands/ICommand.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

namespace Framework::Core::Commands
{

namespace Detail
{
// One `Unit`, then the completion, inside Subscribe: the outcome of every synchronous command.
inline const Platform::Rx::Observable<Platform::Unit>& CompletedUnit()
{
    static const auto completed = Platform::Rx::Observable<Platform::Unit>::Return(Platform::Unit{});
    return completed;
}
} // namespace Detail

// The synchronous commands: `Execute` runs `ExecuteInternal` inside the call, so the work is done
// exactly once per `Execute`, whether or not anybody subscribes, and then returns a stream that
// gives every subscriber one `Unit` and the completion. An error raised by the work leaves
// `Execute` itself. The base keeps no state: the same object may be executed again.
//   Command<>       ICommand<>, `ExecuteInternal()`
//   Command<TArgs>  ICommand<Unit, TArgs>, `ExecuteInternal(TArgs)`
template <typename... TArgs> class Command;

template <> class Command<> : public ICommand<>
{
public:
    Platform::Rx::Observable<Platform::Unit> Execute(Platform::Unit) final
    {
        ExecuteInternal();
        return Detail::CompletedUnit();
    }

protected:
    virtual void ExecuteInternal() = 0;
};

template <typename TArgs> class Command<TArgs> : public ICommand<Platform::Unit, TArgs>
{
public:
    Platform::Rx::Observable<Platform::Unit> Execute(TArgs args) final
    {
        ExecuteInternal(std::move(args));
        return Detail::CompletedUnit();
    }

protected:
    virtual void ExecuteInternal(TArgs args) = 0;
};

} // namespace Framework::Core::Commands
