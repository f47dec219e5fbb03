/*
 * Drives one sprite mask through the `mask` reference; range, inversion and picture are set by
 * separate calls, and each does nothing when the reference yields no target.
 */
#include "Views/DressUp/Clothes/CategoryMask.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

void CategoryMask::Show(const Shared::Models::Dressup::Bidirectional::AffectingLayersRange& range)
{
    if (auto* target = mask.Get())
    {
        target->SetCustomRangeActive(true);
        // With From 3 and To 7, layers 4 to 7 are masked and layer 3 is not.
        target->SetFrontSortingOrder(range.To);
        target->SetBackSortingOrder(range.From);
    }
}

void CategoryMask::SetInverted(bool inverted)
{
    if (auto* target = mask.Get())
        target->SetInverted(inverted);
}

void CategoryMask::SetSprite(std::optional<Platform::Engine::Sprite> sprite)
{
    if (auto* target = mask.Get())
        target->SetSprite(std::move(sprite));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
