/*
 * Builds the player's marketplace link: the profile id from the user data and the credential's
 * fields go into a signed query string.
 */
#include "Services/ZUDAMarketplace/ZUDAMarketplaceUrl.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Digests.h"

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

ZUDAMarketplaceUrl::ZUDAMarketplaceUrl(std::shared_ptr<IGCOWMarketplaceCredential> credential,
                                       std::shared_ptr<UserServices::IUserData> userData)
    : _credential(std::move(credential)), _userData(std::move(userData))
{
}

std::string ZUDAMarketplaceUrl::GetUrl()
{
    // Read at each call, so the link follows the current profile.
    const auto profile = _userData->Profile();
    if (!profile)
        throw Platform::InvalidOperationException("The marketplace link needs the player's details");
    return SignedLink(*_credential, std::to_string(profile->ProfileId()));
}

std::string ZUDAMarketplaceUrl::SignedLink(const IGCOWMarketplaceCredential& credential, const std::string& uid)
{
    // The three parts are hashed with nothing between them, so their order counts: placement id 7,
    // uid 42 and secret abc hash as "742abc".
    const std::string token = Platform::Crypto::Sha1Hex(credential.PlacementId() + uid + credential.Secret(),
                                                        Platform::Crypto::HexCase::Lower);
    // Nothing is added between the base address and "id=", so the site link must already end where
    // its parameters can begin.
    return credential.SiteLink() + "id=" + credential.PlacementId() + "&uid=" + uid + "&token=" + token;
}

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
