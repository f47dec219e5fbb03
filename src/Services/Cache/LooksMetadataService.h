#pragma once

#include "Api/Cache/ILooksMetadataService.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Cache
{

// Keeps the look metadata of the start-up reply and hands it to the picture addresses
// (UrlPathUtils). The reply may lack it: `ProfileLookUrl` then answers none.
class LooksMetadataService final : public ILooksMetadataService, public API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<ILooksMetadataService, API::IInitializeResponseListener>;

    void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) override;
    void Initialize(std::shared_ptr<const Shared::Models::Looks::LooksMetadata> metadata) override;
    std::shared_ptr<const Shared::Models::Looks::LooksMetadata> Metadata() const override { return _metadata; }

private:
    std::shared_ptr<const Shared::Models::Looks::LooksMetadata> _metadata;
};

} // namespace Drapo::ApplicationLayer::Cache
