#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupPositioning.h"
#include "Views/DressUp/Clothes/BaseWearingItem.h"
#include "Views/DressUp/Clothes/GirlHairModel.h"

#include <array>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The model's hair: the front, mid and back pictures of the worn hair colour, those its hair
// group's flags announce, at the hair positioning's layers.
class GirlHairItem final : public BaseWearingItem
{
public:
    static constexpr std::array<Shared::Models::Dressup::Bidirectional::DressupImageType, 3> ImageTypes{
        Shared::Models::Dressup::Bidirectional::DressupImageType::FullFront,
        Shared::Models::Dressup::Bidirectional::DressupImageType::FullMid,
        Shared::Models::Dressup::Bidirectional::DressupImageType::FullBack,
    };

    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullFront;
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullMid;
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullBack;

    void Initialize() override;

    static ImageMap ImagesOf(const GirlHairModel& hair);
    Platform::Task<ItemLoadingResult> LoadHair(const GirlHairModel& hair);
    void SetPositioning(const Shared::Models::Dressup::Bidirectional::DressupPositioning& positioning);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
