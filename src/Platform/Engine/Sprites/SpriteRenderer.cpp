#include "Platform/Engine/Sprites/SpriteRenderer.h"

#include "Platform/Engine/Sprites/Detail/SpriteWorld.h"

namespace Platform::Engine
{

SpriteRenderer::~SpriteRenderer()
{
    // Normally unlisted by OnDisable already; this covers one freed without its hooks.
    Detail::SpriteWorld::Remove(*this);
}

void SpriteRenderer::OnEnable()
{
    _enableSequence = Detail::SpriteWorld::NextSequence();
    Detail::SpriteWorld::Add(*this);
}

void SpriteRenderer::OnDisable()
{
    Detail::SpriteWorld::Remove(*this);
}

} // namespace Platform::Engine
