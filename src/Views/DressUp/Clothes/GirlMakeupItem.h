/*
 * Declares a worn item with a single renderer, whose picture is chosen by make-up and skin tone
 * together and loaded through the base class.
 */
#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupPositioning.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneType.h"
#include "Views/DressUp/Clothes/BaseWearingItem.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The model's make-up: one front picture, the variant drawn for the skin tone's type.
class GirlMakeupItem final : public BaseWearingItem
{
public:
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullFront;

    void Initialize() override;

    // Static, so the address and pivot can be worked out without an item.
    static ImageMap ImagesOf(const Shared::Models::Dressup::Bidirectional::MakeupModel& makeup,
                             Shared::Models::Dressup::Bidirectional::SkinToneType skinTone);
    Platform::Task<ItemLoadingResult> LoadMakeUp(const Shared::Models::Dressup::Bidirectional::MakeupModel& makeup,
                                                 Shared::Models::Dressup::Bidirectional::SkinToneType skinTone);
    // Uses only the front layer and the position; the mid and back layers of the positioning have
    // no effect.
    void SetPositioning(const Shared::Models::Dressup::Bidirectional::DressupPositioning& positioning);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
