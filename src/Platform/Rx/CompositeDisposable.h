#pragma once

#include <cstddef>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Rx/Disposable.h"

namespace Platform::Rx
{

// A group of handles disposed together: the subscriptions of a presenter or a service, ended in
// its end hook. Main thread only. Destroying the group disposes nothing; its owner disposes it.
class CompositeDisposable final : public IDisposable
{
public:
    CompositeDisposable() = default;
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
    std::vector<Disposable> _items;
    bool _disposed = false;
};

} // namespace Platform::Rx
