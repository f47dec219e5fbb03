#pragma once

// The task layer: eager main-thread tasks, cancellation, completion sources, frame-clock waits,
// combinators, an async channel and an async semaphore.
//
// Threads. Every task runs its body on the main thread, the thread that runs the frame loop.
// Other threads (the network thread) touch only thread-safe ends: completion sources, channel
// writers, semaphore releases, cancellation, and `FrameDriver::Post`. Whatever they complete is
// resumed on the main thread, at the next drain of the main-thread queue (the first phase of a
// frame).
//
// Ownership. A task's state is reference-counted: handles, the running coroutine itself and the
// completion sources share it. Dropping a handle never stops work: a forgotten, abandoned or
// losing task runs on and frees itself at its end. Whoever starts cancellable work owns the
// cancellation source and cancels it when the work must end; nothing that runs later holds a raw
// pointer to an object that may be gone. The frame driver is owned by the engine (by the test
// fixture in tests); destroying it, or a completion source, with waiters ends them as canceled,
// so nothing leaks.
//
// Order of events. A call to a task function runs the body up to its first suspension inside
// the call. Awaiting a finished task continues inline. A task that finishes on the main thread
// resumes its awaiters inline, inside the call that finished it (a completion source's
// `TrySetResult`, a token's `Cancel`, the frame phase that ended a delay), oldest awaiter first,
// each one's own continuations before the next. Completing a source, cancelling a token or
// releasing the semaphore resumes its waiters over a snapshot while keeping its own state alive,
// so a resumed waiter may cancel, dispose or replace the very source. Chains of completions run
// on a flat resumption loop and free their states iteratively: neither grows the stack.
//
// Failures. A failure travels to the awaiter as an exception. Cancellation is
// `OperationCanceledException` (`TaskCanceledException` for a canceled task): an outcome, never
// logged as a failure. A failure nobody observed goes to the unobserved-failure handler, never
// to the process's termination.

#include "Platform/Tasks/AsyncChannel.h"
#include "Platform/Tasks/AsyncSemaphore.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/CancellationTokenRegistration.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/DelayType.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/IClock.h"
#include "Platform/Tasks/RealClock.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/UnobservedExceptions.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tasks/WhenAny.h"
#include "Platform/Tasks/WithCancellation.h"
