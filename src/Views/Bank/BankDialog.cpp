/*
 * Slides the bank in and out around the base dialog's own show and hide. `Show` marks the dialog
 * as opening, then a coroutine slides it in before showing the base dialog; `Hide` slides it out
 * before closing the base dialog. Both coroutines hold a `Ref` and test it after the slide, as the
 * dialog may be destroyed meanwhile.
 */
#include "Views/Bank/BankDialog.h"

#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::Bank
{

using Platform::Engine::Ref;

void BankDialog::Construct(std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                           std::shared_ptr<Platform::ILogger> logger)
{
    _gameEventsService = std::move(gameEventsService);
    _logger = std::move(logger);
}

Common::Dialogs::Animation::IDialogAnimationComponent& BankDialog::Animation()
{
    // Built on first use and kept, with the logger known at that moment; a later `Construct` does
    // not change it.
    if (!_animation)
        _animation = std::make_unique<Common::Dialogs::Animation::RightAppearAnimationComponent>(
            static_cast<Platform::Engine::RectTransform&>(GetTransform()),
            _logger ? _logger : Platform::DefaultLoggerShared());
    return *_animation;
}

void BankDialog::Awake()
{
    BaseNoTargetDialog::Awake();
    Animation();
}

Platform::Task<> BankDialog::Show()
{
    if (IsShowing())
        return Platform::Task<>::CompletedTask();
    // Set before the slide starts, so that a second call during the slide returns early instead of
    // tracking and sliding again.
    _opening = true;
    if (_gameEventsService)
        _gameEventsService->TrackOpenShop();
    if (auto* scroll = scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(1.0f);
    return ShowSequence(Ref<BankDialog>(this));
}

Platform::Task<> BankDialog::ShowSequence(Ref<BankDialog> self)
{
    std::exception_ptr failure;
    try
    {
        Platform::Task<> slide = self->Animation().ShowExternal();
        co_await slide;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Tested before the failure, because clearing `_opening` would touch a destroyed dialog; a
    // failure is dropped in that case.
    if (!self)
        co_return;
    if (failure)
    {
        self->_opening = false;
        std::rethrow_exception(failure);
    }
    Platform::Task<> shown = self->BaseNoTargetDialog::Show();
    co_await shown;
}

void BankDialog::Hide()
{
    HideSequence(Ref<BankDialog>(this)).Forget();
}

Platform::Task<> BankDialog::HideSequence(Ref<BankDialog> self)
{
    Platform::Task<> slide = self->Animation().HideExternal(LogTag);
    co_await slide;
    if (!self)
        co_return;
    self->_opening = false;
    self->BaseNoTargetDialog::Hide();
}

} // namespace Drapo::PresentationLayer::Views::Bank
