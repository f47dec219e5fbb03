#pragma once

#include "Platform/Core/Exceptions.h"

#include <cstdint>
#include <string>

namespace Framework::Core::Web
{

// A web request that did not end with a successful reply: the request's error text (the status
// line of a failed reply, or what stopped the request), the reply's status code (0 when there was
// no reply) and the reply's text. The message is the error text alone: a reply's body never
// travels in an exception's message, and so never reaches a log line.
class WebRequestException : public Platform::Exception
{
public:
    WebRequestException(std::string error, int64_t responseCode, std::string text = {},
                        std::exception_ptr inner = nullptr)
        : Platform::Exception(error, std::move(inner)), _error(std::move(error)), _responseCode(responseCode),
          _text(std::move(text))
    {
    }

    const std::string& Error() const { return _error; }
    int64_t ResponseCode() const { return _responseCode; }
    const std::string& Text() const { return _text; }

    std::string TypeName() const override { return "Framework.Core.Web.WebRequestException"; }

private:
    std::string _error;
    int64_t _responseCode;
    std::string _text;
};

} // namespace Framework::Core::Web
