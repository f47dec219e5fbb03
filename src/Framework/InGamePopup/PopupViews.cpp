#include "Framework/InGamePopup/AlertView.h"
#include "Framework/InGamePopup/ConfirmView.h"
#include "Platform/Core/Exceptions.h"

// The two popup views share this file: each writes its labels and wires its buttons.

namespace Framework::InGamePopup
{

namespace
{

template <typename T> T& Required(const Platform::Engine::Ref<T>& reference, const char* field)
{
    if (!reference)
        throw Platform::NullReferenceException(std::string("The popup view's '") + field + "' is not set.");
    return *reference;
}

} // namespace

Platform::Engine::UIEvent<>& AlertView::OkClick()
{
    return Required(okButton, "okButton").OnClick();
}

void AlertView::SetTitle(const std::string& text)
{
    Required(title, "title").SetText(text);
}

void AlertView::SetMessage(const std::string& text)
{
    Required(message, "message").SetText(text);
}

void AlertView::SetButtonTitle(const std::string& text)
{
    Required(buttonTitle, "buttonTitle").SetText(text);
}

void AlertView::OnProcessData(const AlertPopupDTO& data)
{
    SetTitle(data.Title);
    SetMessage(data.Message);
    SetButtonTitle(data.ButtonTitle);
    _okClose.Dispose();
    // The view's tasks hold it by a weak handle; the listener itself is disposed in OnDestroy.
    _okClose = OkClick().AddListener([self = Platform::Engine::Ref<AlertView>(this)]
                                     { self->CloseAsync().Forget(); });
}

void AlertView::OnDestroy()
{
    _okClose.Dispose();
    BasePopupViewWith::OnDestroy();
}

Platform::Engine::UIEvent<>& ConfirmView::AcceptClick()
{
    return Required(acceptButton, "acceptButton").OnClick();
}

Platform::Engine::UIEvent<>& ConfirmView::CancelClick()
{
    return Required(cancelButton, "cancelButton").OnClick();
}

void ConfirmView::SetTitle(const std::string& text)
{
    Required(title, "title").SetText(text);
}

void ConfirmView::SetMessage(const std::string& text)
{
    Required(message, "message").SetText(text);
}

void ConfirmView::SetAcceptTitle(const std::string& text)
{
    Required(acceptTitle, "acceptTitle").SetText(text);
}

void ConfirmView::SetCancelTitle(const std::string& text)
{
    Required(cancelTitle, "cancelTitle").SetText(text);
}

void ConfirmView::OnProcessData(const ConfirmPopupDTO& data)
{
    SetTitle(data.Title);
    SetMessage(data.Message);
    SetAcceptTitle(data.Accept.Title);
    SetCancelTitle(data.Cancel.Title);
    // The four handlers live as long as the view (which ends them in its destroy step), in this
    // order: the closing starts, then the action runs.
    const Platform::Engine::Ref<ConfirmView> self(this);
    auto close = [self]
    {
        if (self)
            self->CloseAsync().Forget();
    };
    AcceptClick().AddListener(close).AddTo(*this);
    AcceptClick()
        .AddListener(
            [callback = data.Accept.Callback]
            {
                if (callback)
                    callback();
            })
        .AddTo(*this);
    CancelClick().AddListener(close).AddTo(*this);
    CancelClick()
        .AddListener(
            [callback = data.Cancel.Callback]
            {
                if (callback)
                    callback();
            })
        .AddTo(*this);
}

} // namespace Framework::InGamePopup
