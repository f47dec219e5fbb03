#pragma once

#include "Api/DressUp/Hints/IHintService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/Localization/ILocalization.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"
#include "Views/DressUp/DressCode/DressCodeButton.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::DressUp::Views
{

// A hint's bottom popup: slides up with the hint's localized title and message (and, when it has
// one, the dress-code button for the hint's unmet condition), switches the dress-up view the hint
// asks for, and any close button slides it away, switches it off and tells the hint bus. A second
// hint while shown replaces the texts and slides in again. Main thread only.
class SimpleMessage final : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* LogTag = "SimpleMessage";

    std::vector<Platform::Engine::Ref<Platform::Engine::Button>> close;
    Platform::Engine::Ref<Platform::Engine::Label> titleLabel;
    Platform::Engine::Ref<Platform::Engine::Label> messageLabel;
    Platform::Engine::Ref<DressCodeButton> dressCodeButton;

    void Construct(std::shared_ptr<Api::Localization::ILocalization> localization,
                   std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                   std::shared_ptr<Platform::ILogger> logger,
                   std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> hintService);
    using InjectMethod = Platform::DI::Method<&SimpleMessage::Construct>;

    void Show(const ApplicationLayer::DressUpServices::Hints::HintMessage& message);
    // Starts the slide-out and returns at once.
    void Hide();

    // The hint shown; none while hidden or hiding.
    const std::optional<ApplicationLayer::DressUpServices::Hints::HintMessage>& Shown() const { return _hintMessage; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Task<> PlayHide(Platform::Engine::Ref<SimpleMessage> self);

    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> _hintService;
    std::unique_ptr<PresentationLayer::Views::Common::Dialogs::Animation::BottomAppearAnimationComponent> _animation;
    std::optional<ApplicationLayer::DressUpServices::Hints::HintMessage> _hintMessage;
    std::vector<Platform::Disposable> _closeListeners;
};

} // namespace Drapo::DressUp::Views
