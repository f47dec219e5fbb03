#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Views/Common/Tweeners/Lerps/BaseLerpObject.h"
#include "Views/Common/Tweeners/Lerps/Path.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// A transform placed along a path: the path's position and rotation at the progress (not
// clamped here; the path clamps each piece).
class PathLerp : public BaseLerpObject
{
public:
    Lerps::Path path;
    Platform::Engine::Ref<Platform::Engine::Transform> lerpObject;

    Lerps::Path& GetPath() { return path; }
    void SetPath(Lerps::Path value) { path = std::move(value); }

    void SetProgress(float progress) override;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
