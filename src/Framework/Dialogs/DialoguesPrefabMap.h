#pragma once

#include "Framework/Dialogs/BaseDialog.h"
#include "Platform/DI/TypeName.h"
#include "Platform/Engine/Template.h"

#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Framework::Dialogs
{

// One dialog template, known by the concrete dialog class on its root.
struct DialogPrefab
{
    std::optional<std::type_index> type;
    std::string typeName;
    Platform::Engine::Template prefab;

    // TDialog is the concrete class of the root's dialog component.
    template <typename TDialog> static DialogPrefab Of(const Platform::Engine::TypedTemplate<TDialog>& prefab)
    {
        static_assert(std::is_base_of_v<BaseDialog, TDialog>, "a dialog template's root is a BaseDialog");
        return {std::type_index(typeid(TDialog)), Platform::DI::TypeName<TDialog>(), prefab.GetTemplate()};
    }
};

// The settings asset of the dialog templates. The map by concrete type is built from `prefabs`
// on the first lookup and kept: two templates of one type fail it with the collection's
// ArgumentException, an empty entry with NullReferenceException (and the next lookup tries
// again).
class DialoguesPrefabMap
{
public:
    std::vector<DialogPrefab> prefabs;

    // The template of that concrete type, or none.
    const Platform::Engine::Template* GetPrefabByType(std::type_index dialogType);

private:
    const std::unordered_map<std::type_index, Platform::Engine::Template>& Prefabs();

    std::optional<std::unordered_map<std::type_index, Platform::Engine::Template>> _prefabsDic;
};

} // namespace Framework::Dialogs
