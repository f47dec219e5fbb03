#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Graphic.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Bank
{

// A picture with an active and an inactive look: active, the objects of `onlyActiveObjects`
// show, those of `onlyDisabledObjects` hide and the graphics are white; inactive, the other way
// round, with the graphics tinted `disableColor`. Unset entries are skipped.
class ActivationImage : public Platform::Engine::Behaviour
{
public:
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> onlyActiveObjects;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> onlyDisabledObjects;
    std::vector<Platform::Engine::Ref<Platform::Engine::Graphic>> activeGraphics;
    Platform::Engine::Color disableColor{0.5f, 0.5f, 0.5f, 1.0f};

    void Activate() { Set(true); }
    void Deactivate() { Set(false); }

private:
    void Set(bool active);
};

} // namespace Drapo::PresentationLayer::Views::Bank
