#pragma once

#include "Api/Cache/IClothesMetadataService.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Cache
{

// Keeps the dress-up metadata of the start-up reply and hands its image formats to the picture
// addresses (UrlPathUtils). A reply without dress-up metadata fails `Initialize`, and with it the
// initialization fan-out.
class ClothesMetadataService final : public IClothesMetadataService, public API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<IClothesMetadataService, API::IInitializeResponseListener>;

    void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) override;

    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::DressupMetadata> Metadata() const override;
    Shared::Models::Dressup::Bidirectional::UnderwearMetadata TopUnderwearMetadata() const override;
    Shared::Models::Dressup::Bidirectional::UnderwearMetadata BottomUnderwearMetadata() const override;

private:
    const Shared::Models::Dressup::Bidirectional::DressupMetadata& Required() const;

    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::DressupMetadata> _metadata;
};

} // namespace Drapo::ApplicationLayer::Cache
