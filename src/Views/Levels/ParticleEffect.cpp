/*
 * Switches the sparkles object together with the emitting flag, and hands a stop down through the
 * nested effects.
 */
#include "Views/Levels/ParticleEffect.h"

namespace Drapo::PresentationLayer::Views::Levels
{

void ParticleEffect::Play()
{
    _emitting = true;
    if (auto* shown = sparkles.Get())
        shown->SetActive(true);
}

void ParticleEffect::Stop(bool withChildren)
{
    _emitting = false;
    if (auto* shown = sparkles.Get())
        shown->SetActive(false);
    if (!withChildren)
        return;
    // Passing true carries the stop on to deeper levels.
    for (auto& child : subEmitters)
        if (auto* effect = child.Get())
            effect->Stop(true);
}

} // namespace Drapo::PresentationLayer::Views::Levels
