#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Label.h"

#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// A card's passing message (a locked item's unlock level): shown at full opacity, it fades out
// over a second after `delay` seconds and hides itself; a new show restarts from full opacity.
class CardHint final : public Platform::Engine::Behaviour
{
public:
    static constexpr float FadeSeconds = 1.0f;

    Platform::Engine::Ref<Platform::Engine::Label> label;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;

    void Show(const std::string& message, float delay);
    void Hide();

protected:
    void OnDestroy() override;

private:
    void KillFade();
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
