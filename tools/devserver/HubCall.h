#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace DevServer
{

class HubSession;

// Thrown by a hub method to answer with a server error: the client receives this text as the
// error of its call. Over REST the same error answers with its status (500 unless a kind below
// says otherwise) and the text as a JSON string.
class HubError : public std::runtime_error
{
public:
    explicit HubError(const std::string& text, int restStatus = 500)
        : std::runtime_error(text), _restStatus(restStatus)
    {
    }
    int RestStatus() const { return _restStatus; }

private:
    int _restStatus;
};

// A request that does not read as its record, lacks what the operation needs, or passes a bound.
class BadRequestError : public HubError
{
public:
    explicit BadRequestError(const std::string& text) : HubError(text, 400) {}
};

// No player is signed in with the call's access token (unknown, forged, or of a deleted account).
class UnauthorizedError : public HubError
{
public:
    explicit UnauthorizedError(const std::string& text) : HubError(text, 401) {}
};

// An operation the local server refuses on purpose.
class ForbiddenError : public HubError
{
public:
    explicit ForbiddenError(const std::string& text) : HubError(text, 403) {}
};

// One invocation being served. Everything here runs on the server's thread: a method answers
// at once or later (from a timer, or when its stream has delivered enough), exactly once.
class HubCall : public std::enable_shared_from_this<HubCall>
{
public:
    HubCall(std::weak_ptr<HubSession> session, std::optional<std::string> invocationId, std::string method,
            std::vector<std::string> arguments, bool streams);

    const std::string& Method() const { return _method; }
    // The ordinary arguments as JSON texts (streamed arguments are not among them).
    const std::vector<std::string>& Arguments() const { return _arguments; }
    // The argument at `index`; throws HubError when the call has fewer.
    const std::string& Argument(size_t index) const;

    // The bearer token of the connection's opening request, when it carried one.
    std::optional<std::string> AccessToken() const;
    // A method that acts for a player calls this first: the account of the connection's access
    // token, looked up as `OperationCall::RequirePlayer` does.
    int RequirePlayer() const;

    // The answer: a result (one JSON text) or none; or a server error. Later answers are ignored.
    void Complete(std::optional<std::string> resultJson = std::nullopt);
    void Fail(const std::string& error);
    bool IsAnswered() const { return _answered; }
    bool HasStream() const { return _streams; }

    // The streamed argument's items (JSON texts) and its end (with the client's error text when
    // the stream failed). Items that arrive after the call was answered still come here.
    void OnStreamItem(std::function<void(const std::string& itemJson)> handler) { _onItem = std::move(handler); }
    void OnStreamEnd(std::function<void(const std::optional<std::string>& error)> handler) { _onEnd = std::move(handler); }

    // Calls a handler on the client (an invocation that wants no answer).
    void CallClient(const std::string& target, const std::vector<std::string>& argumentsJson);
    // Runs `work` on the server's thread after `delay`, unless the connection has ended.
    void After(std::chrono::milliseconds delay, std::function<void()> work);
    // The connection this call came on (for the fault switches of the test methods).
    std::shared_ptr<HubSession> Session() const { return _session.lock(); }

    // Called by the session.
    // Makes this answered call, which no one else holds, the next plain call without a stream:
    // the id and the method are copied into the storage of the earlier ones, the arguments are
    // exchanged with `arguments`.
    void Renew(const std::optional<std::string>& invocationId, const std::string& method,
               std::vector<std::string>& arguments);
    void DeliverItem(const std::string& itemJson);
    void DeliverEnd(const std::optional<std::string>& error);

private:
    std::weak_ptr<HubSession> _session;
    std::optional<std::string> _invocationId;
    std::string _method;
    std::vector<std::string> _arguments;
    bool _streams;
    bool _answered = false;
    std::function<void(const std::string&)> _onItem;
    std::function<void(const std::optional<std::string>&)> _onEnd;
};

} // namespace DevServer
