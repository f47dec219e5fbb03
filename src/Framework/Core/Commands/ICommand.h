#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

namespace Framework::Core::Commands
{

// The command contract in its three shapes:
//   ICommand<TResult, TArgs>  `Execute(TArgs)` gives a stream of TResult;
//   ICommand<TResult>         an ICommand<TResult, Unit>;
//   ICommand<>                an ICommand<Unit>, the command without argument or result.
// `Execute` starts the command's work inside the call and returns its outcome as a stream of at
// most one value followed by the completion, or an error. The caller drops its reference to the
// command once `Execute` returns, so work that goes on afterwards keeps whatever it needs alive
// itself (the async base classes keep their command).
template <typename... T> class ICommand;

template <typename TResult, typename TArgs> class ICommand<TResult, TArgs>
{
public:
    virtual ~ICommand() = default;
    virtual Platform::Rx::Observable<TResult> Execute(TArgs args) = 0;
};

template <typename TResult> class ICommand<TResult> : public ICommand<TResult, Platform::Unit>
{
};

template <> class ICommand<> : public ICommand<Platform::Unit>
{
};

namespace Detail
{

template <typename TResult, typename TArgs> struct CommandSignature
{
    using Result = TResult;
    using Args = TArgs;
    using Interface = ICommand<TResult, TArgs>;
};

// Declared only: overload resolution finds the one ICommand<TResult, TArgs> base of a class.
template <typename TResult, typename TArgs>
CommandSignature<TResult, TArgs> SignatureOf(const ICommand<TResult, TArgs>*);

template <typename TCommand> using SignatureFor = decltype(Detail::SignatureOf(std::declval<TCommand*>()));

} // namespace Detail

// A class with exactly one ICommand<TResult, TArgs> base.
template <typename TCommand>
concept CommandType = requires(TCommand* command)
{
    Detail::SignatureOf(command);
};

template <CommandType TCommand> using CommandResult = typename Detail::SignatureFor<TCommand>::Result;

template <CommandType TCommand> using CommandArgs = typename Detail::SignatureFor<TCommand>::Args;

// A command executed with `Unit` (an ICommand<TResult>).
template <typename TCommand>
concept CommandWithoutArgs = CommandType<TCommand> && std::same_as<CommandArgs<TCommand>, Platform::Unit>;

namespace Detail
{

// Calls the interface operation, whatever the concrete class declares under the same name.
template <CommandType TCommand>
Platform::Rx::Observable<CommandResult<TCommand>> ExecuteCommand(TCommand& command,
                                                                 CommandArgs<TCommand> args)
{
    using Interface = typename SignatureFor<TCommand>::Interface;
    return static_cast<Interface&>(command).Execute(std::move(args));
}

} // namespace Detail

} // namespace Framework::Core::Commands
