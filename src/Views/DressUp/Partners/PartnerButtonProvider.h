#pragma once

#include "Api/Partners/IPartnersProvider.h"
#include "Platform/DI/Installer.h"
#include "Platform/Engine/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
{

// The partner badges by image key ("Default" among them), bound as the one badge provider.
// Left without badges of its own, it binds generated ones: a "Default" disc.
class PartnerButtonProvider final : public Platform::DI::Installer,
                                    public ApplicationLayer::Partners::IPartnerButtonProvider,
                                    public std::enable_shared_from_this<PartnerButtonProvider>
{
public:
    static constexpr const char* DefaultKey = "Default";
    using PartnerButtonSprites = std::map<std::string, Platform::Engine::Sprite>;

    PartnerButtonSprites partnerSprites;

    static std::shared_ptr<PartnerButtonProvider> Generated();

    std::optional<Platform::Engine::Sprite> GetPartnerIcon(const std::optional<std::string>& imageKey) const override;

protected:
    void InstallBindings() override;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
