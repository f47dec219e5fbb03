/*
 * Relays each token to handlers kept as shared Subscription records. The service's list and the
 * Disposable given to the caller hold the same record, while the record points back to the list
 * only weakly. Disposing therefore takes the record out of the list, or merely marks it once the
 * service has gone.
 */
#include "Framework/Messaging/MessagingTokenService.h"

#include <algorithm>
#include <cctype>

namespace Framework::Messaging
{

struct MessagingTokenService::Subscription final : Platform::IDisposable
{
    Subscription(TokenHandler handler, std::weak_ptr<Subscribers> owner)
        : handler(std::move(handler)), owner(std::move(owner))
    {
    }

    void Dispose() override
    {
        if (removed)
            return;
        // Set before the erase because SendToken may be walking a copy of the list that still
        // holds this record; the flag makes it skip the call.
        removed = true;
        if (auto subscribers = owner.lock())
        {
            auto& list = subscribers->list;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [this](const std::shared_ptr<Subscription>& s)
                                      { return s.get() == this; }),
                       list.end());
        }
    }

    void Call(const std::string& token)
    {
        // A copy, so that a handler which unsubscribes itself keeps running.
        auto call = handler;
        call(token, *this);
    }

    TokenHandler handler;
    std::weak_ptr<Subscribers> owner;
    bool removed = false;
};

namespace
{

bool IsNullOrWhiteSpace(const std::optional<std::string>& text)
{
    // An empty string counts as blank, since all_of is true over an empty range. The unsigned char
    // parameter keeps isspace defined for bytes above 127.
    return !text ||
           std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

MessagingTokenService::MessagingTokenService() : _tokenReceived(std::make_shared<Subscribers>()) {}

Platform::Disposable MessagingTokenService::OnTokenReceived(TokenHandler handler)
{
    if (!handler)
        return Platform::Disposable::Empty();
    auto subscription = std::make_shared<Subscription>(std::move(handler), _tokenReceived);
    _tokenReceived->list.push_back(subscription);
    if (!IsNullOrWhiteSpace(_token))
        subscription->Call(*_token);
    return Platform::Disposable(subscription);
}

void MessagingTokenService::SendToken(const std::string& token)
{
    // Stored before the calls, so a handler that subscribes during them gets this token from
    // OnTokenReceived; being absent from the snapshot, it is not called a second time.
    _token = token;
    const auto snapshot = _tokenReceived->list;
    for (const auto& subscription : snapshot)
        if (!subscription->removed)
            subscription->Call(token);
}

} // namespace Framework::Messaging
