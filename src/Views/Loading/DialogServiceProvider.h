/*
 * A thin adapter that lets the scene layer raise and drop the full-screen loader without knowing
 * the dialog system behind it.
 */
#pragma once

#include "Api/Scenes/IDialogServiceProvider.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Loading
{

// The full-screen waiting loader through the dialog system.
class DialogServiceProvider final : public ApplicationLayer::Scenes::IDialogServiceProvider
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>>;

    explicit DialogServiceProvider(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem)
        : _dialoguesSystem(std::move(dialoguesSystem))
    {
    }

    // True shows the loader, false hides it.
    Platform::Task<> FullScreenLoader(bool show) override;

private:
    // Shared ownership keeps the dialog system alive as long as this provider.
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
};

} // namespace Drapo::PresentationLayer::Views::Loading
