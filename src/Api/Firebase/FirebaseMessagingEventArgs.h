#pragma once

#include "Api/Firebase/FirebaseMessagingMessage.h"

#include <string>

namespace Drapo::Api::Firebase
{

// A push message arrived.
class FirebaseMessagingMessageReceivedEventArgs
{
public:
    explicit FirebaseMessagingMessageReceivedEventArgs(FirebaseMessagingMessage message) : _message(std::move(message))
    {
    }

    const FirebaseMessagingMessage& Message() const { return _message; }

private:
    FirebaseMessagingMessage _message;
};

// The push registration token arrived. The token is a secret of the device: never logged.
class FirebaseMessagingTokenReceivedEventArgs
{
public:
    explicit FirebaseMessagingTokenReceivedEventArgs(std::string token) : _token(std::move(token)) {}

    const std::string& Token() const { return _token; }

private:
    std::string _token;
};

} // namespace Drapo::Api::Firebase
