#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform::Engine
{

// The named layers of the game's objects and the masks of layers that cameras cull by. A layer
// is a number from 0 to 31 (GameObject::Layer); the build names these: 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", 8 "Girl" (the dressed model's
// renderers), 9 "BG" (the backgrounds behind the model). A mask has bit `1 << layer` set for every
// layer it holds. Pure functions: safe on any thread.
class LayerMask
{
public:
    // Every layer: a camera's default culling mask.
    static constexpr int Everything = ~0;
    static constexpr int Nothing = 0;

    // The layer of a name (exact, case-sensitive), or -1 when the build has none of that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed layer or a number outside 0 to 31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Whether `mask` holds `layer` (false outside 0 to 31).
    static bool Contains(int mask, int layer);
};

} // namespace Platform::Engine
