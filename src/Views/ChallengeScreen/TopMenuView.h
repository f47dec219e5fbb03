#pragma once

#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

// The home screen's top menu: while enabled, a tap on its settings button (when it has one) shows
// the settings panel. A show that fails is logged and changes nothing. Main thread only.
class TopMenuView final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> settingsButton;

    void Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&TopMenuView::Construct>;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSettingsClick();

    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Rx::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
