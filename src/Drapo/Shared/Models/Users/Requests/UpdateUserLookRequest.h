/*
 * Carries a complete look for a user: hair, makeup, skin tone, clothes, tattoos and an image.
 * Single choices are held as ids and repeated ones as lists, and JsonMembers names them for JSON
 * together with the base request's entry.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Common/Requests/UploadImageModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Drapo/Shared/Models/Looks/LookClothes.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct UpdateUserLookRequest final : Users::Requests::RequestBase
{
    int HairId = 0;
    int MakeupId = 0;
    Dressup::Bidirectional::SkinTone SkinToneId = {};
    // Starts from Platform::EmptyValue, as TattooIds does, while Image is left to its own default
    // construction.
    Platform::Nullable<std::vector<Looks::LookClothes>> Clothes = Platform::EmptyValue;
    Platform::Nullable<Common::Requests::UploadImageModel> Image;
    // Holds bare ids, unlike Clothes, whose elements are LookClothes records.
    Platform::Nullable<std::vector<int>> TattooIds = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("HairId", &UpdateUserLookRequest::HairId),
            Field("MakeupId", &UpdateUserLookRequest::MakeupId),
            Field("SkinToneId", &UpdateUserLookRequest::SkinToneId),
            Field("Clothes", &UpdateUserLookRequest::Clothes),
            Field("Image", &UpdateUserLookRequest::Image),
            Field("TattooIds", &UpdateUserLookRequest::TattooIds),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
