#pragma once

#include <cstddef>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Rx/Disposable.h"

namespace Platform::Rx
{

// A group of handles disposed together: the subscriptions of a presenter or a service. It is an
// owner in the sense of Platform/Core/Disposable.h: `handle.AddTo(group)` keeps a handle until the
// group is disposed or destroyed, which disposes every handle it holds. Main thread only.
class CompositeDisposable final : public IDisposable, public IDisposableOwner
{
public:
    CompositeDisposable() = default;
    // Disposes what the group still holds.
    ~CompositeDisposable() override;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Keeps `item` until Clear or Dispose. Once the group is disposed, an added item is disposed
    // at once.
    void Add(Disposable item);
    // Disposes every item held now; the group stays usable.
    void Clear();
    // Disposes every item; later additions are disposed as they come. A second Dispose does
    // nothing more.
    void Dispose() override;

    std::size_t Count() const { return _items.size(); }
    bool IsDisposed() const { return _disposed; }

private:
    void AdoptDisposable(Disposable handle) override { Add(std::move(handle)); }

    std::vector<Disposable> _items;
    bool _disposed = false;
};

} // namespace Platform::Rx
