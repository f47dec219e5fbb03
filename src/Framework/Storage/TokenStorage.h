#pragma once

#include "Api/Client/ITokenStorage.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Framework/Storage/IReinstallProofStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string>

namespace Framework::Storage
{

// The server access token of this installation, one per server base address, kept in two places:
// the device's settings (fast, lost with the application) and the reinstall-proof store (from
// which a reinstalled client recovers it). Writes go to the reinstall-proof store first, so the
// remote copy is never older than the local one: a failed remote save or delete fails the call
// and leaves the local store as it was.
//
// Keys: the token under "AccessToken:" + the base address exactly as given, in both stores; the
// copy flag under "IsLegacyAccessTokenStoredToReinstallProofStorage:" + the address in its
// canonical form (an address without a path gains a "/"). No token value is ever logged.
// Main thread; callers do not overlap operations for one address.
class TokenStorage final : public Drapo::Client::Dependencies::ITokenStorage
{
public:
    static constexpr const char* LogTag = "TokenStorage";

    using Inject =
        Platform::DI::Constructor<std::shared_ptr<IReinstallProofStorage>,
                                  std::shared_ptr<IApplicationStorage>, std::shared_ptr<Platform::ILogger>>;
    TokenStorage(std::shared_ptr<IReinstallProofStorage> reinstallProofStorage,
                 std::shared_ptr<IApplicationStorage> applicationStorage,
                 std::shared_ptr<Platform::ILogger> logger);

    // The local token when there is one (the reinstall-proof store is not asked); else the
    // reinstall-proof store's, which is then also kept locally.
    Platform::Task<std::optional<std::string>> LoadServerAccessToken(std::string serverBaseUrl) override;
    // Once per address (until the flag is set): no local token sets the flag; a remote store
    // without one receives the local token, then the flag is set; equal tokens set the flag;
    // different tokens log an error and leave both stores and the flag as they are, so the
    // comparison is made again next time. Throws FormatException for an address that does not
    // read as one.
    Platform::Task<> CopyLegacyServerAccessTokenToReinstallProofStorage(std::string serverBaseUrl) override;
    Platform::Task<> SaveServerAccessToken(std::string serverBaseUrl, std::string token) override;
    Platform::Task<> DeleteServerAccessToken(std::string serverBaseUrl) override;

    static std::string TokenKey(std::string_view serverBaseUrl);
    static std::string CopyFlagKey(std::string_view serverBaseUrl);

private:
    std::shared_ptr<IReinstallProofStorage> _reinstallProofStorage;
    std::shared_ptr<IApplicationStorage> _applicationStorage;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Framework::Storage
