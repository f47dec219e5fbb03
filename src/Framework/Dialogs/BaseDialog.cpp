#include "Framework/Dialogs/BaseDialog.h"

namespace Framework::Dialogs
{

void BaseDialog::Construct(std::shared_ptr<Core::Builders::PresenterBuilder> builder)
{
    Builder = std::move(builder);
}

void BaseDialog::Awake()
{
    if (hideOnAwake)
        Hide();
}

void BaseDialog::Start()
{
    // Owned by the dialog, which ends them in its destroy step: `this` is alive whenever a click
    // arrives.
    if (auto* button = closeButton.Get())
        button->OnClick().AddListener([this] { Hide(); }).AddTo(*this);
    if (auto* button = outsideButton.Get())
        button->OnClick().AddListener([this] { Hide(); }).AddTo(*this);
}

void BaseDialog::Hide()
{
    _close.Invoke();
    if (_closingCompletionSource)
    {
        Platform::TaskCompletionSource<> source = *_closingCompletionSource;
        _closingCompletionSource.reset();
        source.TrySetResult();
    }
}

Platform::Task<> BaseDialog::WaitForClosed()
{
    if (!_closingCompletionSource)
        _closingCompletionSource.emplace();
    return _closingCompletionSource->Task();
}

} // namespace Framework::Dialogs
