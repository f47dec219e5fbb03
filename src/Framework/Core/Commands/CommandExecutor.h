#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Framework/Core/Commands/ICommand.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Rx/Observable.h"

namespace Framework::Core::Commands
{

// Runs one command: every form calls `Execute` inside the call and returns the command's stream
// unchanged. A command named by its type is made by the container (a new object every time, its
// services from the bindings); a given object is filled by the container (its injection steps,
// run again at every hand-over) before it is executed. One executor is bound for the run, with
// the container that made it. Main thread only.
class CommandExecutor
{
public:
    using Inject = Platform::DI::Constructor<Platform::DI::DiContainer&>;

    explicit CommandExecutor(Platform::DI::DiContainer& container) : _container(&container) {}

    template <CommandWithoutArgs TCommand> Platform::Rx::Observable<CommandResult<TCommand>> Execute()
    {
        auto command = _container->Instantiate<TCommand>();
        return Detail::ExecuteCommand(*command, Platform::Unit{});
    }

    template <CommandType TCommand>
    Platform::Rx::Observable<CommandResult<TCommand>> Execute(CommandArgs<TCommand> args)
    {
        auto command = _container->Instantiate<TCommand>();
        return Detail::ExecuteCommand(*command, std::move(args));
    }

    // The given forms take the concrete type, whose injection steps the container runs.
    template <CommandWithoutArgs TCommand>
    Platform::Rx::Observable<CommandResult<TCommand>> Execute(const std::shared_ptr<TCommand>& command)
    {
        Fill(command);
        return Detail::ExecuteCommand(*command, Platform::Unit{});
    }

    template <CommandType TCommand>
    Platform::Rx::Observable<CommandResult<TCommand>> Execute(const std::shared_ptr<TCommand>& command,
                                                              CommandArgs<TCommand> args)
    {
        Fill(command);
        return Detail::ExecuteCommand(*command, std::move(args));
    }

private:
    template <typename TCommand> void Fill(const std::shared_ptr<TCommand>& command)
    {
        static_assert(
            !std::is_abstract_v<TCommand>,
            "Hand over the command as its concrete type: the container fills what that type declares");
        if (!command)
            throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'command')");
        _container->Inject(*command);
    }

    // The container that made the executor, which outlives it.
    Platform::DI::DiContainer* _container;
};

} // namespace Framework::Core::Commands
