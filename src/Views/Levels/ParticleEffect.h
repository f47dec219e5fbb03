#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Levels
{

// A burst of sparkles around a celebrated element: while it emits, its `sparkles` object shows;
// stopping hides it, and with `withChildren` stops every effect of `subEmitters` too. Playing
// starts only this effect. Main thread only.
class ParticleEffect : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> sparkles;
    std::vector<Platform::Engine::Ref<ParticleEffect>> subEmitters;

    void Play();
    void Stop(bool withChildren = true);
    bool IsEmitting() const { return _emitting; }

private:
    bool _emitting = false;
};

} // namespace Drapo::PresentationLayer::Views::Levels
