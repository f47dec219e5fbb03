/*
 * Finds layers by name or number with a linear search of one constant table, and builds and tests
 * 32-bit masks. GetMask goes through NameToLayer, while Contains looks at bits alone and so also
 * answers for layers the table does not name.
 */
#include "Platform/Engine/Rendering/LayerMask.h"

#include <array>
#include <cstdint>

namespace Platform::Engine
{

namespace
{

struct NamedLayer
{
    int layer;
    std::string_view name;
};

constexpr std::array<NamedLayer, 7> Layers = {{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Girl"},
    {9, "BG"},
}};

} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    for (const auto& entry : Layers)
        if (entry.name == name)
            return entry.layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    for (const auto& entry : Layers)
        if (entry.layer == layer)
            return std::string(entry.name);
    return std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    std::uint32_t mask = 0;
    for (auto name : names)
    {
        const int layer = NameToLayer(name);
        // An unknown name gives -1, which must not reach the shift: a negative shift count is
        // undefined.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::Contains(int mask, int layer)
{
    if (layer < 0 || layer > 31)
        return false;
    // Shifted unsigned, so that bit 31 brings in no sign bits.
    return (static_cast<std::uint32_t>(mask) >> layer & 1u) != 0;
}

} // namespace Platform::Engine
