#pragma once

#include <memory>

namespace Platform
{

namespace Detail
{
struct CancellationCallbackNode;
}

// A callback registered on a cancellation token. Disposing it (or destroying it) unregisters the
// callback: after that the callback never starts, also when it is disposed from inside another
// callback of the same cancellation. Disposing does not wait for a callback that is already
// running on another thread. It ends itself when destroyed, so one that nobody keeps ends at once:
// the type is `[[nodiscard]]`.
class [[nodiscard]] CancellationTokenRegistration
{
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept = default;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept
    {
        if (this != &other)
        {
            Dispose();
            _node = std::move(other._node);
        }
        return *this;
    }
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose() noexcept;

private:
    friend class CancellationToken;
    explicit CancellationTokenRegistration(std::shared_ptr<Detail::CancellationCallbackNode> node)
        : _node(std::move(node))
    {
    }

    std::shared_ptr<Detail::CancellationCallbackNode> _node;
};

} // namespace Platform
