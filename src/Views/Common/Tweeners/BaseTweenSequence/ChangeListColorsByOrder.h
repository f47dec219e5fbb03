#pragma once

#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"
#include "Views/Common/Tweeners/BaseTweenSequence/BaseTweenSequence.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
{

// Images recoloured one after another after `delayToStartAnimations`, each over its entry's
// `delay` (linear).
class ChangeListColorsByOrder : public BaseTweenSequence
{
public:
    struct ImageAndColors
    {
        Platform::Engine::Ref<Platform::Engine::Image> image;
        Platform::Engine::Color32 color;
        // The duration of this entry's recolouring.
        float delay = 0.0f;
    };

    float delayToStartAnimations = 0.0f;
    std::vector<ImageAndColors> settings;

    Platform::Task<> Run() override;
    // Every entry's colour at once, in list order.
    void ForceSet();
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
