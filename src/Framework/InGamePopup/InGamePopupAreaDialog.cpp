/*
 * Ties the base dialog's showing and hiding to the area's transition, the base going first in both
 * directions, and signals `Hided`, which ends the wait of a popup being shown.
 */
#include "Framework/InGamePopup/InGamePopupAreaDialog.h"

namespace Framework::InGamePopup
{

Platform::Task<> InGamePopupAreaDialog::Show()
{
    return PlayIn(Platform::Engine::Ref<InGamePopupAreaDialog>(this));
}

Platform::Task<> InGamePopupAreaDialog::PlayIn(Platform::Engine::Ref<InGamePopupAreaDialog> self)
{
    Platform::Task<> based = self->BaseNoTargetDialog::Show();
    co_await based;
    if (auto* played = self->transition.Get())
    {
        Platform::Task<> in = played->PlayInAsync();
        co_await in;
    }
}

void InGamePopupAreaDialog::Hide()
{
    BaseNoTargetDialog::Hide();
    if (!_disposed)
        _hided.OnNext({});
    // Not awaited, so `Hide` returns while the fade may still be running.
    if (auto* played = transition.Get())
        played->PlayOutAsync().Forget();
}

void InGamePopupAreaDialog::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    // Only signals; the subject itself is ended in `OnDestroy`, after this call.
    _hided.OnNext({});
    if (auto* played = transition.Get())
        played->Dispose();
}

void InGamePopupAreaDialog::OnDestroy()
{
    BaseNoTargetDialog::OnDestroy();
    Dispose();
    _hided.Dispose();
}

} // namespace Framework::InGamePopup
