/*
 * Stores a copy of the reply's dress-up metadata and answers from it; until a reply has succeeded,
 * `Metadata` gives null while the underwear getters throw.
 */
#include "Services/Cache/ClothesMetadataService.h"

#include "Platform/Core/Exceptions.h"
#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::ApplicationLayer::Cache
{

using Shared::Models::Dressup::Bidirectional::DressupMetadata;
using Shared::Models::Dressup::Bidirectional::UnderwearMetadata;

void ClothesMetadataService::Initialize(const Shared::Models::Users::Responses::InitializationResponse& response)
{
    if (!response.DressupMetadata)
        throw Platform::InvalidOperationException("The start-up reply carries no dress-up metadata.");
    // A new object replaces the old one instead of changing it, so a caller still holding an
    // earlier pointer keeps consistent data.
    _metadata = std::make_shared<const DressupMetadata>(*response.DressupMetadata);
    API::UrlPathUtils::SetImageUrls(_metadata->ImageUrls.ToOptional());
}

std::shared_ptr<const DressupMetadata> ClothesMetadataService::Metadata() const
{
    return _metadata;
}

UnderwearMetadata ClothesMetadataService::TopUnderwearMetadata() const
{
    return Required().TopUnderwearMetadata;
}

UnderwearMetadata ClothesMetadataService::BottomUnderwearMetadata() const
{
    return Required().BottomUnderwearMetadata;
}

// Turns a missing pointer into an exception, so the underwear getters never dereference null.
const DressupMetadata& ClothesMetadataService::Required() const
{
    if (!_metadata)
        throw Platform::InvalidOperationException("The dress-up metadata has not arrived yet.");
    return *_metadata;
}

} // namespace Drapo::ApplicationLayer::Cache
