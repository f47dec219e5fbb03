#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Canvas.h"

namespace Drapo::PresentationLayer::Views::Loading
{

// Sets its canvas's world camera to the main camera (the camera tagged "MainCamera") when it is
// created.
class CameraSetter : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Canvas> canvas;

protected:
    void Awake() override;
};

} // namespace Drapo::PresentationLayer::Views::Loading
