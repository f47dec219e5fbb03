#pragma once

#include "Platform/Tasks/Task.h"

#include <optional>
#include <string>

namespace Drapo::Client::Dependencies
{

// Where the hub client library keeps the server access token, one per server base address. The
// account flows pass the current connection's base address to every call. A failure of a store
// fails the call. Main thread only.
class ITokenStorage
{
public:
    virtual ~ITokenStorage() = default;

    // The stored token of that address, or none.
    virtual Platform::Task<std::optional<std::string>> LoadServerAccessToken(std::string serverBaseUrl) = 0;
    // Brings a token kept only on the device by earlier versions into the reinstall-proof store,
    // once per address. The account boot calls it before `LoadServerAccessToken`.
    virtual Platform::Task<>
    CopyLegacyServerAccessTokenToReinstallProofStorage(std::string serverBaseUrl) = 0;
    virtual Platform::Task<> SaveServerAccessToken(std::string serverBaseUrl, std::string token) = 0;
    virtual Platform::Task<> DeleteServerAccessToken(std::string serverBaseUrl) = 0;
};

} // namespace Drapo::Client::Dependencies
