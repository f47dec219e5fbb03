#include "Platform/Engine/Sprites/SpriteMask.h"

#include "Platform/Engine/Sprites/Detail/SpriteWorld.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine
{

void SpriteMask::SetAlphaCutoff(float value)
{
    _alphaCutoff = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

bool SpriteMask::ActsOn(int sortingOrder) const
{
    return !_customRange || (_backSortingOrder < sortingOrder && sortingOrder <= _frontSortingOrder);
}

SpriteMask::~SpriteMask()
{
    // Normally unlisted by OnDisable already; this covers one freed without its hooks.
    Detail::SpriteWorld::Remove(*this);
}

void SpriteMask::OnEnable()
{
    Detail::SpriteWorld::Add(*this);
}

void SpriteMask::OnDisable()
{
    Detail::SpriteWorld::Remove(*this);
}

} // namespace Platform::Engine
