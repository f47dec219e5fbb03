#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/UnderwearMetadata.h"

#include <memory>

namespace Drapo::ApplicationLayer::Cache
{

// The dress-up metadata of the last start-up reply: image formats, hair and make-up positioning,
// sticker and underwear metadata, the default make-up and hair. Main thread only.
class IClothesMetadataService
{
public:
    virtual ~IClothesMetadataService() = default;

    // None before the first start-up reply.
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::DressupMetadata> Metadata() const = 0;
    // The underwear metadata of `Metadata`; InvalidOperationException before the first reply.
    virtual Shared::Models::Dressup::Bidirectional::UnderwearMetadata TopUnderwearMetadata() const = 0;
    virtual Shared::Models::Dressup::Bidirectional::UnderwearMetadata BottomUnderwearMetadata() const = 0;
};

} // namespace Drapo::ApplicationLayer::Cache
