/*
 * Declares four card-list presenters of one shape: each binds the base card presenter to a view
 * interface and a model type, starts in OnStart and receives the model of the tapped card in
 * OnItemClick. The two hair lists form one path, from a tapped style to its colours and from a
 * tapped colour to the look, while make-up and skin tone need a single tap. The classes hold no
 * pointers to each other; what they have in common is the services handed to their constructors,
 * such as the hair service and the item update notifier. Each Inject alias repeats its
 * constructor's parameter types in order.
 */
#pragma once

#include "Api/Cache/ISkinService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IHairService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/IMakeUpService.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IUserProfile.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Clothes/BaseCardPresenter.h"
#include "Presenters/DressUp/Clothes/ISelectorListViews.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// The hair styles of the current challenge, as the hair service lists them (by unlock level,
// owned first): hidden styles never, each style once. A level-up re-checks every card's lock; a
// tap on a style lists its colours and opens them.
class HairGroupBlockPresenter final
    : public BaseCardPresenter<IHairGroupBlockView, Shared::Models::Dressup::Bidirectional::HairGroupModel>
{
public:
    using HairGroup = Shared::Models::Dressup::Bidirectional::HairGroupModel;
    using Inject = Platform::DI::Constructor<IHairGroupBlockView*, std::shared_ptr<ApplicationLayer::DressUpServices::IHairService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>>;

    // Parameters follow the Inject list above one for one, view first; change both together, or
    // the types offered for injection no longer match the constructor.
    HairGroupBlockPresenter(IHairGroupBlockView* view, std::shared_ptr<ApplicationLayer::DressUpServices::IHairService> hairService,
                            std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                            std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                            std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile);

    // Starts the list of styles; the level-up re-check described above belongs to the running
    // list, so it depends on this having been called.
    void OnStart() override;
    void OnDestroy() override {}
    // Receives a whole style, not a wearable colour. This class holds no dress-up service, so a
    // tap here leads to the colour list and leaves the look as it is.
    void OnItemClick(std::shared_ptr<const HairGroup> group) override;

private:
    // Source of the style list; the colour presenter below takes the same service type.
    std::shared_ptr<ApplicationLayer::DressUpServices::IHairService> _hairService;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _notifier;
    // Holds the view state, through which a tap can bring up the colours.
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    // Gives the player's level, which the lock re-check needs; the other three presenters do not
    // take a profile.
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
};

// The colours of the style last tapped: a hidden colour only when the player owns it. A tap
// wears the colour (the worn one changes nothing).
class HairColorPresenter final : public BaseCardPresenter<IHairColorView, Shared::Models::Dressup::Bidirectional::HairModel>
{
public:
    using Hair = Shared::Models::Dressup::Bidirectional::HairModel;
    using Inject = Platform::DI::Constructor<IHairColorView*, std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::IHairService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserHairService>>;

    // The notifier comes before the hair service here, the reverse of the style presenter, so an
    // argument list cannot be copied from one to the other.
    HairColorPresenter(IHairColorView* view, std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                       std::shared_ptr<ApplicationLayer::DressUpServices::IHairService> hairService,
                       std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                       std::shared_ptr<ApplicationLayer::UserServices::IUserHairService> userHairService);

    // The list depends on which style was tapped last, so its content changes while the presenter
    // lives and is not settled once at start.
    void OnStart() override;
    void OnDestroy() override {}
    // The second step of the hair path: the model is one colour of a style, and this is the tap
    // that reaches the look. It arrives as a pointer to const, so the handler cannot alter the
    // shared model.
    void OnItemClick(std::shared_ptr<const Hair> hair) override;

private:
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _notifier;
    std::shared_ptr<ApplicationLayer::DressUpServices::IHairService> _hairService;
    // Carries the look being edited, needed both to wear a colour and to tell whether it is
    // already worn.
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    // Answers ownership, which decides whether a hidden colour is listed: hidden and owned stays,
    // hidden and not owned is left out.
    std::shared_ptr<ApplicationLayer::UserServices::IUserHairService> _userHairService;
};

// The make-ups of the current challenge (owned first): a hidden one only when owned. A tap wears
// it (the worn one changes nothing). The list does not follow the level: a card re-checks its
// lock when it is drawn again.
class MakeUpBlockPresenter final : public BaseCardPresenter<IMakeUpBlockView, Shared::Models::Dressup::Bidirectional::MakeupModel>
{
public:
    using MakeUp = Shared::Models::Dressup::Bidirectional::MakeupModel;
    using Inject = Platform::DI::Constructor<IMakeUpBlockView*, std::shared_ptr<ApplicationLayer::DressUpServices::IMakeUpService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserMakeUpService>>;

    // Same order as Inject: make-up service, notifier, dress-up service, then the player's
    // make-ups. The skin presenter has its last two services in a different order.
    MakeUpBlockPresenter(IMakeUpBlockView* view, std::shared_ptr<ApplicationLayer::DressUpServices::IMakeUpService> makeUpService,
                         std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                         std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                         std::shared_ptr<ApplicationLayer::UserServices::IUserMakeUpService> userMakeUpService);

    // Fills the list for the current challenge; no user profile is injected, in keeping with a
    // list that does not follow the level.
    void OnStart() override;
    void OnDestroy() override {}
    // Wears in one step, as there is no style level above a make-up.
    void OnItemClick(std::shared_ptr<const MakeUp> makeUp) override;

private:
    std::shared_ptr<ApplicationLayer::DressUpServices::IMakeUpService> _makeUpService;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _notifier;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    // Tells owned make-ups from the rest, for both the owned-first order and the hidden ones.
    std::shared_ptr<ApplicationLayer::UserServices::IUserMakeUpService> _userMakeUpService;
};

// Every skin tone of the catalogue, listed once; a tap wears the tone (the worn one changes
// nothing).
class SkinPresenter final : public BaseCardPresenter<ISkinView, Shared::Models::Dressup::Bidirectional::SkinToneResponse>
{
public:
    using Skin = Shared::Models::Dressup::Bidirectional::SkinToneResponse;
    using Inject = Platform::DI::Constructor<ISkinView*, std::shared_ptr<ApplicationLayer::Cache::ISkinService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>>;

    // Takes no service for owned items, unlike the colour and make-up presenters: every tone is
    // listed whoever the player is.
    SkinPresenter(ISkinView* view, std::shared_ptr<ApplicationLayer::Cache::ISkinService> skinService,
                  std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                  std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier);

    // Needs neither challenge nor ownership to build the list, only the skin service's catalogue.
    void OnStart() override;
    void OnDestroy() override {}
    // A tap on the tone already worn is a valid call and leaves the look unchanged.
    void OnItemClick(std::shared_ptr<const Skin> skin) override;

private:
    std::shared_ptr<ApplicationLayer::Cache::ISkinService> _skinService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _notifier;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
