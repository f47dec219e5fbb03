#include "Platform/Rx/SerialDisposable.h"

#include <utility>

#include "Platform/Core/MainThread.h"

namespace Platform::Rx
{

SerialDisposable::~SerialDisposable()
{
    Dispose();
}

void SerialDisposable::SetDisposable(Rx::Disposable value)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_disposed)
    {
        value.Dispose();
        return;
    }
    // NOTE: the new handle is in place before the old one is disposed, so that code run by the
    // old one's disposal sees the new state.
    auto previous = std::exchange(_current, std::move(value));
    previous.Dispose();
}

void SerialDisposable::Dispose()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _disposed = true;
    auto current = std::exchange(_current, {});
    current.Dispose();
}

} // namespace Platform::Rx
