#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"

#include <memory>
#include <vector>

namespace Drapo::ApplicationLayer::DressUpServices
{

// What a look costs: the items still to buy or renew, with the prices and the currency still
// missing. The records are the catalogue's own, shared. A new one holds nothing and every number
// is 0.
struct CheckoutLook
{
    // Worn clothes chosen for renewal, followed by clothes the player does not own.
    std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel>> Items;
    std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StickerModel>> Stickers;
    std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooModel>> Tattoos;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairModel> Hair;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::MakeupModel> MakeUp;
    int TotalCoinsPrice = 0;
    int TotalDiamondsPrice = 0;
    int TicketsNeeded = 0;
    int CoinsNeeded = 0;
    int DiamondsForCoinsExchange = 0;
    int DiamondsForTicketsExchange = 0;
    int DiamondsToPurchase = 0;

    // Nothing is left to buy or renew.
    bool IsLookPurchased() const
    {
        return Items.empty() && Stickers.empty() && Tattoos.empty() && Hair == nullptr && MakeUp == nullptr;
    }
};

} // namespace Drapo::ApplicationLayer::DressUpServices
