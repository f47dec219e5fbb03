#pragma once

#include <string>

namespace Drapo::Api::Messaging
{

// Where the messaging layer hands every push token it receives.
class IMessagingTokenProvider
{
public:
    virtual ~IMessagingTokenProvider() = default;

    virtual void SendToken(const std::string& token) = 0;
};

} // namespace Drapo::Api::Messaging
