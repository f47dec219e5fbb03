#include "Platform/Core/SecretRedaction.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace Platform
{

namespace
{

struct Registry
{
    std::shared_mutex mutex;
    // Oldest first.
    std::deque<std::pair<std::string, std::string>> secrets;
    std::atomic<size_t> count{0};
};

// Never destroyed: loggers may run while the process's statics end.
Registry& TheRegistry()
{
    static auto* registry = new Registry;
    return *registry;
}

} // namespace

void SecretRedaction::Add(std::string_view secret, std::string_view tag)
{
    if (secret.size() < MinimumLength)
        return;
    auto& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    // A value registered again is in use again: it moves to the newest place, so that the values
    // read at every boot (the device id) are never the ones that make room.
    const auto known = std::find_if(registry.secrets.begin(), registry.secrets.end(),
                                    [&](const auto& entry) { return entry.first == secret; });
    if (known != registry.secrets.end())
    {
        std::rotate(known, known + 1, registry.secrets.end());
        return;
    }
    if (registry.secrets.size() >= MaxSecrets)
        registry.secrets.pop_front();
    registry.secrets.emplace_back(std::string(secret), std::string(tag));
    registry.count = registry.secrets.size();
}

bool SecretRedaction::IsRegistered(std::string_view secret)
{
    auto& registry = TheRegistry();
    if (registry.count.load(std::memory_order_acquire) == 0)
        return false;
    std::shared_lock lock(registry.mutex);
    return std::any_of(registry.secrets.begin(), registry.secrets.end(),
                       [&](const auto& entry) { return entry.first == secret; });
}

bool SecretRedaction::Holds(std::string_view text)
{
    auto& registry = TheRegistry();
    if (registry.count.load(std::memory_order_acquire) == 0 || text.size() < MinimumLength)
        return false;
    std::shared_lock lock(registry.mutex);
    return std::any_of(registry.secrets.begin(), registry.secrets.end(),
                       [&](const auto& entry) { return text.find(entry.first) != std::string_view::npos; });
}

std::string SecretRedaction::Redact(std::string_view text)
{
    std::string result(text);
    auto& registry = TheRegistry();
    if (registry.count.load(std::memory_order_acquire) == 0 || text.size() < MinimumLength)
        return result;
    std::shared_lock lock(registry.mutex);
    // The longest first, so that a token holding another value is replaced whole.
    std::vector<const std::pair<std::string, std::string>*> order;
    for (const auto& entry : registry.secrets)
        order.push_back(&entry);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->first.size() > b->first.size(); });
    for (const auto* entry : order)
    {
        for (size_t at = result.find(entry->first); at != std::string::npos;
             at = result.find(entry->first, at + entry->second.size()))
            result.replace(at, entry->first.size(), entry->second);
    }
    return result;
}

void SecretRedaction::Reset()
{
    auto& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    registry.secrets.clear();
    registry.count = 0;
}

} // namespace Platform
