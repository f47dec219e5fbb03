#pragma once

#include "Api/DeepLinks/IDeepLinkService.h"
#include "CompositionRoot/Placeholders/Placeholder.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the deep links until they are received: no link ever names a challenge.
class DeepLinkServicePlaceholder final : public Placeholder, public Api::DeepLinks::IDeepLinkService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::DeepLinks::IDeepLinkService>;

    explicit DeepLinkServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IDeepLinkService", std::move(loggerProvider))
    {
    }

    const Platform::Rx::ReactiveProperty<std::optional<std::string>>& OnLinkOpen() const override
    {
        Called("OnLinkOpen");
        return _onLinkOpen;
    }

private:
    Platform::Rx::ReactiveProperty<std::optional<std::string>> _onLinkOpen;
};

} // namespace Drapo::CompositionRoot::Placeholders
