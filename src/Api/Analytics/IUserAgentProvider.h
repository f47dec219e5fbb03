#pragma once

#include <string>

namespace Drapo::Api::Analytics
{

// The device's user-agent text for analytics events, when one is known.
class IUserAgentProvider
{
public:
    virtual ~IUserAgentProvider() = default;

    // True with the text in `userAgent` when one is known; false (and `userAgent` empty) otherwise.
    virtual bool TryGet(std::string& userAgent) = 0;
};

} // namespace Drapo::Api::Analytics
