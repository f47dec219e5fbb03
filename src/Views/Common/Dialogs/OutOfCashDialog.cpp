/*
 * Shows the notice with a slide and a backdrop, and leads on to the bank. Show refreshes the texts
 * and starts the slide next to the base show; hide reverses this, closing the base only after the
 * slide has ended. The slide object is built once and shared by both, and opening the bank runs as
 * a separate sequence that does not depend on the notice.
 */
#include "Views/Common/Dialogs/OutOfCashDialog.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Views/Bank/BankDialog.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

using Platform::Engine::Ref;

void OutOfCashDialog::Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                std::shared_ptr<Platform::ILogger> logger)
{
    _dialoguesSystem = std::move(dialoguesSystem);
    _logger = std::move(logger);
}

Animation::IDialogAnimationComponent& OutOfCashDialog::DialogAnimation()
{
    // Built on first use and then kept. The logger is fixed at that moment, so injection has to
    // come first for the injected one to be used.
    if (!_dialogAnimation)
        _dialogAnimation = std::make_unique<Animation::BottomAppearAnimationComponent>(
            static_cast<Platform::Engine::RectTransform&>(GetTransform()),
            _logger ? _logger : Platform::DefaultLoggerShared());
    return *_dialogAnimation;
}

void OutOfCashDialog::Awake()
{
    BaseNoTargetDialog::Awake();
    // Called only to build the slide early; the result is not needed here.
    DialogAnimation();
}

void OutOfCashDialog::Start()
{
    BaseNoTargetDialog::Start();
    // Owned by the dialog: `this` is alive at every click.
    if (auto* button = bankButton.Get())
        button->OnClick().AddListener([this] { OpenBank(); }).AddTo(*this);
}

Platform::Task<> OutOfCashDialog::Show()
{
    // An entry lacking its label or its text is skipped, and the label keeps what it had.
    for (auto& entry : texts)
        if (auto* label = entry.label.Get())
            if (auto* text = entry.text.Get())
                label->SetText(text->Text());
    if (auto* backdrop = fade.Get())
        backdrop->SetActive(true);
    // The slide is not awaited: the returned task covers the base show alone, and a failed slide
    // does not fail it.
    DialogAnimation().ShowExternal().Forget();
    return BaseNoTargetDialog::Show();
}

void OutOfCashDialog::Hide()
{
    HideSequence(Ref<OutOfCashDialog>(this)).Forget();
}

Platform::Task<> OutOfCashDialog::HideSequence(Ref<OutOfCashDialog> self)
{
    // The backdrop goes at once, before the panel starts to slide out.
    if (auto* backdrop = self->fade.Get())
        backdrop->SetActive(false);
    Platform::Task<> slide = self->DialogAnimation().HideExternal(LogTag);
    // A failed slide is absorbed by the animation, so the close below still follows.
    co_await slide;
    if (!self)
        co_return;
    self->BaseNoTargetDialog::Hide();
}

void OutOfCashDialog::OpenBank()
{
    // Returns while the notice is still sliding, so fetching the bank overlaps with the slide out.
    Hide();
    OpenBankSequence(_dialoguesSystem, _logger ? _logger : Platform::DefaultLoggerShared()).Forget();
}

// Static and holding shared pointers, so it can finish even if the notice is destroyed meanwhile.
Platform::Task<> OutOfCashDialog::OpenBankSequence(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                                   std::shared_ptr<Platform::ILogger> logger)
{
    std::exception_ptr failure;
    try
    {
        auto fetched = dialoguesSystem->Get<Bank::BankDialog>();
        Ref<Bank::BankDialog> bank = co_await fetched;
        // An empty reference ends the sequence without showing or logging anything.
        if (auto* dialog = bank.Get())
        {
            Platform::Task<> shown = dialog->Show();
            co_await shown;
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Covers errors from fetching the bank as well as from showing it; as nobody awaits this task,
    // the log is where they surface.
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure, "Failed to show BankDialog dialog");
}

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
