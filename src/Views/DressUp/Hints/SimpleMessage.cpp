/*
 * Shows a hint's texts, condition button and requested view in a popup, and closes it again on a
 * tap. `Awake` prepares the slide animation and `Start` hooks up the close buttons, which all lead
 * to `Hide`. From there a coroutine plays the slide-out, switches the object off and then calls
 * the hint service. Null services and empty references are skipped one by one, so a partly wired
 * popup still shows what it can.
 */
#include "Views/DressUp/Hints/SimpleMessage.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <utility>

namespace Drapo::DressUp::Views
{

using ApplicationLayer::DressUpServices::Hints::HintMessage;
using ApplicationLayer::UserServices::ViewType;

void SimpleMessage::Construct(std::shared_ptr<Api::Localization::ILocalization> localization,
                              std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                              std::shared_ptr<Platform::ILogger> logger,
                              std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> hintService)
{
    _localization = std::move(localization);
    _dressUpViewService = std::move(dressUpViewService);
    _logger = std::move(logger);
    _hintService = std::move(hintService);
}

void SimpleMessage::Awake()
{
    // Sliding needs a RectTransform; with another kind of transform `_animation` stays null and
    // the popup appears and disappears without motion.
    if (auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&GetGameObject().GetTransform()))
        _animation = std::make_unique<PresentationLayer::Views::Common::Dialogs::Animation::BottomAppearAnimationComponent>(
            *rect, _logger ? _logger : Platform::DefaultLoggerShared());
}

void SimpleMessage::Start()
{
    for (const auto& button : close)
        if (auto* control = button.Get())
            _closeListeners.push_back(control->OnClick().AddListener([this] { Hide(); }));
}

void SimpleMessage::OnDestroy()
{
    // A close button destroyed first keeps its own handle.
    for (std::size_t i = 0; i < _closeListeners.size() && i < close.size(); ++i)
        if (close[i])
            _closeListeners[i].Dispose();
    _closeListeners.clear();
}

void SimpleMessage::Show(const HintMessage& message)
{
    GetGameObject().SetActive(true);
    _hintMessage = message;
    if (_animation)
        _animation->ShowExternal().Forget();
    // Without a localization service the key itself is shown.
    if (auto* title = titleLabel.Get())
        title->SetText(_localization ? _localization->GetLocalization(message.TitleLocalizedKey()) : message.TitleLocalizedKey());
    if (auto* text = messageLabel.Get())
        text->SetText(_localization ? _localization->GetLocalization(message.MessageLocalizedKey())
                                    : message.MessageLocalizedKey());
    // Set for each hint, so the button does not keep the previous hint's condition.
    if (auto* button = dressCodeButton.Get())
        button->SetModel(message.RequirementModel());
    if (message.ViewTypeOnOpen() != ViewType::None && _dressUpViewService)
        _dressUpViewService->ChangeViewType(message.ViewTypeOnOpen());
}

void SimpleMessage::Hide()
{
    // Cleared before the slide-out, so `Shown` is already empty while the popup is still moving.
    _hintMessage.reset();
    PlayHide(Platform::Engine::Ref<SimpleMessage>(this)).Forget();
}

// Static with a `Ref` instead of `this`, because the popup can be destroyed while the coroutine
// waits.
Platform::Task<> SimpleMessage::PlayHide(Platform::Engine::Ref<SimpleMessage> self)
{
    // The slide-out reports its own failure (a warning under the tag) and ends all the same.
    if (self->_animation && self->GetGameObject().ActiveInHierarchy())
    {
        Platform::Task<> hidden = self->_animation->HideExternal(LogTag);
        co_await hidden;
    }
    // Checked again after the wait: for a popup destroyed meanwhile there is nothing to switch
    // off, and the hint service is not called.
    if (!self)
        co_return;
    self->GetGameObject().SetActive(false);
    if (auto hints = self->_hintService)
        hints->CloseHint();
}

} // namespace Drapo::DressUp::Views
