/*
 * Applies the active or inactive look in one pass over three lists, writing each set entry from
 * the flag alone, so repeated calls settle on the same state.
 */
#include "Views/Bank/ActivationImage.h"

namespace Drapo::PresentationLayer::Views::Bank
{

void ActivationImage::Set(bool active)
{
    for (auto& object : onlyActiveObjects)
        if (auto* target = object.Get())
            target->SetActive(active);
    // An object listed in both lists ends with the value written here, as this loop runs second.
    for (auto& object : onlyDisabledObjects)
        if (auto* target = object.Get())
            target->SetActive(!active);
    const Platform::Engine::Color tint = active ? Platform::Engine::Color::White() : disableColor;
    for (auto& graphic : activeGraphics)
        if (auto* target = graphic.Get())
            target->SetColor(tint);
}

} // namespace Drapo::PresentationLayer::Views::Bank
