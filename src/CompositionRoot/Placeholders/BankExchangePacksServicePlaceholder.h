#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Initialization/IInitializeResponseListener.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the bank's exchange packs until they are built: second of the start-up reply's listeners.
class BankExchangePacksServicePlaceholder final : public Placeholder,
    public ApplicationLayer::API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::API::IInitializeResponseListener>;

    explicit BankExchangePacksServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IBankExchangePacksService", std::move(loggerProvider))
    {
    }

    void Initialize(const Shared::Models::Users::Responses::InitializationResponse&) override { Called("Initialize"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
