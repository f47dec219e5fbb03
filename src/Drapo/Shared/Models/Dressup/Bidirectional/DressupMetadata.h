#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupImagesUrls.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupPositioning.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickersMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/UnderwearMetadata.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// How the dressed model is drawn, as the server decides it: image addresses, the positioning of
// hair and make-up, the sticker anchors and the underwear placement. `DefaultMakeupId` and
// `DefaultHairId` are the catalogue's defaults; the client takes a player's own from the player's
// default look instead.
struct DressupMetadata final
{
    Platform::Nullable<DressupImagesUrls> ImageUrls;
    Platform::Nullable<DressupPositioning> HairPositioning;
    Platform::Nullable<DressupPositioning> MakeupPositioning;
    Platform::Nullable<Bidirectional::StickersMetadata> StickersMetadata;
    Platform::Nullable<UnderwearMetadata> TopUnderwearMetadata;
    Platform::Nullable<UnderwearMetadata> BottomUnderwearMetadata;
    int DefaultMakeupId = 0;
    int DefaultHairId = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ImageUrls", &DressupMetadata::ImageUrls),
            Field("HairPositioning", &DressupMetadata::HairPositioning),
            Field("MakeupPositioning", &DressupMetadata::MakeupPositioning),
            Field("StickersMetadata", &DressupMetadata::StickersMetadata),
            Field("TopUnderwearMetadata", &DressupMetadata::TopUnderwearMetadata),
            Field("BottomUnderwearMetadata", &DressupMetadata::BottomUnderwearMetadata),
            Field("DefaultMakeupId", &DressupMetadata::DefaultMakeupId),
            Field("DefaultHairId", &DressupMetadata::DefaultHairId),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
