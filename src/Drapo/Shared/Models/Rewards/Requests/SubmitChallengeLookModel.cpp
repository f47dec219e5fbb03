/*
 * Builds a one-line text of a submitted look by joining its clothes and stickers first and then
 * filling one format string.
 */
#include "Drapo/Shared/Models/Rewards/Requests/SubmitChallengeLookModel.h"

#include "Platform/Text/Formatter.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

std::string SubmitChallengeLookModel::ToString() const
{
    std::string clothes;
    for (size_t i = 0; i < Clothes.size(); ++i)
    {
        // A clothes item's own text contains commas, so items are split by "; " instead.
        if (i > 0)
            clothes += "; ";
        clothes += Clothes[i].ToString();
    }
    std::string stickers;
    for (size_t i = 0; i < StickerIds.size(); ++i)
    {
        if (i > 0)
            stickers += ',';
        stickers += Platform::Text::Format("{0}", StickerIds[i]);
    }
    // Skin tone, icon, tattoos and `IsFree` are left out, so different looks can give equal text.
    return Platform::Text::Format(
        "ChallengeId: {0}, MakeupId: {1}, HairId: {2}, Clothes: {3}, StickerIds: {4}",
        ChallengeId,
        MakeupId,
        HairId,
        clothes,
        stickers);
}

} // namespace Drapo::Shared::Models::Rewards::Requests
