/*
 * Copies the ids of a challenge and a look into one request record, reading the look through its
 * accessors and leaving both inputs unchanged.
 */
#include "Services/Challenges/SubmitLookModelFactory.h"

#include <vector>

namespace Drapo::ApplicationLayer::Challenges
{

Shared::Models::Rewards::Requests::SubmitChallengeLookModel
CreateLookModel(const Shared::Models::Rewards::Responses::ChallengeModel& challenge,
                const ::Network::Data::Look& look)
{
    Shared::Models::Rewards::Requests::SubmitChallengeLookModel model;
    model.ChallengeId = challenge.Id;
    model.MakeupId = look.MakeUp() ? look.MakeUp()->Id : 0;
    model.HairId = look.Hair() ? look.Hair()->Id : 0;
    if (look.SkinTone())
        model.SkinToneId = look.SkinTone()->Id;
    std::vector<Shared::Models::Looks::LookClothes> clothes;
    // Empty entries are skipped, so the list can be shorter than the look's items: items 12, null
    // and 7 with 7 tucked give {12, false} and {7, true}.
    for (const auto& item : look.Items())
        if (item)
            clothes.push_back({item->Id, look.TuckedClothesIds().contains(item->Id)});
    model.Clothes = std::move(clothes);
    model.StickerIds = look.GetStickersIds();
    model.TattooIds = look.GetTattooIds();
    model.IsFree = challenge.IsFree;
    return model;
}

} // namespace Drapo::ApplicationLayer::Challenges
