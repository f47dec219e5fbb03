/*
 * Applies the configured place to the dialog on the same object, looking the component up when no
 * live handle to it is held.
 */
#include "Framework/Dialogs/SiblingIndexSetter.h"

#include "Platform/Engine/GameObject.h"

namespace Framework::Dialogs
{

void SiblingIndexSetter::Set()
{
    // Tested before isLast, so isLast has no effect while siblingIndex is negative.
    if (siblingIndex < 0)
        return;
    if (!_dialog)
        _dialog = Platform::Engine::Ref<BaseDialog>(GetComponent<BaseDialog>());
    BaseDialog* dialog = _dialog.Get();
    if (dialog == nullptr)
        return;
    if (isLast)
        dialog->GetTransform().SetAsLastSibling();
    else
        dialog->GetTransform().SetSiblingIndex(siblingIndex);
}

} // namespace Framework::Dialogs
