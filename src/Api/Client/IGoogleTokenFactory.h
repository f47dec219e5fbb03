#pragma once

#include <string>

namespace Drapo::Client
{

// Makes the service account's signed JWT that the OAuth token endpoint exchanges for an access
// token. Fails with ArgumentException when the credential lacks what the token needs
// (Platform::Text::JsonException when it is not JSON at all); no error text quotes the credential.
class IGoogleTokenFactory
{
public:
    virtual ~IGoogleTokenFactory() = default;

    // The compact form: header, claims and RS256 signature, Base64url, joined by dots.
    virtual std::string CreateJwtForPubSub(const std::string& credentialsJson) = 0;
};

} // namespace Drapo::Client
