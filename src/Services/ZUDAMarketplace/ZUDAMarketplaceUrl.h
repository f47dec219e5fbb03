#pragma once

#include "Api/User/IUserData.h"
#include "Platform/DI/Injection.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceCredential.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

// The marketplace's signed link for the player. Main thread only.
class IGCOWMarketplaceUrl
{
public:
    virtual ~IGCOWMarketplaceUrl() = default;

    virtual std::string GetUrl() = 0;
};

// The site's base address, then "id=<placement id>&uid=<profile id>&token=<token>", where the
// token is the SHA-1 of placement id + profile id + secret (lower-case hexadecimal), the form the
// marketplace checks. Needs the player's details (InvalidOperationException without them).
class ZUDAMarketplaceUrl final : public IGCOWMarketplaceUrl
{
public:
    using Interfaces = Platform::DI::Interfaces<IGCOWMarketplaceUrl>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<IGCOWMarketplaceCredential>,
                                             std::shared_ptr<UserServices::IUserData>>;

    ZUDAMarketplaceUrl(std::shared_ptr<IGCOWMarketplaceCredential> credential,
                       std::shared_ptr<UserServices::IUserData> userData);

    std::string GetUrl() override;

    // The link for one profile id.
    static std::string SignedLink(const IGCOWMarketplaceCredential& credential, const std::string& uid);

private:
    std::shared_ptr<IGCOWMarketplaceCredential> _credential;
    std::shared_ptr<UserServices::IUserData> _userData;
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
