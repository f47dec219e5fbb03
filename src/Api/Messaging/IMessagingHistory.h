#pragma once

#include "Api/Messaging/MessageEventArgs.h"

#include <vector>

namespace Drapo::Api::Messaging
{

// The messages received during the run, oldest first.
class IMessagingHistory
{
public:
    virtual ~IMessagingHistory() = default;

    virtual const std::vector<MessageLog>& MessageHistory() const = 0;
};

} // namespace Drapo::Api::Messaging
