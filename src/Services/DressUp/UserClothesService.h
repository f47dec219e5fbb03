/*
 * Declares the record of the user's clothes, kept as two id sets and a map of dates, beside the
 * builders of the renew and own requests. The selected challenge and the tutorial decide whether a
 * mark is recorded, so the same call can have an effect at one time and none at another. Nothing
 * here loads or stores the record; it is filled through the setters and lasts until Reset or the
 * end of the object.
 */
#pragma once

#include "Api/DressUp/IUserClothesService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Platform/DI/Injection.h"

#include <map>
#include <memory>
#include <set>

namespace Drapo::DressUpServices
{

// The three containers are independent: a date may exist for an item that is not owned, and
// setting one does not make it owned.
class UserClothesService final : public IUserClothesService
{
public:
    using Interfaces = Platform::DI::Interfaces<IUserClothesService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
                                             std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>>;

    UserClothesService(std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService,
                       std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);

    bool ItemDirty(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& clothes) const override;
    // The set holds ids only, so this overload serves callers without the model, and the other one
    // forwards to it.
    bool ItemDirty(int id) const override;
    void SetDirty(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item) override;
    void SetOrUpdateAcquisitionDate(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item,
                                    Platform::DateTimeOffset dateTime) override;
    Platform::DateTimeOffset
    GetAcquisitionDate(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item) const override;
    // Returns the live set, not a copy: it changes with SetOwned and Reset. It ignores a free
    // challenge, so use ItemOwned to ask whether an item may be worn as owned.
    const std::set<int>& Owned() const override { return _userOwnItemsIds; }
    Shared::Models::Dressup::Requests::RenewClothesRequest
    ToRenewLook(const ApplicationLayer::DressUpServices::CheckoutLook& checkoutLook) const override;
    Shared::Models::Dressup::Requests::OwnDressupRequest
    ToOwnLook(const ApplicationLayer::DressUpServices::CheckoutLook& checkoutLook) const override;
    bool ItemOwned(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item) const override;
    // Null is accepted and ignored.
    void SetOwned(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel> item) override;
    void Reset() override;

private:
    bool FreeChallengeSelected() const;

    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallengeService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::set<int> _userOwnItemsIds;
    std::set<int> _userDirtyItemsIds;
    std::map<int, Platform::DateTimeOffset> _itemAcquisitionDates;
};

} // namespace Drapo::DressUpServices
