#pragma once

#include "Platform/Core/Disposable.h"
#include "Platform/Core/ListenerList.h"

#include <cstddef>
#include <functional>

namespace Platform::Sdk
{

// One event of a vendor SDK's stand-in: handlers are added with `Add` and removed by disposing
// the handle; `Raise` calls them by the platform's one listener rule. Main thread only.
template <typename... Args> class SdkEvent
{
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Disposable Add(Handler handler) { return _handlers.Add(std::move(handler)); }
    void Raise(const Args&... args) const
    {
        _handlers.Raise([&](const Handler& handler) { handler(args...); });
    }
    std::size_t Count() const { return _handlers.Count(); }
    void Clear() { _handlers.Clear(); }

private:
    ListenerList<Handler> _handlers;
};

} // namespace Platform::Sdk
