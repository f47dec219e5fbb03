#pragma once

#include "Platform/Core/Disposable.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/WithCancellation.h"

#include <exception>

namespace Framework::Core::Presenters
{

// The base of every presenter: the logic behind one view, which it drives through the view's
// interface `TView`. A presenter is made for its view when the view starts (see
// PresenterBuilder), and lives exactly as long as the view: `OnStart` is its start (subscribe to
// the view's events and to services here), `OnDestroy` its end. It is never shared between views
// nor used after its end.
//
// Ownership: a presenter owns what it starts, in its types.
//   - It is an owner of handles (Platform/Core/Disposable.h): `handle.AddTo(*this)` keeps a
//     subscription, a listener, a server-call handler or a countdown until the presenter ends.
//   - `LifetimeToken()` is cancelled when it ends: every awaited call it makes takes it (or a
//     token linked to it), and its coroutines await through `Run`, so a continuation never runs
//     for an ended presenter; the awaited work ends as cancelled inside the end, while the
//     presenter is still there. Work meant to go on after the end (a payment the player made)
//     is a coroutine of its own that holds what it needs, never the presenter or a raw view.
// `End` ends it, once: `OnDestroy` first (it may still use what it holds), then the handles are
// disposed, then the token is cancelled. The view's destroy step calls it (BaseViewWithPresenter
// does; a view that builds its presenter itself calls `End` where it would call `OnDestroy`), and
// a presenter made for one showing of a view is ended when that showing ends. A presenter
// destroyed without `End` still disposes its handles and cancels its token (without OnDestroy).
//
// `View` is the view that made it; the view owns the presenter, so the pointer is valid for the
// presenter's whole life. Main thread only.
template <typename TView> class BasePresenter : public Platform::IDisposableOwner
{
public:
    explicit BasePresenter(TView* view) : View(view) {}
    ~BasePresenter() override
    {
        if (_ended)
            return;
        // The handles go with `_disposables`; the token is cancelled here.
        try
        {
            auto lifetime = _lifetime;
            lifetime.Cancel();
        }
        catch (...)
        {
            Platform::ReportListenerFailure(Platform::DefaultLogger(), std::current_exception(), nullptr);
        }
    }
    BasePresenter(const BasePresenter&) = delete;
    BasePresenter& operator=(const BasePresenter&) = delete;

    virtual void OnStart() = 0;
    virtual void OnDestroy() = 0;

    // The presenter's end (see above). A second call does nothing. A failure of OnDestroy (or of
    // a cancelled continuation) still ends everything the presenter owns, then goes on to the
    // caller (the engine logs what leaves a destroy hook).
    void End()
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        if (_ended)
            return;
        _ended = true;
        std::exception_ptr failure;
        try
        {
            OnDestroy();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        _disposables.Dispose();
        // NOTE: the last step, on a copy of the source: the cancelled work resumes inside this
        // call and may end the presenter's view, and with it the presenter.
        auto lifetime = _lifetime;
        try
        {
            lifetime.Cancel();
        }
        catch (...)
        {
            if (!failure)
                failure = std::current_exception();
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    bool HasEnded() const { return _ended; }

    // Cancelled when the presenter ends.
    Platform::CancellationToken LifetimeToken() const { return _lifetime.Token(); }

protected:
    // The presenter's awaited work bound to its lifetime: what `task` gives, or cancelled
    // (OperationCanceledException) inside `End` if the end comes first; `task` then runs on,
    // unobserved. Every `co_await` of a presenter's coroutine goes through it, so that nothing
    // after an await runs for an ended presenter, nor touches its view. After the end the result
    // is cancelled at once.
    template <typename T> Platform::Task<T> Run(Platform::Task<T> task) const
    {
        if (_ended)
            return Platform::Task<T>::FromCanceled();
        return Platform::WithCancellation(std::move(task), LifetimeToken());
    }

    TView* const View;

private:
    void AdoptDisposable(Platform::Disposable handle) override { _disposables.Add(std::move(handle)); }

    Platform::Rx::CompositeDisposable _disposables;
    Platform::CancellationTokenSource _lifetime;
    bool _ended = false;
};

} // namespace Framework::Core::Presenters
