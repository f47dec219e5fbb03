#pragma once

#include "Framework/Dialogs/DialoguesPrefabMap.h"
#include "Framework/Dialogs/DialoguesSystem.h"

namespace Framework::Dialogs
{

// The registry over the dialog templates of a DialoguesPrefabMap: a dialog is instantiated from
// its template through the registry's container under the dialog canvas (its creation hook runs
// there), deactivated and registered under its concrete type. A type without a template fails
// with "SettingsDialoguesSystem: Failed to find dialog by '<full name>' type in DialogSettings!"
// and registers nothing.
class SettingsDialoguesSystem final : public DialoguesSystem
{
public:
    using Inject = Platform::DI::Constructor<Platform::DI::DiContainer&, std::shared_ptr<DialoguesPrefabMap>,
                                             Platform::Engine::Template, std::shared_ptr<Platform::ILogger>>;
    SettingsDialoguesSystem(Platform::DI::DiContainer& container,
                            std::shared_ptr<DialoguesPrefabMap> settings,
                            Platform::Engine::Template canvasPrefab,
                            std::shared_ptr<Platform::ILogger> logger);

protected:
    Platform::Task<Platform::Engine::Ref<BaseDialog>> Load(std::type_index dialogType,
                                                           std::string typeName) override;

private:
    std::shared_ptr<DialoguesPrefabMap> _settings;
};

} // namespace Framework::Dialogs
