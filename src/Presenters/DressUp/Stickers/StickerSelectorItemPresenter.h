/*
 * Drives the sticker entry of the bottom bar by comparing the player's level with the unlock level
 * of the stickers service. OnStart sets the first state and then follows level changes, both
 * through SetState. OnSelected is the tap's path and touches only the services, not the entry.
 */
#pragma once

#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IStickersService.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Stickers/ISelectorItemView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
{

// The bar's sticker entry: offered only when the remote configuration gives an unlock level
// ("stickersModel" `ShowFromLevel`; 0 = stickers off, the entry hidden), locked below that level
// and unlocked by a level-up in place. A tap rebuilds the sticker list and opens it.
class StickerSelectorItemPresenter final : public ::Framework::Core::Presenters::BasePresenter<ISelectorItemView>
{
public:
    using Inject = Platform::DI::Constructor<ISelectorItemView*, std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>>;

    StickerSelectorItemPresenter(ISelectorItemView* view, std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> stickers,
                                 std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                                 std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile)
        : BasePresenter(view), _stickers(std::move(stickers)), _dressUpViewService(std::move(dressUpViewService)),
          _userProfile(std::move(userProfile))
    {
    }

    void OnStart() override
    {
        if (UnlockLevel() == 0)
            View->DisableState();
        SetState(_userProfile->Level());
        // Uses the level carried by the event and not the profile's, and reads the unlock level
        // again each time, so no earlier value is kept.
        _userProfile->LevelChanged()
            .Subscribe(
                [this](const ApplicationLayer::UserServices::LevelChange& change)
                {
                    if (UnlockLevel() != 0)
                        SetState(change.Level);
                })
            .AddTo(*this);
    }
    void OnDestroy() override {}

    // Does not check the lock itself: it relies on the view's rule that a locked entry ignores
    // taps.
    void OnSelected()
    {
        // The rebuild is requested before the view is switched to the stickers.
        _stickers->FetchAll();
        _dressUpViewService->ChangeToStickers();
    }

private:
    int UnlockLevel() const { return _stickers->UnlockLevel(); }

    // The unlock level itself counts as unlocked: with unlock level 5, level 4 shows the lock with
    // a 5 on it, and level 5 shows the entry unlocked.
    void SetState(int level)
    {
        // Read once, so the comparison and the number on the badge cannot differ.
        const int unlockLevel = UnlockLevel();
        if (level < unlockLevel)
            View->SetLockState(unlockLevel);
        else
            View->SetUnlockState();
    }

    std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> _stickers;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
