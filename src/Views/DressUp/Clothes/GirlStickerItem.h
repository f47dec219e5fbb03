#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerLocationMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Views/DressUp/Clothes/BaseWearingItem.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The sticker at one anchor of the model, kept in the "default" view pool: one front picture at
// the anchor's position and layer.
class GirlStickerItem final : public BaseWearingItem
{
public:
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullFront;

    void Initialize() override;

    static ImageMap ImagesOf(const Shared::Models::Dressup::Bidirectional::StickerModel& sticker);
    Platform::Task<ItemLoadingResult> LoadSticker(const Shared::Models::Dressup::Bidirectional::StickerModel& sticker);
    void SetPositioning(const Shared::Models::Dressup::Bidirectional::StickerLocationMetadata& anchor);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
