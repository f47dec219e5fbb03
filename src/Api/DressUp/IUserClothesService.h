#pragma once

#include "Api/DressUp/CheckoutLook.h"
#include "Api/User/IOwnedService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnDressupRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/RenewClothesRequest.h"
#include "Platform/Core/DateTimeOffset.h"

#include <set>

namespace Drapo::DressUpServices
{

// The clothes the player owns, which of them are dirty (worn in a submitted look, counting for
// nothing until the server renews them), and when each was acquired. While a free challenge is
// selected every item counts as owned and nothing is recorded as owned or dirty; nothing is
// marked dirty during the tutorial. The sets live in memory only: the catalogue seeds them at
// every boot and server events keep them current. Main thread only.
class IUserClothesService
    : public ApplicationLayer::UserServices::IOwnedService<Shared::Models::Dressup::Bidirectional::ShortClothesModel>,
      public ApplicationLayer::UserServices::IOwnedReset
{
public:
    virtual bool ItemDirty(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& clothes) const = 0;
    virtual bool ItemDirty(int id) const = 0;
    // Marks an item dirty; the owned set is not touched.
    virtual void SetDirty(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item) = 0;
    virtual void SetOrUpdateAcquisitionDate(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item,
                                            Platform::DateTimeOffset dateTime) = 0;
    // The smallest date-time for an item never acquired in this run.
    virtual Platform::DateTimeOffset
    GetAcquisitionDate(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item) const = 0;
    // The ids of the owned clothes.
    virtual const std::set<int>& Owned() const = 0;
    // The renewal of the checkout look's dirty items, in the look's order.
    virtual Shared::Models::Dressup::Requests::RenewClothesRequest
    ToRenewLook(const ApplicationLayer::DressUpServices::CheckoutLook& checkoutLook) const = 0;
    // The purchase of the checkout look: its clean clothes (in the look's order), stickers,
    // tattoos, make-up and hair.
    virtual Shared::Models::Dressup::Requests::OwnDressupRequest
    ToOwnLook(const ApplicationLayer::DressUpServices::CheckoutLook& checkoutLook) const = 0;
};

} // namespace Drapo::DressUpServices
