#pragma once

#include "Api/Client/GooglePubSubSettings.h"
#include "Api/Client/IGoogleTokenFactory.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string>

namespace Drapo::Client::Implementations
{

// The service account's JWT for the OAuth JWT-bearer grant: header RS256/JWT; claims `iss` (the
// credential's client_email), `aud` (its token_uri), `scope` (the configured scope), `nbf` and
// `iat` (now, the device's UTC clock, in seconds) and `exp` (an hour later); signed with the
// credential's RSA private key (PKCS#8 or PKCS#1 PEM). A key that is not an RSA private key
// (a public key, an elliptic-curve key, no key) fails with ArgumentException
// "Provided PEM string does not contain a valid RSA private key.". Keeps nothing between calls.
class GoogleTokenFactory final : public IGoogleTokenFactory
{
public:
    static constexpr const char* InvalidKeyMessage =
        "Provided PEM string does not contain a valid RSA private key.";

    using Inject = Platform::DI::Constructor<std::shared_ptr<GooglePubSubSettings>>;
    explicit GoogleTokenFactory(std::shared_ptr<GooglePubSubSettings> settings);

    std::string CreateJwtForPubSub(const std::string& credentialsJson) override;

private:
    std::string _scope;
};

} // namespace Drapo::Client::Implementations
