#pragma once

#include "Api/Popups/PopupSettings.h"
#include "Platform/DI/Installer.h"

#include <memory>

namespace Drapo::ApplicationLayer::Popup
{

// The popup hub's scene-data installer: binds `settings` (the defaults when the scene data sets
// none) as `PopupSettings` and one `PopupService` behind both of its contracts, so the raisers
// and the popup layer reach the same hub.
class PopupServicesInstaller final : public Platform::DI::Installer
{
public:
    std::shared_ptr<Api::Popups::PopupSettings> settings;

protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::Popup
