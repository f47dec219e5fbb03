#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/Common/Dialogs/Animation/IDialogAnimationComponent.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Bank
{

// The bank: the exchange packs and the ways to more currency, in one scroll area, sliding in from
// the right. Each opening starts at the top of the scroll area and is tracked once: opening it
// while it shows, or while it slides in, does nothing. Hiding slides it out, then closes it
// (raising `Close`). Main thread only.
class BankDialog : public Framework::Dialogs::BaseNoTargetDialog
{
public:
    static constexpr const char* LogTag = "BankDialog";

    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;

    void Construct(std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&BankDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    // Showing from the start of its slide in to the end of its slide out.
    bool IsShowing() const override { return _opening || BaseNoTargetDialog::IsShowing(); }
    Platform::Task<> Show() override;
    // Runs on without the caller: the slide out, then the close.
    void Hide() override;


protected:
    void Awake() override;

private:
    Common::Dialogs::Animation::IDialogAnimationComponent& Animation();
    static Platform::Task<> ShowSequence(Platform::Engine::Ref<BankDialog> self);
    static Platform::Task<> HideSequence(Platform::Engine::Ref<BankDialog> self);

    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::unique_ptr<Common::Dialogs::Animation::IDialogAnimationComponent> _animation;
    bool _opening = false;
};

} // namespace Drapo::PresentationLayer::Views::Bank
