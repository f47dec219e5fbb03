#pragma once

namespace Framework::Core::Presenters
{

// The base of every presenter: the logic behind one view, which it drives through the view's
// interface `TView`. A presenter is made for its view when the view starts (see
// PresenterBuilder), and lives exactly as long as the view: `OnStart` is its start (subscribe to
// the view's events and to services here), `OnDestroy` its end (drop the subscriptions, cancel
// the timers and loads here). It is never shared between views nor used after `OnDestroy`.
//
// `View` is the view that made it; the view owns the presenter, so the pointer is valid for the
// presenter's whole life. Main thread only.
template <typename TView> class BasePresenter
{
public:
    explicit BasePresenter(TView* view) : View(view) {}
    virtual ~BasePresenter() = default;
    BasePresenter(const BasePresenter&) = delete;
    BasePresenter& operator=(const BasePresenter&) = delete;

    virtual void OnStart() = 0;
    virtual void OnDestroy() = 0;

protected:
    TView* const View;
};

} // namespace Framework::Core::Presenters
