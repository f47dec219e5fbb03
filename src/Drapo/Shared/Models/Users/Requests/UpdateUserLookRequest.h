#pragma once

#include <vector>

#include "Drapo/Shared/Models/Common/Requests/UploadImageModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Drapo/Shared/Models/Looks/LookClothes.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct UpdateUserLookRequest final : Users::Requests::RequestBase
{
    int HairId = 0;
    int MakeupId = 0;
    Dressup::Bidirectional::SkinTone SkinToneId = {};
    std::vector<Looks::LookClothes> Clothes;
    Common::Requests::UploadImageModel Image;
    std::vector<int> TattooIds;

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
