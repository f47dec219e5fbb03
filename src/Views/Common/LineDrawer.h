#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::PresentationLayer::Views::Common
{

// A straight bar between two points: centred between their local positions, as long as the
// distance between them and `lineThickness` thick, turned by the angle of the line (the full
// angle from the left point to the right one; two equal points give no turn). Placed whenever it
// is enabled and on DrawLine; the two points are swapped so that `point1` is the left one.
class LineDrawer : public Platform::Engine::Behaviour
{
public:
    float lineThickness = 5.0f;
    Platform::Engine::Ref<Platform::Engine::RectTransform> point1;
    Platform::Engine::Ref<Platform::Engine::RectTransform> point2;
    Platform::Engine::Ref<Platform::Engine::RectTransform> rectTransform;

    void DrawLine();
    // Activates the line's object one frame later (which places it).
    Platform::Task<> EnableAfterFrame();

protected:
    void OnEnable() override { DrawLine(); }

private:
    static Platform::Task<> ActivateNextFrame(Platform::Engine::Ref<LineDrawer> self);
};

} // namespace Drapo::PresentationLayer::Views::Common
