#pragma once

namespace Drapo::Api::Messaging
{

// Push and local-notification messaging. Main thread only.
class IMessagingService
{
public:
    virtual ~IMessagingService() = default;

    // Whether the operating system lets the application show notifications; false when it
    // cannot tell.
    virtual bool GetPermission() = 0;
};

} // namespace Drapo::Api::Messaging
