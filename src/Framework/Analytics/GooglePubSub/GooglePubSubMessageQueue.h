#pragma once

#include "Framework/Analytics/GooglePubSub/IGooglePubSubMessageQueue.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Framework::Analytics::GooglePubSub
{

// The queue in the settings store, so that it outlives the run. The stored keys are the
// on-device format:
//   "GooglePubSub_FirstMessageIndex", "GooglePubSub_LastMessageIndex"  the 1-based indices of the
//       oldest and newest message, present only while the queue holds one;
//   "GooglePubSub_Message_<index>"  a message's JSON text, deleted once it has left the queue.
// The count is last - first + 1 when both indices are present and last is not below first, and 0
// otherwise (so damaged indices read as an empty queue, which the next Add starts again at 1).
// At most `MaxMessagesInQueue` are kept: the Add past it drops the oldest with one warning.
//
// Each operation reads the indices once (from memory once they were read) and runs under one
// lock, so any thread may call; a store failure reaches the caller, with the index copies already
// set kept.
class GooglePubSubMessageQueue final : public IGooglePubSubMessageQueue
{
public:
    static constexpr const char* LogTag = "Google Pub/Sub Queue";
    static constexpr int32_t MaxMessagesInQueue = 1000;

    using Inject = Platform::DI::Constructor<std::shared_ptr<Storage::IApplicationStorage>,
                                             std::shared_ptr<Platform::ILogger>>;
    GooglePubSubMessageQueue(std::shared_ptr<Storage::IApplicationStorage> storage,
                             std::shared_ptr<Platform::ILogger> logger);

    bool NotEmpty() override;
    int32_t Add(const GooglePubSubMessage& message) override;
    GooglePubSubMessageBatch Get(int32_t count) override;
    int32_t Remove(int32_t count) override;

    // The store key of a slot.
    static std::string MessageKey(int64_t index);

private:
    std::optional<int32_t> FirstIndex();
    std::optional<int32_t> LastIndex();
    void SetFirstIndex(std::optional<int32_t> index);
    void SetLastIndex(std::optional<int32_t> index);
    static int64_t Count(std::optional<int32_t> first, std::optional<int32_t> last);
    void DeleteSlots(int64_t from, int64_t to);

    std::shared_ptr<Storage::IApplicationStorage> _storage;
    std::shared_ptr<Platform::ILogger> _logger;
    std::mutex _lock;
    std::optional<int32_t> _firstMessageIndex;
    std::optional<int32_t> _lastMessageIndex;
};

} // namespace Framework::Analytics::GooglePubSub
