#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Bonuses
{

// The dialog that explains the score bonuses: it slides up over a dimmed screen; its content is
// its template's.
class BonusesDialog final : public ::Framework::Dialogs::BaseNoTargetDialog
{
public:
    static constexpr const char* LogTag = "BonusesDialog";

    Platform::Engine::Ref<Platform::Engine::GameObject> fade;

    void Construct(std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&BonusesDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    Platform::Task<> Show() override;
    // Runs on without the caller: the slide out, then the close.
    void Hide() override;

protected:
    void Awake() override;

private:
    static Platform::Task<> HideSequence(Platform::Engine::Ref<BonusesDialog> self);

    std::shared_ptr<Platform::ILogger> _logger;
    std::unique_ptr<Common::Dialogs::Animation::BottomAppearAnimationComponent> _dialogAnimation;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Bonuses
