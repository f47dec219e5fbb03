#pragma once

#include "Api/Initialization/IInitializeResponseListener.h"
#include "Platform/DI/Injection.h"

namespace Drapo::ApplicationLayer::Cache
{

// Hands the challenge picture formats of the start-up reply to the picture addresses
// (UrlPathUtils). A reply without challenge metadata fails `Initialize`.
class ChallengesMetaDataService final : public API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<API::IInitializeResponseListener>;

    void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) override;
};

} // namespace Drapo::ApplicationLayer::Cache
