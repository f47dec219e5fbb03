/*
 * Carries one hub invocation from its arguments to its answer. A method reads its arguments and
 * the player's account through it, and Complete or Fail turns the outcome into a completion
 * message on the session. The session is held weakly, so a call kept by a timer or a stream
 * handler does not keep an ended connection alive; each use locks it and copes with its absence.
 * Both answer methods share _answered, which lets the first answer through and ignores later ones
 * until Renew clears it.
 */
#include "HubCall.h"

#include "AccountStore.h"
#include "HubSession.h"
#include "Platform/Net/HubMessage.h"
#include "Platform/Net/HubProtocol.h"
#include "ServerContext.h"

namespace DevServer
{

using Platform::Net::HubMessage;

HubCall::HubCall(std::weak_ptr<HubSession> session, std::optional<std::string> invocationId, std::string method,
                 std::vector<std::string> arguments, bool streams)
    : _session(std::move(session)), _invocationId(std::move(invocationId)), _method(std::move(method)),
      _arguments(std::move(arguments)), _streams(streams)
{
}

const std::string& HubCall::Argument(size_t index) const
{
    // With two arguments, index 2 throws with the text "at least 3 argument(s)".
    if (index >= _arguments.size())
        throw HubError("The method " + _method + " expects at least " + std::to_string(index + 1) + " argument(s).");
    return _arguments[index];
}

std::optional<std::string> HubCall::AccessToken() const
{
    auto session = _session.lock();
    return session ? session->AccessToken() : std::nullopt;
}

int HubCall::RequirePlayer() const
{
    auto session = _session.lock();
    if (!session)
        throw HubError("The connection of " + _method + " has ended.");
    auto token = session->AccessToken();
    return session->Context().accounts->Run([&](AccountStore::Transaction& transaction)
                                            { return transaction.RequirePlayer(token, _method); });
}

void HubCall::Complete(std::optional<std::string> resultJson)
{
    // Fail does the answering here, so a result that is not JSON still counts as the call's one
    // answer, unless an earlier one was given.
    if (resultJson && !Platform::Net::HubProtocol::IsJsonValue(*resultJson))
        return Fail("The method " + _method + " produced a result that is not JSON.");
    if (_answered)
        return;
    // Set before the session and the id are looked at: a call without an id, or whose connection
    // has ended, sends nothing but is answered all the same.
    _answered = true;
    auto session = _session.lock();
    if (!session || !_invocationId)
        return;
    session->Send(resultJson ? HubMessage::CompletionWithResult(*_invocationId, std::move(*resultJson))
                             : HubMessage::CompletionEmpty(*_invocationId));
}

void HubCall::Fail(const std::string& error)
{
    if (_answered)
        return;
    _answered = true;
    auto session = _session.lock();
    if (!session || !_invocationId)
        return;
    session->Send(HubMessage::CompletionWithError(*_invocationId, error));
}

void HubCall::CallClient(const std::string& target, const std::vector<std::string>& argumentsJson)
{
    if (auto session = _session.lock())
        session->Send(HubMessage::Invocation(std::nullopt, target, argumentsJson));
}

void HubCall::After(std::chrono::milliseconds delay, std::function<void()> work)
{
    if (auto session = _session.lock())
        session->After(delay, std::move(work));
}

void HubCall::Renew(const std::optional<std::string>& invocationId, const std::string& method,
                    std::vector<std::string>& arguments)
{
    if (!invocationId)
        _invocationId.reset();
    else if (_invocationId)
        _invocationId->assign(*invocationId);
    else
        _invocationId.emplace(*invocationId);
    _method.assign(method);
    _arguments.swap(arguments);
    _streams = false;
    // Without this, the answer of the new call would be ignored as a second one.
    _answered = false;
    _onItem = nullptr;
    _onEnd = nullptr;
}

void HubCall::DeliverItem(const std::string& itemJson)
{
    if (_onItem)
        _onItem(itemJson);
}

void HubCall::DeliverEnd(const std::optional<std::string>& error)
{
    if (_onEnd)
        _onEnd(error);
}

} // namespace DevServer
