#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Drapo/Shared/Models/Common/Requests/UploadImageModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Drapo/Shared/Models/Looks/LookClothes.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

// The look a player submits to a challenge; inside `Compressed<SubmitChallengeLookModel>` on the
// hub. The image either travels here in `LookIcon` (kept for that path, though the image is
// normally uploaded afterwards under the reply's look identifier) or not at all.
struct SubmitChallengeLookModel final : Users::Requests::RequestBase
{
    int ChallengeId = 0;
    int MakeupId = 0;
    // A hair colour variant.
    int HairId = 0;
    Dressup::Bidirectional::SkinTone SkinToneId{};
    // The worn clothes, one per subcategory.
    Platform::Nullable<std::vector<Looks::LookClothes>> Clothes = Platform::EmptyValue;
    Platform::Nullable<std::vector<int>> StickerIds = Platform::EmptyValue;
    std::optional<Common::Requests::UploadImageModel> LookIcon;
    Platform::Nullable<std::vector<int>> TattooIds = Platform::EmptyValue;
    // Copied from the challenge's own flag.
    bool IsFree = false;

    // "ChallengeId: 3, MakeupId: 1, HairId: 2, Clothes: Id: 5, Tuck: False; Id: 6, Tuck: True,
    // StickerIds: 3,4".
    std::string ToString() const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ChallengeId", &SubmitChallengeLookModel::ChallengeId),
            Field("MakeupId", &SubmitChallengeLookModel::MakeupId),
            Field("HairId", &SubmitChallengeLookModel::HairId),
            Field("SkinToneId", &SubmitChallengeLookModel::SkinToneId),
            Field("Clothes", &SubmitChallengeLookModel::Clothes),
            Field("StickerIds", &SubmitChallengeLookModel::StickerIds),
            Field("LookIcon", &SubmitChallengeLookModel::LookIcon),
            Field("TattooIds", &SubmitChallengeLookModel::TattooIds),
            Field("IsFree", &SubmitChallengeLookModel::IsFree),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
