/*
 * Sets one colour on a list of images in answer to pointer and selection events. The handlers all
 * go through Tint and remember nothing about earlier events, so the latest event alone decides the
 * colour. With the default colours a press gives 0.8 grey and lifting the pointer brings back
 * white.
 */
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Input/EventInterfaces.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The pressed tint of a card's pictures: `downColor` while pressed, `releaseColor` when the
// pointer enters, lifts or the control is selected, and plain white once deselected.
class FadeHack final : public Platform::Engine::Behaviour,
                       public Platform::Engine::IPointerDownHandler,
                       public Platform::Engine::IPointerEnterHandler,
                       public Platform::Engine::IPointerUpHandler,
                       public Platform::Engine::ISelectHandler,
                       public Platform::Engine::IDeselectHandler
{
public:
    std::vector<Platform::Engine::Ref<Platform::Engine::Image>> images;
    Platform::Engine::Color downColor{0.8f, 0.8f, 0.8f, 1.0f};
    Platform::Engine::Color releaseColor{1.0f, 1.0f, 1.0f, 1.0f};

    void OnPointerDown(Platform::Engine::PointerEventData&) override { Tint(downColor); }
    void OnPointerEnter(Platform::Engine::PointerEventData&) override { Tint(releaseColor); }
    void OnPointerUp(Platform::Engine::PointerEventData&) override { Tint(releaseColor); }
    void OnSelect(Platform::Engine::BaseEventData&) override { Tint(releaseColor); }
    // Uses white whatever releaseColor holds, so with a custom releaseColor a lift and a deselect
    // leave different tints.
    void OnDeselect(Platform::Engine::BaseEventData&) override { Tint({1.0f, 1.0f, 1.0f, 1.0f}); }

private:
    // The colour is replaced, not multiplied, alpha included: a tint set on an image elsewhere is
    // lost at the first event. Entries without a live image are skipped.
    void Tint(const Platform::Engine::Color& color)
    {
        for (const auto& image : images)
            if (auto* live = image.Get())
                live->SetColor(color);
    }
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
