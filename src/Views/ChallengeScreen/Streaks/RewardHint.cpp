/*
 * Slides a hint in and out around switching its object on and off. The close buttons are wired
 * only while the hint is open: Show connects them, and Hide or destruction disconnects them.
 */
#include "Views/ChallengeScreen/Streaks/RewardHint.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

void RewardHint::Awake()
{
    // Without a RectTransform there is no animation, and showing and hiding just switch the
    // object.
    if (auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&GetGameObject().GetTransform()))
        _animation = std::make_unique<Common::Dialogs::Animation::BottomAppearAnimationComponent>(
            *rect, Platform::DefaultLoggerShared());
}

void RewardHint::Unwire()
{
    for (auto& listener : _closeListeners)
        listener.Dispose();
    _closeListeners.clear();
}

void RewardHint::Show()
{
    // Old listeners go first, so calling Show twice does not leave two on a button.
    Unwire();
    for (const auto& button : close)
        if (auto* control = button.Get())
            _closeListeners.push_back(control->OnClick().AddListener([this] { Hide(); }));
    GetGameObject().SetActive(true);
    if (_animation)
        _animation->ShowExternal().Forget();
}

void RewardHint::Hide()
{
    Unwire();
    PlayHide(Platform::Engine::Ref<RewardHint>(this)).Forget();
}

Platform::Task<> RewardHint::PlayHide(Platform::Engine::Ref<RewardHint> self)
{
    // An object that is not active in the hierarchy skips the slide and is switched off directly.
    if (self->_animation && self->GetGameObject().ActiveInHierarchy())
    {
        Platform::Task<> hidden = self->_animation->HideExternal(LogTag);
        co_await hidden;
    }
    // The hint may have been destroyed during the slide.
    if (self)
        self->GetGameObject().SetActive(false);
}

void RewardHint::OnDestroy()
{
    Unwire();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
