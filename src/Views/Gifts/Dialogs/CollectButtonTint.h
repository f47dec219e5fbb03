#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// Paints a collect button's picture in its boosted or its plain colour.
class CollectButtonTint final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> buttonImage;
    Platform::Engine::Color boostedColor{1.0f, 0.75f, 0.2f, 1.0f};
    Platform::Engine::Color plainColor{0.3f, 0.72f, 0.42f, 1.0f};

    void Initialize(bool boosted)
    {
        if (auto* image = buttonImage.Get())
            image->SetColor(boosted ? boostedColor : plainColor);
    }
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
