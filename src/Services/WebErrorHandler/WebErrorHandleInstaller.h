#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::WebErrorHandler
{

// Binds `IWebErrorHandle` to `WebErrorHandle`, one instance for the run.
class WebErrorHandleInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::WebErrorHandler
