#pragma once

#include "Api/Popups/IPopupService.h"
#include "CompositionRoot/Placeholders/Placeholder.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the blocking popups until their view is built: nothing shows, and the callback
// handed back is one that no popup will ever raise (as if the player never answered).
class PopupServicePlaceholder final : public Placeholder, public Api::Popups::IPopupService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Popups::IPopupService>;

    explicit PopupServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IPopupService", std::move(loggerProvider))
    {
    }

    std::shared_ptr<Api::Popups::PopupCallback> Show(Api::Popups::PopupBlockerModel) override
    {
        Called("Show");
        return std::make_shared<Api::Popups::PopupCallback>();
    }
    std::shared_ptr<Api::Popups::PopupCallback> Show(Api::Popups::PopupModel) override
    {
        Called("Show(PopupModel)");
        return std::make_shared<Api::Popups::PopupCallback>();
    }
    std::shared_ptr<Api::Popups::PopupCallback> ShowGameProcessing(Api::Popups::PopupBlockerModel) override
    {
        Called("ShowGameProcessing");
        return std::make_shared<Api::Popups::PopupCallback>();
    }
    void Reset() override { Called("Reset"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
