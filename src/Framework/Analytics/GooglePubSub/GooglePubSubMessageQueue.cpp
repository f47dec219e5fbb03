/*
 * Keeps a first-in, first-out queue of messages in the application storage. Each message has its
 * own key, built from a prefix and an index, and two stored integers mark the first and last index
 * in use. Add grows the tail, Get reads from the head without changing anything, and Remove moves
 * the head forward. The public methods take the lock, and the private helpers rely on it being
 * held.
 */
#include "Framework/Analytics/GooglePubSub/GooglePubSubMessageQueue.h"

#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Text/Json.h"

#include <algorithm>

namespace Framework::Analytics::GooglePubSub
{

using Storage::LocalStorageKeys;

GooglePubSubMessageQueue::GooglePubSubMessageQueue(std::shared_ptr<Storage::IApplicationStorage> storage,
                                                   std::shared_ptr<Platform::ILogger> logger)
    : _storage(std::move(storage)), _logger(std::move(logger))
{
}

std::string GooglePubSubMessageQueue::MessageKey(int64_t index)
{
    return std::string(LocalStorageKeys::Strings::GooglePubSubMessageKeyPrefix) + std::to_string(index);
}

// Loaded from storage on first use and then served from memory. A missing index isn't remembered
// as missing, so an empty queue reads the storage on each call.
std::optional<int32_t> GooglePubSubMessageQueue::FirstIndex()
{
    if (!_firstMessageIndex)
        _firstMessageIndex = _storage->LoadInt(LocalStorageKeys::Ints::GooglePubSubFirstMessageIndex);
    return _firstMessageIndex;
}

std::optional<int32_t> GooglePubSubMessageQueue::LastIndex()
{
    if (!_lastMessageIndex)
        _lastMessageIndex = _storage->LoadInt(LocalStorageKeys::Ints::GooglePubSubLastMessageIndex);
    return _lastMessageIndex;
}

// Updates the cached copy and the stored one together; changing just one would make this run and
// the next disagree about the head.
void GooglePubSubMessageQueue::SetFirstIndex(std::optional<int32_t> index)
{
    _firstMessageIndex = index;
    _storage->SaveIntOrDelete(LocalStorageKeys::Ints::GooglePubSubFirstMessageIndex, index);
}

void GooglePubSubMessageQueue::SetLastIndex(std::optional<int32_t> index)
{
    _lastMessageIndex = index;
    _storage->SaveIntOrDelete(LocalStorageKeys::Ints::GooglePubSubLastMessageIndex, index);
}

// In 64 bits, so that indices damaged to extreme values cannot overflow.
int64_t GooglePubSubMessageQueue::Count(std::optional<int32_t> first, std::optional<int32_t> last)
{
    // Both ends are inclusive: first 3 and last 7 give 5. A missing index or a last below first
    // counts as an empty queue.
    if (!first || !last || *last < *first)
        return 0;
    return static_cast<int64_t>(*last) - *first + 1;
}

void GooglePubSubMessageQueue::DeleteSlots(int64_t from, int64_t to)
{
    // Includes both ends and does nothing when from is above to. The 64-bit counter can step past
    // the largest 32-bit index.
    for (int64_t index = from; index <= to; ++index)
        _storage->Delete(MessageKey(index));
}

bool GooglePubSubMessageQueue::NotEmpty()
{
    std::lock_guard lock(_lock);
    return Count(FirstIndex(), LastIndex()) > 0;
}

int32_t GooglePubSubMessageQueue::Add(const GooglePubSubMessage& message)
{
    std::lock_guard lock(_lock);
    const auto first = FirstIndex();
    const auto last = LastIndex();
    const int64_t before = Count(first, last);
    if (before == 0)
    {
        // Slots left by an earlier run are not cleared: they are overwritten as the indices grow.
        SetFirstIndex(1);
        SetLastIndex(1);
        _storage->Save(MessageKey(1), message);
        return 1;
    }
    const int32_t index = *last + 1;
    // The index is saved before the message. If the run stops in between, the slot exists without
    // a message, and Get covers such a slot without returning anything for it.
    SetLastIndex(index);
    _storage->Save(MessageKey(index), message);
    int64_t count = static_cast<int64_t>(index) - *first + 1;
    if (count > MaxMessagesInQueue)
    {
        _logger->LogWarning(LogTag, "Reached limit of " + std::to_string(MaxMessagesInQueue) +
                                        " messages, removing oldest");
        // Keeps just the newest messages up to the limit. If the limit were 100, first 1 and index
        // 101 would give a count of 101, a new first of 2, and slot 1 would be deleted.
        const auto newFirst = static_cast<int32_t>(*first + count - MaxMessagesInQueue);
        SetFirstIndex(newFirst);
        DeleteSlots(*first, static_cast<int64_t>(newFirst) - 1);
        count = MaxMessagesInQueue;
    }
    return static_cast<int32_t>(count);
}

GooglePubSubMessageBatch GooglePubSubMessageQueue::Get(int32_t count)
{
    std::lock_guard lock(_lock);
    const auto first = FirstIndex();
    const auto last = LastIndex();
    GooglePubSubMessageBatch batch;
    if (!first || count <= 0)
        return batch;
    // Never more slots than exist: with first 5, last 7 and a count of 10, n is 3 and slots 5 to 7
    // are read. If slot 6 holds no message, the batch has 2 messages but covers 3 slots.
    const int64_t n = std::min<int64_t>(count, Count(first, last));
    for (int64_t index = *first; index < *first + n; ++index)
        if (auto message = _storage->LoadObject<GooglePubSubMessage>(MessageKey(index)))
            batch.Messages.push_back(std::move(*message));
    batch.CoveredSlots = static_cast<int32_t>(n);
    return batch;
}

int32_t GooglePubSubMessageQueue::Remove(int32_t count)
{
    std::lock_guard lock(_lock);
    const auto first = FirstIndex();
    const auto last = LastIndex();
    const int64_t c = Count(first, last);
    if (c == 0)
    {
        // Also reached with a damaged pair of indices; clearing both lets the next Add start again
        // at 1.
        SetFirstIndex(std::nullopt);
        SetLastIndex(std::nullopt);
        return 0;
    }
    // Nothing to remove: a negative count would move the head back over removed slots.
    if (count <= 0)
        return static_cast<int32_t>(c);
    if (count < c)
    {
        // With first 5, last 9 and a count of 3, the new first is 8, slots 5 to 7 are deleted and
        // 2 remain.
        const int32_t newFirst = *first + count;
        SetFirstIndex(newFirst);
        DeleteSlots(*first, static_cast<int64_t>(newFirst) - 1);
        return *last - newFirst + 1;
    }
    SetFirstIndex(std::nullopt);
    SetLastIndex(std::nullopt);
    // first and last are local copies, so they still hold the old range after the reset above.
    DeleteSlots(*first, *last);
    return 0;
}

} // namespace Framework::Analytics::GooglePubSub
