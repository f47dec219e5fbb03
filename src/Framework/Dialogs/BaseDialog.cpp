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
    // Both handles are disposed in OnDestroy: `this` is alive whenever a click arrives.
    if (auto* button = closeButton.Get())
        _closeClick = button->OnClick().AddListener([this] { Hide(); });
    if (auto* button = outsideButton.Get())
        _outsideClick = button->OnClick().AddListener([this] { Hide(); });
}

void BaseDialog::OnDestroy()
{
    _closeClick.Dispose();
    _outsideClick.Dispose();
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
