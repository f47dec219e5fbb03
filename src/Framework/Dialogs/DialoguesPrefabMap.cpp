/*
 * Looks up dialog templates by concrete type through a map built lazily from the `prefabs` list.
 * Once built, the map is not refreshed, so later changes to `prefabs` have no effect on lookups.
 */
#include "Framework/Dialogs/DialoguesPrefabMap.h"

#include "Platform/Core/Exceptions.h"

namespace Framework::Dialogs
{

const std::unordered_map<std::type_index, Platform::Engine::Template>& DialoguesPrefabMap::Prefabs()
{
    if (_prefabsDic)
        return *_prefabsDic;
    // Filled as a local and stored only when complete: a throw halfway leaves `_prefabsDic` empty
    // instead of holding part of the entries.
    std::unordered_map<std::type_index, Platform::Engine::Template> built;
    for (const auto& entry : prefabs)
    {
        if (!entry.type || !entry.prefab)
            throw Platform::NullReferenceException("An entry of the dialog templates is empty.");
        // `emplace` keeps the first entry and reports false for a repeated type, which is what
        // triggers the throw.
        if (!built.emplace(*entry.type, entry.prefab).second)
            throw Platform::ArgumentException("An item with the same key has already been added. Key: " +
                                              entry.typeName);
    }
    _prefabsDic = std::move(built);
    return *_prefabsDic;
}

const Platform::Engine::Template* DialoguesPrefabMap::GetPrefabByType(std::type_index dialogType)
{
    const auto& map = Prefabs();
    auto found = map.find(dialogType);
    // The pointer leads into the kept map, so it is valid only as long as this object; the caller
    // does not own it.
    return found != map.end() ? &found->second : nullptr;
}

} // namespace Framework::Dialogs
