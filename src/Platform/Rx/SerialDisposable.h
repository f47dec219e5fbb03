#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Rx/Disposable.h"

namespace Platform::Rx
{

// One replaceable handle: the current countdown, the current load. Setting a new one disposes
// the one before. A field of this type is an owner (Platform/Core/Disposable.h): destroying it
// disposes the handle it holds. Main thread only.
class SerialDisposable final : public IDisposable
{
public:
    SerialDisposable() = default;
    ~SerialDisposable() override;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;

    Rx::Disposable Disposable() const { return _current; }
    // Holds `value` and disposes the handle held before. Once disposed, `value` is disposed at
    // once.
    void SetDisposable(Rx::Disposable value);
    // Disposes the current handle; later ones are disposed as they are set.
    void Dispose() override;

    bool IsDisposed() const { return _disposed; }

private:
    Rx::Disposable _current;
    bool _disposed = false;
};

} // namespace Platform::Rx
