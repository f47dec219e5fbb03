#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Framework/Core/Commands/ICommand.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Unit.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Rx/Observable.h"

namespace Framework::Core::Commands
{

// The chaining forms: each appends a command to a source stream and returns the stream of the
// command's outcome, which may be the source of the next step. The continuation follows the
// source's last value: when the source fails the error is passed on, when it completes without a
// value the chain completes without running anything more, and when it completes after a value
// the command's stream is subscribed in its place. The command is made (a new object) or filled
// (a given object) by `Container()` inside the chaining call; when `Execute` runs depends on the
// form:
//   ContinueWith<TCommand>(source)           deferred: Execute(the source's last value) at the
//   ContinueWith(source, command)            source's completion, again at every subscription
//   ContinueWith<TCommand>(source, args)     at build: Execute(args) inside this call; its outcome
//   TryContinueWith<TCommand>(source, cond)  reaches the chain once the source completes
// A synchronous command that fails at build throws out of the chaining call; in a deferred step
// its error is the chain's error. An async command's outcome is replayed, so an at-build step
// that has already ended still delivers. Main thread only.
class CommandExtensions
{
public:
    // The container of the root scene's context: its installer sets it before any binding and
    // clears it when it is destroyed. Chains are built only in between; the container is not
    // used after the chaining call returns.
    static Platform::DI::DiContainer* Container();
    static void SetContainer(Platform::DI::DiContainer* container);

    // A new TCommand, executed with the source's last value when the source completes.
    template <CommandType TCommand>
    static Platform::Rx::Observable<CommandResult<TCommand>>
    ContinueWith(const Platform::Rx::Observable<CommandArgs<TCommand>>& source)
    {
        return Defer(source, RequireContainer().Instantiate<TCommand>());
    }

    // The given object, filled now, executed with the source's last value when the source
    // completes. Pass its concrete type.
    template <CommandType TCommand>
    static Platform::Rx::Observable<CommandResult<TCommand>>
    ContinueWith(const Platform::Rx::Observable<CommandArgs<TCommand>>& source,
                 std::shared_ptr<TCommand> command)
    {
        static_assert(
            !std::is_abstract_v<TCommand>,
            "Hand over the command as its concrete type: the container fills what that type declares");
        if (!command)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'command')");
        RequireContainer().Inject(*command);
        return Defer(source, std::move(command));
    }

    // A new TCommand, executed with `args` inside this call.
    template <CommandType TCommand>
    static Platform::Rx::Observable<CommandResult<TCommand>>
    ContinueWith(const Platform::Rx::Observable<Platform::Unit>& source, CommandArgs<TCommand> args)
    {
        auto command = RequireContainer().Instantiate<TCommand>();
        return source.ContinueWith(Detail::ExecuteCommand(*command, std::move(args)));
    }

    // When `condition()`, evaluated inside this call, holds: a new TCommand, executed inside this
    // call. Otherwise no command is made and the step gives one `Unit`.
    template <CommandWithoutArgs TCommand>
    requires std::same_as<CommandResult<TCommand>, Platform::Unit>
    static Platform::Rx::Observable<Platform::Unit>
    TryContinueWith(const Platform::Rx::Observable<Platform::Unit>& source,
                    const std::function<bool()>& condition)
    {
        if (!condition)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'condition')");
        auto& container = RequireContainer();
        if (!condition())
            return source.ContinueWith(Platform::Rx::Observable<Platform::Unit>::Return(Platform::Unit{}));
        auto command = container.Instantiate<TCommand>();
        return source.ContinueWith(Detail::ExecuteCommand(*command, Platform::Unit{}));
    }

private:
    // InvalidOperationException while no container is set.
    static Platform::DI::DiContainer& RequireContainer();

    template <CommandType TCommand>
    static Platform::Rx::Observable<CommandResult<TCommand>>
    Defer(const Platform::Rx::Observable<CommandArgs<TCommand>>& source, std::shared_ptr<TCommand> command)
    {
        // The step holds its command: every subscription of the chain executes it again.
        return source.ContinueWith([command = std::move(command)](const CommandArgs<TCommand>& last)
                                   { return Detail::ExecuteCommand(*command, last); });
    }
};

} // namespace Framework::Core::Commands
