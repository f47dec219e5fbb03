#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/CanvasGroup.h"

namespace Drapo::PresentationLayer::Views::Common
{

// A canvas group and the opacity a view gives it when it shows.
struct CanvasGroupWithCustomInitAlpha
{
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;
    float initAlpha = 1.0f;

    Platform::Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
    float InitAlpha() const { return initAlpha; }
};

} // namespace Drapo::PresentationLayer::Views::Common
