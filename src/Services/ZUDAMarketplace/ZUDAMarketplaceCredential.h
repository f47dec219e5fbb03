#pragma once

#include "Framework/Configs/BuildSettings.h"
#include "Platform/DI/Injection.h"

#include <string>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

// What signs the marketplace's links: the marketplace's id of this game, the secret shared with
// the marketplace (never sent, never logged) and the site's base address (ending with '?').
class IGCOWMarketplaceCredential
{
public:
    virtual ~IGCOWMarketplaceCredential() = default;

    virtual const std::string& PlacementId() const = 0;
    virtual const std::string& Secret() const = 0;
    virtual const std::string& SiteLink() const = 0;
};

// The credential of the run, section "Marketplace" of the build settings: "PlacementId",
// "Secret" and "SiteLink". Without all three the marketplace is off, said in one line that holds
// none of them. Immutable once read.
class ZUDAMarketplaceCredentialProdaction final : public IGCOWMarketplaceCredential
{
public:
    using Interfaces = Platform::DI::Interfaces<IGCOWMarketplaceCredential>;
    static constexpr const char* Section = "Marketplace";

    ZUDAMarketplaceCredentialProdaction() = default;
    ZUDAMarketplaceCredentialProdaction(std::string placementId, std::string secret, std::string siteLink)
        : _placementId(std::move(placementId)), _secret(std::move(secret)), _siteLink(std::move(siteLink))
    {
    }

    static ZUDAMarketplaceCredentialProdaction Read(const ::Framework::Configs::BuildSettings& settings);

    const std::string& PlacementId() const override { return _placementId; }
    const std::string& Secret() const override { return _secret; }
    const std::string& SiteLink() const override { return _siteLink; }
    bool IsConfigured() const { return !_placementId.empty() && !_secret.empty() && !_siteLink.empty(); }

private:
    std::string _placementId;
    std::string _secret;
    std::string _siteLink;
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
