/*
 * Turns a requested dialog type into an inactive object under the dialog canvas: Load looks the
 * template up, instantiates it, checks the root for a dialog component, switches the object off
 * and registers it through the base class. It is no coroutine, so its failures are thrown straight
 * from the call and the task it returns is already complete. Registration comes last, so a failed
 * load never leaves an entry behind.
 */
#include "Framework/Dialogs/SettingsDialoguesSystem.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Instantiator.h"

namespace Framework::Dialogs
{

SettingsDialoguesSystem::SettingsDialoguesSystem(Platform::DI::DiContainer& container,
                                                 std::shared_ptr<DialoguesPrefabMap> settings,
                                                 Platform::Engine::Template canvasPrefab,
                                                 std::shared_ptr<Platform::ILogger> logger)
    : DialoguesSystem(container, std::move(canvasPrefab), std::move(logger)), _settings(std::move(settings))
{
    // Load dereferences the map without a check of its own.
    if (!_settings)
        throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'settings')");
}

Platform::Task<Platform::Engine::Ref<BaseDialog>> SettingsDialoguesSystem::Load(std::type_index dialogType,
                                                                                std::string typeName)
{
    const Platform::Engine::Template* prefab = _settings->GetPrefabByType(dialogType);
    if (prefab == nullptr)
        throw Platform::Exception("SettingsDialoguesSystem: Failed to find dialog by '" + typeName +
                                  "' type in DialogSettings!");
    Platform::Engine::GameObject& instance =
        Platform::Engine::Instantiator(Container())
            .InstantiateTemplate(*prefab, &DialogCanvas().GetTransform());
    BaseDialog* dialog = instance.GetComponent<BaseDialog>();
    if (dialog == nullptr)
    {
        // The instance already hangs under the canvas; without this an unregistered object would
        // stay there after the throw. The message below reads the template, not the destroyed
        // instance.
        Platform::Engine::Object::DestroyImmediate(instance);
        throw Platform::InvalidOperationException("The template " + prefab->Name() +
                                                  " has no dialog on its root.");
    }
    instance.SetActive(false);
    // The key is the runtime type of the component found; dialogType serves only for the template
    // lookup.
    Add(std::type_index(typeid(*dialog)), *dialog);
    return Platform::Task<Platform::Engine::Ref<BaseDialog>>::FromResult(
        Platform::Engine::Ref<BaseDialog>(*dialog));
}

} // namespace Framework::Dialogs
