#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"
#include "Views/DressUp/Clothes/BaseWearingItem.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The tattoo at one body location, kept in the "default" view pool: one front picture at the
// location's position and layer.
class GirlTattooItem final : public BaseWearingItem
{
public:
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullFront;

    void Initialize() override;

    static ImageMap ImagesOf(const Shared::Models::Dressup::Bidirectional::TattooModel& tattoo);
    Platform::Task<ItemLoadingResult> LoadTattoo(const Shared::Models::Dressup::Bidirectional::TattooModel& tattoo);
    void SetPositioning(const Shared::Models::Dressup::Bidirectional::TattooLocationModel& location);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
