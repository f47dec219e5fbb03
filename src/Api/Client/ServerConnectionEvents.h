#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/TimeSpan.h"

namespace Drapo::Client
{

// A failed operation (or a connection that could not be opened). `Method` is the operation's
// name, which the server-error policy matches; none for a failed connection. The texts name the
// server's address without its query and never carry a token.
class ServerConnectionErrorEventArgs
{
public:
    ServerConnectionErrorEventArgs(std::string message, std::exception_ptr exception, std::optional<std::string> method,
                                   Platform::DateTimeOffset operationStart, Platform::DateTimeOffset operationFinish)
        : _message(std::move(message)), _exception(std::move(exception)), _method(std::move(method)),
          _operationStart(operationStart), _operationFinish(operationFinish)
    {
    }

    const std::string& Message() const { return _message; }
    const std::exception_ptr& Exception() const { return _exception; }
    const std::optional<std::string>& Method() const { return _method; }
    Platform::DateTimeOffset OperationStart() const { return _operationStart; }
    Platform::DateTimeOffset OperationFinish() const { return _operationFinish; }
    Platform::TimeSpan Duration() const { return _operationFinish - _operationStart; }

private:
    std::string _message;
    std::exception_ptr _exception;
    std::optional<std::string> _method;
    Platform::DateTimeOffset _operationStart;
    Platform::DateTimeOffset _operationFinish;
};

// A progress line of the connection ("Starting new Hubrix connection at ...").
class ServerConnectionMessageEventArgs
{
public:
    explicit ServerConnectionMessageEventArgs(std::string message) : _message(std::move(message)) {}

    const std::string& Message() const { return _message; }

private:
    std::string _message;
};

// An operation that succeeded, with how long it took from its call to its answer.
class ServerConnectionSuccessfulMessageEventArgs
{
public:
    ServerConnectionSuccessfulMessageEventArgs(std::string message, std::string method,
                                               Platform::DateTimeOffset operationStart,
                                               Platform::DateTimeOffset operationFinish)
        : _operationStart(operationStart), _operationFinish(operationFinish), _message(std::move(message)),
          _method(std::move(method))
    {
    }

    Platform::DateTimeOffset OperationStart() const { return _operationStart; }
    Platform::DateTimeOffset OperationFinish() const { return _operationFinish; }
    const std::string& Message() const { return _message; }
    const std::string& Method() const { return _method; }
    Platform::TimeSpan Duration() const { return _operationFinish - _operationStart; }

private:
    Platform::DateTimeOffset _operationStart;
    Platform::DateTimeOffset _operationFinish;
    std::string _message;
    std::string _method;
};

// A dump of a request or a response. Its text is made only when a handler first reads
// `Message()`, then kept, so a raise with no reader costs nothing. The text is the record as
// JSON in its declared names with the values of token members ("AccessToken", "FirebaseToken",
// "Token", "access_token", in any letter case) replaced, so it never holds a token. Copies share
// the text.
class ServerConnectionTraceEventArgs
{
public:
    using Renderer = std::function<std::string()>;

    ServerConnectionTraceEventArgs(std::string method, bool containsRequestDto, bool containsResponseDto,
                                   Renderer message)
        : _method(std::move(method)), _containsRequestDto(containsRequestDto),
          _containsResponseDto(containsResponseDto), _message(std::make_shared<Deferred>(std::move(message)))
    {
    }

    static ServerConnectionTraceEventArgs ForRequest(std::string method, Renderer message)
    {
        return {std::move(method), true, false, std::move(message)};
    }
    static ServerConnectionTraceEventArgs ForResponse(std::string method, Renderer message)
    {
        return {std::move(method), false, true, std::move(message)};
    }
    static ServerConnectionTraceEventArgs MessageOnly(std::string method, Renderer message)
    {
        return {std::move(method), false, false, std::move(message)};
    }

    const std::string& Method() const { return _method; }
    bool ContainsRequestDto() const { return _containsRequestDto; }
    bool ContainsResponseDto() const { return _containsResponseDto; }
    // Renders at the first read; a renderer that throws fails that read, and the next read
    // renders again.
    const std::string& Message() const
    {
        std::call_once(_message->once, [this] { _message->text = _message->render ? _message->render() : ""; });
        return _message->text;
    }

private:
    struct Deferred
    {
        explicit Deferred(Renderer renderer) : render(std::move(renderer)) {}
        Renderer render;
        std::once_flag once;
        std::string text;
    };

    std::string _method;
    bool _containsRequestDto;
    bool _containsResponseDto;
    std::shared_ptr<Deferred> _message;
};

} // namespace Drapo::Client
