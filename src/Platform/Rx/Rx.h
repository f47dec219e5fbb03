#pragma once

// Reactive streams: observables, subjects, reactive properties, disposable handles and the
// operators the game uses. A stream without a value type is a stream of `Platform::Unit`.
//
// Threads: everything here is main-thread only and asserts it in debug builds. Work finished on
// another thread reaches a stream through the main thread's queue, never directly.
//
// Order of events: delivery is synchronous. A value is handed to the observers inside the call
// that produces it, and a source that already has its values (a behaviour or replay subject, a
// reactive property, `Return`, a finished command) delivers them inside `Subscribe`, before
// `Subscribe` returns. A stream is any number of values followed by at most one end, an error or
// the completion; an error ends the stream. Subjects notify the observers of the moment the
// notification starts (a snapshot): an observer subscribed during a notification hears from the
// next one on, and one disposed during it is not called again.
//
// Ownership: `Subscribe` returns a `Disposable` handle (Platform/Core/Disposable.h, where the rule
// is written). Disposing it stops delivery at once, also from inside the observer's own handler;
// dropping it ends nothing, so every handle goes to an owner (`AddTo(component)`,
// `AddTo(presenter)`, `AddTo(composite)`, a field) or says that it lives as long as its stream
// (`LivesAsLongAsItsSource()`); a handle dropped otherwise does not compile.
// A subscription is held by whatever can still deliver to it (a subject, a running piece of
// work) and frees itself when that source ends or is gone. Operators subscribe upstream through
// a handle made before they subscribe, so take and first can end a source that delivers inside
// its own `Subscribe`. The subjects keep their observers in the platform's one listener list
// under the streams' rule (Platform/Core/ListenerList.h, StopAtThrow).
//
// Errors: an error raised by an operator's function (selector, predicate, continuation, catch
// handler, do callback) becomes the stream's error; an error raised by a subscriber's handler
// propagates to the code that delivered the value. An error that reaches a subscriber without an
// error handler is logged by the engine's default logger; a cancellation is not.
//
// Time and tasks: the timers run on the frame driver's clock and the task bridge replays a task's
// outcome to every subscriber (Timers.h, TaskObservable.h); they are the only parts of this room
// that wait, and they wait on the main thread's frame loop.

#include "Platform/Rx/AsyncReactiveProperty.h"
#include "Platform/Rx/AsyncSubject.h"
#include "Platform/Rx/BehaviorSubject.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Forward.h"
#include "Platform/Rx/IObserver.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Rx/ReactiveProperty.h"
#include "Platform/Rx/ReplaySubject.h"
#include "Platform/Rx/SerialDisposable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Rx/TaskObservable.h"
#include "Platform/Rx/Timers.h"
