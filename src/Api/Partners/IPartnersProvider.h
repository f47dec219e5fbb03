#pragma once

#include "Api/Partners/PartnerModels.h"
#include "Platform/Engine/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::Partners
{

// The partner brands' settings of the remote configuration, and what a partner item's button
// does. Before the configuration arrives nothing is found and nothing is done. Main thread only.
class IPartnersProvider
{
public:
    using Clothes = Shared::Models::Dressup::Bidirectional::ShortClothesModel;

    virtual ~IPartnersProvider() = default;

    // Opens the shop link or the partner dialog, as the item's brand's settings say; nothing
    // without settings.
    virtual void DoPartnerAction(std::shared_ptr<const Clothes> partnerClothes) = 0;
    // The name of the item's brand; none when the catalogue lacks the brand.
    virtual std::optional<std::string> GetPartnerName(const Clothes& partnerClothes) const = 0;
    // The settings of the item's brand, else those of "Default"; none when neither exists.
    virtual std::shared_ptr<const PartnerModel> GetPartnerModel(const Clothes& partnerClothes) const = 0;
};

// The partner badges by image key.
class IPartnerButtonProvider
{
public:
    virtual ~IPartnerButtonProvider() = default;

    // The badge of the key, else that of "Default"; none when that is missing too.
    virtual std::optional<Platform::Engine::Sprite> GetPartnerIcon(const std::optional<std::string>& imageKey) const = 0;
};

} // namespace Drapo::ApplicationLayer::Partners
