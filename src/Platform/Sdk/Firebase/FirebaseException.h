#pragma once

#include "Platform/Core/Exceptions.h"

#include <string>

namespace Platform::Sdk::Firebase
{

// A failure reported by one of the SDK's products, with the product's error code. Its message
// never quotes a credential, a token or a server's reply.
class FirebaseException : public Exception
{
public:
    FirebaseException(int errorCode, std::string message) : Exception(std::move(message)), _errorCode(errorCode) {}

    int ErrorCode() const { return _errorCode; }
    std::string TypeName() const override { return "Firebase.FirebaseException"; }

private:
    int _errorCode;
};

} // namespace Platform::Sdk::Firebase
