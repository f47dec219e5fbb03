/*
 * Shows and hides a dialog without a model, keeping its flag and its object's active state in
 * step.
 */
#include "Framework/Dialogs/BaseNoTargetDialog.h"

#include "Platform/Engine/GameObject.h"

namespace Framework::Dialogs
{

Platform::Task<> BaseNoTargetDialog::Show()
{
    SetIsShowing(true);
    GetGameObject().SetActive(true);
    return Platform::Task<>::CompletedTask();
}

void BaseNoTargetDialog::Hide()
{
    SetIsShowing(false);
    GetGameObject().SetActive(false);
    // Comes last so that `Close` listeners and resumed waiters find the dialog already marked
    // hidden and inactive.
    BaseDialog::Hide();
}

} // namespace Framework::Dialogs
