#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Views/Common/Localization/Localizer.h"
#include "Views/Common/Dialogs/Animation/IDialogAnimationComponent.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

// The notice that the wallet cannot pay for a pack, sliding in from the bottom over a dimmed
// screen. Its bank button hides it, then shows the bank. Main thread only.
class OutOfCashDialog : public Framework::Dialogs::BaseNoTargetDialog
{
public:
    static constexpr const char* LogTag = "OutOfCashDialog";

    Platform::Engine::Ref<Platform::Engine::Button> bankButton;
    Platform::Engine::Ref<Platform::Engine::GameObject> fade;
    // Labels written with their localized texts at each show.
    struct LocalizedLabel
    {
        Platform::Engine::Ref<Platform::Engine::Label> label;
        Platform::Engine::Ref<::Drapo::Common::Installers::Localization::Localizer> text;
    };
    std::vector<LocalizedLabel> texts;

    void Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&OutOfCashDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    Platform::Task<> Show() override;
    // Runs on without the caller: the slide out, then the close.
    void Hide() override;
    // Runs on without the caller: hides the notice and shows the bank.
    void OpenBank();

protected:
    void Awake() override;
    void Start() override;

private:
    Animation::IDialogAnimationComponent& DialogAnimation();
    static Platform::Task<> HideSequence(Platform::Engine::Ref<OutOfCashDialog> self);
    static Platform::Task<> OpenBankSequence(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                             std::shared_ptr<Platform::ILogger> logger);

    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    std::unique_ptr<Animation::IDialogAnimationComponent> _dialogAnimation;
};

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
