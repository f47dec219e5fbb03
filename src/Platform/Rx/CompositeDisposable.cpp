#include "Platform/Rx/CompositeDisposable.h"

#include <utility>

#include "Platform/Core/MainThread.h"

namespace Platform::Rx
{

namespace
{
// Disposes a list taken out of the group first: an item may add to, clear or dispose the group
// (or destroy its owner) while it is disposed.
void DisposeAll(std::vector<Disposable> items)
{
    for (const auto& item : items)
        item.Dispose();
}
} // namespace

CompositeDisposable::~CompositeDisposable()
{
    Dispose();
}

void CompositeDisposable::Add(Disposable item)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_disposed)
    {
        item.Dispose();
        return;
    }
    _items.push_back(std::move(item));
}

void CompositeDisposable::Clear()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    DisposeAll(std::exchange(_items, {}));
}

void CompositeDisposable::Dispose()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _disposed = true;
    DisposeAll(std::exchange(_items, {}));
}

} // namespace Platform::Rx
