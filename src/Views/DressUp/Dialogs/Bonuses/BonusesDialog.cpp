/*
 * Shows and hides the bonuses dialog with a slide from the bottom and a dimmed backdrop. Show
 * starts the slide and goes on to the base dialog at once, while hiding waits for the slide out
 * before the base closes.
 */
#include "Views/DressUp/Dialogs/Bonuses/BonusesDialog.h"

#include "Platform/Engine/UI/RectTransform.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Bonuses
{

using Platform::Engine::Ref;

void BonusesDialog::Construct(std::shared_ptr<Platform::ILogger> logger)
{
    _logger = std::move(logger);
}

void BonusesDialog::Awake()
{
    BaseNoTargetDialog::Awake();
    // Without a RectTransform there is no animation, and the dialog then opens and closes without
    // a slide.
    if (auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&GetTransform()))
        _dialogAnimation = std::make_unique<Common::Dialogs::Animation::BottomAppearAnimationComponent>(
            *rect, _logger ? _logger : Platform::DefaultLoggerShared());
}

Platform::Task<> BonusesDialog::Show()
{
    if (_dialogAnimation)
        _dialogAnimation->ShowExternal().Forget();
    if (auto* backdrop = fade.Get())
        backdrop->SetActive(true);
    return BaseNoTargetDialog::Show();
}

void BonusesDialog::Hide()
{
    HideSequence(Ref<BonusesDialog>(this)).Forget();
}

Platform::Task<> BonusesDialog::HideSequence(Ref<BonusesDialog> self)
{
    if (auto* backdrop = self->fade.Get())
        backdrop->SetActive(false);
    if (self->_dialogAnimation)
    {
        Platform::Task<> slide = self->_dialogAnimation->HideExternal(LogTag);
        co_await slide;
    }
    // The dialog may have been destroyed during the slide, so the Ref is checked again before it
    // is used.
    if (self)
        self->BaseNoTargetDialog::Hide();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Bonuses
