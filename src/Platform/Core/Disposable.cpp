#include "Platform/Core/Disposable.h"

namespace Platform
{

namespace
{
class AnonymousDisposable final : public IDisposable
{
public:
    explicit AnonymousDisposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}

    void Dispose() override
    {
        // Moved out first, so that a dispose action that disposes this handle again from
        // inside finds nothing left to run.
        auto dispose = std::move(_dispose);
        _dispose = nullptr;
        if (dispose)
            dispose();
    }

private:
    std::function<void()> _dispose;
};
} // namespace

Disposable Disposable::Create(std::function<void()> dispose)
{
    return Disposable(std::make_shared<AnonymousDisposable>(std::move(dispose)));
}

void Disposable::Dispose() const
{
    // A local reference: disposing may destroy the object that holds this handle.
    auto disposable = _disposable;
    if (disposable)
        disposable->Dispose();
}

void Disposable::AddTo(IDisposableOwner& owner) const
{
    owner.AdoptDisposable(*this);
}

} // namespace Platform
