#pragma once

#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HttpResponse.h"

#include <string>

namespace Drapo::Client
{

// The publishing service answered a batch with a status that is not a success. The message
// names the publish address only; the reply is kept whole in `Response` for the caller (its body
// never travels in the message).
class GoogleEventPublishException : public Platform::Exception
{
public:
    GoogleEventPublishException(const std::string& uri, Platform::Net::HttpResponse response)
        : Platform::Exception("Failed to publish Google Cloud Pub/Sub messages to " + uri),
          _response(std::move(response))
    {
    }

    const Platform::Net::HttpResponse& Response() const { return _response; }
    std::string TypeName() const override { return "Drapo.Client.GoogleEventPublishException"; }

private:
    Platform::Net::HttpResponse _response;
};

} // namespace Drapo::Client
