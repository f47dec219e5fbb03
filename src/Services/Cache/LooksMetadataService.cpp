/*
 * Copies the reply's optional look metadata into one shared object, which both this service and
 * `UrlPathUtils` then hold.
 */
#include "Services/Cache/LooksMetadataService.h"

#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::ApplicationLayer::Cache
{

void LooksMetadataService::Initialize(const Shared::Models::Users::Responses::InitializationResponse& response)
{
    std::shared_ptr<const Shared::Models::Looks::LooksMetadata> metadata;
    if (response.LooksMetadata)
        metadata = std::make_shared<const Shared::Models::Looks::LooksMetadata>(*response.LooksMetadata);
    // Passes a copy of the pointer, since the next line moves it away. Null is passed on too and
    // replaces earlier metadata.
    Initialize(metadata);
    _metadata = std::move(metadata);
}

void LooksMetadataService::Initialize(std::shared_ptr<const Shared::Models::Looks::LooksMetadata> metadata)
{
    API::UrlPathUtils::SetLooksMetadata(std::move(metadata));
}

} // namespace Drapo::ApplicationLayer::Cache
