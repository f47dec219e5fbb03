#pragma once

#include "Drapo/Shared/Models/Looks/LooksMetadata.h"

#include <memory>

namespace Drapo::ApplicationLayer::Cache
{

// Where look pictures live, from the last start-up reply. Main thread only.
class ILooksMetadataService
{
public:
    virtual ~ILooksMetadataService() = default;

    // None before a start-up reply carried look metadata.
    virtual std::shared_ptr<const Shared::Models::Looks::LooksMetadata> Metadata() const = 0;
    // Hands the metadata to the picture addresses only; `Metadata` stays as it is.
    virtual void Initialize(std::shared_ptr<const Shared::Models::Looks::LooksMetadata> metadata) = 0;
};

} // namespace Drapo::ApplicationLayer::Cache
