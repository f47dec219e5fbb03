#pragma once

#include "Api/Cache/ILooksMetadataService.h"
#include "Services/Cache/UrlPathUtils.h"

#include <memory>

namespace Support::Fakes
{

// Where look pictures live, as a test sets it (`metadata`, none unless set); `Initialize` hands
// the given metadata to the picture addresses, as the service does.
class FakeLooksMetadataService final : public Drapo::ApplicationLayer::Cache::ILooksMetadataService
{
public:
    std::shared_ptr<const Drapo::Shared::Models::Looks::LooksMetadata> Metadata() const override { return metadata; }
    void Initialize(std::shared_ptr<const Drapo::Shared::Models::Looks::LooksMetadata> given) override
    {
        Drapo::ApplicationLayer::API::UrlPathUtils::SetLooksMetadata(std::move(given));
    }

    std::shared_ptr<const Drapo::Shared::Models::Looks::LooksMetadata> metadata;
};

} // namespace Support::Fakes
