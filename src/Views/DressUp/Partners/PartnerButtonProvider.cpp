/*
 * Looks up a partner badge by image key and, when the key is absent or unknown, answers with the
 * badge stored under DefaultKey.
 */
#include "Views/DressUp/Partners/PartnerButtonProvider.h"

#include "Platform/DI/DiContainer.h"
#include "Views/Common/Icons.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
{

std::shared_ptr<PartnerButtonProvider> PartnerButtonProvider::Generated()
{
    auto provider = std::make_shared<PartnerButtonProvider>();
    provider->partnerSprites.emplace(DefaultKey, Common::Icons::Hanger());
    return provider;
}

std::optional<Platform::Engine::Sprite> PartnerButtonProvider::GetPartnerIcon(const std::optional<std::string>& imageKey) const
{
    if (imageKey)
        if (const auto found = partnerSprites.find(*imageKey); found != partnerSprites.end())
            return found->second;
    if (const auto fallback = partnerSprites.find(DefaultKey); fallback != partnerSprites.end())
        return fallback->second;
    // Reached only when the map has no default badge either, so callers must handle an empty
    // result.
    return std::nullopt;
}

void PartnerButtonProvider::InstallBindings()
{
    // shared_from_this needs the provider to be owned by a shared_ptr already, as the one from
    // Generated is.
    Container().Bind<ApplicationLayer::Partners::IPartnerButtonProvider>().FromInstance(
        std::static_pointer_cast<ApplicationLayer::Partners::IPartnerButtonProvider>(shared_from_this()));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
