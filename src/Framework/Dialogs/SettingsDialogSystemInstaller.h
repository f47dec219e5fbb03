#pragma once

#include "Framework/Dialogs/BaseDialoguesSystemInstaller.h"
#include "Framework/Dialogs/DialoguesPrefabMap.h"

#include <memory>

namespace Framework::Dialogs
{

// The base bindings, then DialoguesSystem bound to one SettingsDialoguesSystem over `settings`
// and `canvasPrefab`.
class SettingsDialogSystemInstaller final : public BaseDialoguesSystemInstaller
{
public:
    std::shared_ptr<DialoguesPrefabMap> settings;

protected:
    void InstallBindings() override;
};

} // namespace Framework::Dialogs
