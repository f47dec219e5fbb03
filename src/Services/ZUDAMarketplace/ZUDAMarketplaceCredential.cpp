/*
 * Builds the marketplace's credential from the build settings, one value at a time, stopping at
 * the first that is absent.
 */
#include "Services/ZUDAMarketplace/ZUDAMarketplaceCredential.h"

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

ZUDAMarketplaceCredentialProdaction ZUDAMarketplaceCredentialProdaction::Read(
    const ::Framework::Configs::BuildSettings& settings)
{
    constexpr const char* feature = "The web offer marketplace";
    auto placementId = settings.GetString(Section, "PlacementId", feature);
    // The result is whole or empty: if "Secret" is absent, the id already read is dropped and
    // `IsConfigured` gives false.
    if (!placementId)
        return {};
    auto secret = settings.GetString(Section, "Secret", feature);
    if (!secret)
        return {};
    auto siteLink = settings.GetString(Section, "SiteLink", feature);
    if (!siteLink)
        return {};
    return {std::move(*placementId), std::move(*secret), std::move(*siteLink)};
}

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
