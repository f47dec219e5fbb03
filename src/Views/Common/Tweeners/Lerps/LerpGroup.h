#pragma once

#include "Platform/Engine/Ref.h"
#include "Views/Common/Tweeners/Lerps/BaseLerpObject.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// One progress for several lerp objects: `SetProgress` stores it as given (unclamped) and hands
// it to every object in list order.
class LerpGroup : public BaseLerpObject
{
public:
    std::vector<Platform::Engine::Ref<BaseLerpObject>> lerpObjects;

    float CurrentProgress() const { return _currentProgress; }
    void SetProgress(float progress) override;

private:
    float _currentProgress = 0.0f;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
