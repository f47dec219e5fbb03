#pragma once

#include <functional>
#include <utility>

namespace Drapo::Api::Popups
{

// What a popup's buttons run: `Action` for the action button, `Close` for the close button (and
// the challenge-over popup's back button). Made with its callback (`PopupCallback::GetCallback`),
// which is the only one either of them raises. Main thread only.
class CallBackExecutor
{
public:
    using Handler = std::function<void()>;

    CallBackExecutor(Handler action, Handler close) : _action(std::move(action)), _close(std::move(close)) {}

    const Handler& Action() const { return _action; }
    const Handler& Close() const { return _close; }

private:
    Handler _action;
    Handler _close;
};

} // namespace Drapo::Api::Popups
