#pragma once

#include "Framework/Analytics/GooglePubSub/GooglePubSubMessage.h"

#include <cstdint>
#include <vector>

namespace Framework::Analytics::GooglePubSub
{

// What one read of the queue found: the messages, oldest first, and how many slots from the head
// it covered. A slot whose message is missing from the store is covered but gives nothing, so
// `CoveredSlots` can exceed the number of messages; removing `CoveredSlots` after a successful
// publish removes exactly what was read, the missing slots included.
struct GooglePubSubMessageBatch
{
    std::vector<GooglePubSubMessage> Messages;
    int32_t CoveredSlots = 0;
};

// The analytics messages kept on the device until a publish of the batch that holds them has
// succeeded. Every operation is atomic on its own; a caller that reads a batch and removes it
// later serializes that pair itself.
class IGooglePubSubMessageQueue
{
public:
    virtual ~IGooglePubSubMessageQueue() = default;

    virtual bool NotEmpty() = 0;
    // The count after adding (and after any trimming of the oldest).
    virtual int32_t Add(const GooglePubSubMessage& message) = 0;
    // Up to `count` slots from the head, oldest first; nothing leaves the queue. Fails with the
    // store's JsonException when a slot holds text that is not a message.
    virtual GooglePubSubMessageBatch Get(int32_t count) = 0;
    // Removes the `count` oldest slots; the count left.
    virtual int32_t Remove(int32_t count) = 0;
};

} // namespace Framework::Analytics::GooglePubSub
