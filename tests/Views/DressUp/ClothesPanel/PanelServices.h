/*
 * Creates the services when the struct is constructed, mostly fakes, and registers them in a
 * container under the interfaces that the scene's code asks for. A fixture keeps the struct as a
 * member, calls Bind before it loads the scene and adjusts the fakes through the fields. Bind
 * registers the panel's own services, then passes the container on to BindPartners and BindLists,
 * which can also be called by themselves when a test needs just one of those groups. Fields and
 * bindings point at the same objects, so a text or state that a test writes to a fake, even after
 * Bind, is what the loaded code reads.
 */
#pragma once

// What the dress-up scene's clothes panel and clothes list take besides the model's and the
// cards' services, for the tests that load the scene: the view state, the clothes source, the
// filter result, the player's clothes, the tutorial, the texts, and the send button's routers
// and pricing, the partner buttons' settings and badges; the bottom bar's and the other lists'
// sources (categories, hair, make-up, skin tones, tattoos), the player's level, stickers, tattoos
// and the challenge's environment; the guiding overlays' conditions (the real ones, over the view
// state, the tutorial and the bound look and dress code) and the tutorial's view-change events.

#include "Platform/DI/DiContainer.h"
#include "Services/DressUp/Filters/FiltersService.h"
#include "Services/Tutorial/MicroonboardingConditions.h"
#include "Support/Fakes/Analytics/FakeTutorialProgressEventTracker.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/DressUp/FakeDressUpViewService.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/Checkout/FakeCheckoutService.h"
#include "Support/Fakes/DressUp/FakeItemLists.h"
#include "Support/Fakes/DressUp/FakeItems.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Partners/FakePartnersProvider.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserItems.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Views/DressUp/Partners/PartnerButtonProvider.h"

#include <memory>

namespace PanelTests
{

// Ownership is shared between the struct and the container it was bound into. Copying the struct
// copies the pointers, so both copies work on the same fakes. To use another instance of a
// service, assign its field before binding: the registration is made from the pointer held at that
// moment.
struct PanelServices
{
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> view = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<Support::Fakes::FakeItems> items = std::make_shared<Support::Fakes::FakeItems>();
    // The real filter service rather than a fake, so a filter result set through this field
    // behaves in tests as it does in the program.
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService> filters =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService>();
    std::shared_ptr<DressUpFakes::FakeUserClothes> clothes = std::make_shared<DressUpFakes::FakeUserClothes>();
    // Starts out finished, so the tutorial does not steer the screen by default. A test about the
    // tutorial has to change this object's state or replace it before Bind.
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    std::shared_ptr<Support::Fakes::FakeLocalization> texts = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Support::Fakes::FakeSubmitRouter> submit = std::make_shared<Support::Fakes::FakeSubmitRouter>();
    std::shared_ptr<Support::Fakes::FakeCheckoutRouter> checkoutRouter = std::make_shared<Support::Fakes::FakeCheckoutRouter>();
    std::shared_ptr<Support::Fakes::FakeCheckoutService> checkout = std::make_shared<Support::Fakes::FakeCheckoutService>();
    // Separate from tutorialProgress below: the two are bound to different interfaces, so what one
    // records does not show up in the other.
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<Support::Fakes::FakePartnersProvider> partners = std::make_shared<Support::Fakes::FakePartnersProvider>();
    // An installer with its own bindings, not a service bound to one interface. BindPartners
    // dereferences it to install it, so it must not be null when binding starts.
    std::shared_ptr<Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerButtonProvider> badges =
        Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerButtonProvider::Generated();
    // From here to tattoos, and again for environment, the fields are registered by BindLists.
    std::shared_ptr<Support::Fakes::FakeClothesTypes> clothesTypes = std::make_shared<Support::Fakes::FakeClothesTypes>();
    std::shared_ptr<Support::Fakes::FakeHairService> hair = std::make_shared<Support::Fakes::FakeHairService>();
    std::shared_ptr<Support::Fakes::FakeMakeUpService> makeUp = std::make_shared<Support::Fakes::FakeMakeUpService>();
    std::shared_ptr<Support::Fakes::FakeSkinService> skins = std::make_shared<Support::Fakes::FakeSkinService>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeUserHair> userHair = std::make_shared<Support::Fakes::FakeUserHair>();
    std::shared_ptr<Support::Fakes::FakeUserMakeUp> userMakeUp = std::make_shared<Support::Fakes::FakeUserMakeUp>();
    std::shared_ptr<Support::Fakes::FakeUserStickers> userStickers = std::make_shared<Support::Fakes::FakeUserStickers>();
    std::shared_ptr<Support::Fakes::FakeTattooService> tattoos = std::make_shared<Support::Fakes::FakeTattooService>();
    // Registered by Bind itself and not by BindLists, although it stands among the lists' fields.
    // A fixture that calls BindLists alone gets the tattoo source without the player's own tattoos
    // and has to bind those separately if its code asks for them.
    std::shared_ptr<DressUpFakes::FakeUserTattoos> userTattoos = std::make_shared<DressUpFakes::FakeUserTattoos>();
    std::shared_ptr<Support::Fakes::FakeChallengeEnvironment> environment = std::make_shared<Support::Fakes::FakeChallengeEnvironment>();
    std::shared_ptr<Support::Fakes::FakeTutorialProgressEventTracker> tutorialProgress =
        std::make_shared<Support::Fakes::FakeTutorialProgressEventTracker>();

    // Covers both smaller groups as well, so a fixture calls either this or the parts it needs;
    // calling a part again afterwards would register its interfaces a second time. The struct must
    // outlive neither the container nor the scene, since the bindings share ownership of the
    // instances.
    void Bind(Platform::DI::DiContainer& container)
    {
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(view);
        container.Bind<Drapo::DressUpServices::IItems>().FromInstance(items);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::Filters::IFiltersService>().FromInstance(filters);
        container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(clothes);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(texts);
        container.Bind<Drapo::ApplicationLayer::Routing::ISubmitRouter>().FromInstance(submit);
        container.Bind<Drapo::ApplicationLayer::Routing::ICheckoutRouter>().FromInstance(checkoutRouter);
        container.Bind<Drapo::ApplicationLayer::Checkout::ICheckoutService>().FromInstance(checkout);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserTattoosService>().FromInstance(userTattoos);
        // The one service here that the container builds itself, as a single shared instance. It
        // has no field, so a test reaches it by resolving the interface. Its inputs come from the
        // container too: the view state and the tutorial are bound above, while the look and the
        // dress code have to be bound by the fixture.
        container.Bind<Drapo::ApplicationLayer::Tutorial::IMicroonboardingConditions>()
            .To<Drapo::ApplicationLayer::Tutorial::MicroonboardingConditions>()
            .AsSingle();
        container.Bind<Drapo::Api::Analytics::ITutorialProgressEventTracker>().FromInstance(tutorialProgress);
        BindPartners(container);
        BindLists(container);
    }
    // The bottom bar's and the lists' sources and the player's level alone.
    void BindLists(Platform::DI::DiContainer& container)
    {
        // None of these registrations depends on the ones in Bind, which is what lets a fixture
        // with its own view state and tutorial take the lists' sources only.
        container.Bind<Drapo::DressUpServices::IClothesTypesService>().FromInstance(clothesTypes);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IHairService>().FromInstance(hair);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IMakeUpService>().FromInstance(makeUp);
        container.Bind<Drapo::ApplicationLayer::Cache::ISkinService>().FromInstance(skins);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserHairService>().FromInstance(userHair);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserMakeUpService>().FromInstance(userMakeUp);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserStickersService>().FromInstance(userStickers);
        container.Bind<Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::ITattooService>().FromInstance(tattoos);
        container.Bind<Drapo::ApplicationLayer::UserServices::IChallengeEnvironmentService>().FromInstance(environment);
    }
    // The partner buttons' services alone.
    void BindPartners(Platform::DI::DiContainer& container)
    {
        container.Bind<Drapo::ApplicationLayer::Partners::IPartnersProvider>().FromInstance(partners);
        // Adds whatever the installer registers, beside the provider bound just above; both are
        // needed for the partner buttons.
        container.Install(*badges);
    }
};

} // namespace PanelTests
