#pragma once

// Commands and command chains: every multi-step flow of the client (opening a challenge,
// submitting a look, leaving a scene, moving between the menu's screens) is a chain of small
// command objects, each doing one thing with the services the container gives it.
//
// Outcome. `Execute` starts a command's work inside the call and returns its outcome as a stream
// of at most one value and the completion, or an error. A synchronous command (`Command`) has
// done its work when `Execute` returns; an asynchronous one (`AsyncCommand`) has started its
// task, and its stream replays the task's outcome to every subscriber, late ones included.
//
// Objects. A command named by its type is made by the container, a new object every time, with
// its constructor's services from the bindings; a command object handed over by the caller (one
// made with the values of the call, such as a scene to load) is filled by the container (its
// injection steps) at every hand-over. Commands are never bound or shared.
//
// Order of events. `CommandExecutor` executes at once. In a chain, a deferred step executes when
// the step before it completes, so deferred steps run one after the other; an at-build step
// executes inside the chaining call, alongside the steps before it, and hands its outcome on
// only after they complete (see CommandExtensions.h). A chain of synchronous steps after a
// finished source runs to its end inside the call that subscribes to it. Callers end every chain
// with their own error handler.
//
// Threads: the main thread only; asynchronous commands resume there.

#include "Framework/Core/Commands/AsyncCommand.h"
#include "Framework/Core/Commands/Command.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Core/Commands/CommandExtensions.h"
#include "Framework/Core/Commands/ICommand.h"
