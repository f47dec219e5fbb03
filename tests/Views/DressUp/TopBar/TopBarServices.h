#pragma once

// What the dress-up scene's top bar and hint popups take besides the services the scene's other
// fixtures bind (the dress-up service, the item bus, the view state, the router, the selected
// challenge, the tutorial, the texts, the haptics): the dress code, the glam points, the hint bus,
// the game's analytics events, the sticker source and the bonuses.

#include "Platform/DI/DiContainer.h"
#include "Services/DressUp/BonusService.h"
#include "Services/DressUp/Filters/HintService.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/DressUp/FakeDressCodeService.h"
#include "Support/Fakes/DressUp/FakeGlamPointsService.h"
#include "Support/Fakes/DressUp/FakeStickersService.h"

#include <memory>

namespace DressUpTests
{

struct TopBarServices
{
    using Requirement = Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel;

    std::shared_ptr<Support::Fakes::FakeDressCodeService> dressCode = std::make_shared<Support::Fakes::FakeDressCodeService>();
    std::shared_ptr<Support::Fakes::FakeGlamPointsService> glam = std::make_shared<Support::Fakes::FakeGlamPointsService>();
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::Hints::HintService> hints =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::Hints::HintService>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<Support::Fakes::FakeStickersService> stickers = std::make_shared<Support::Fakes::FakeStickersService>();
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::BonusService> bonuses =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::BonusService>(std::make_shared<DressUpFakes::FakeUserClothes>());

    // `otherDressCode`, when given, in place of the fake dress code.
    void Bind(Platform::DI::DiContainer& container,
              std::shared_ptr<Drapo::DressUpServices::IDressCodeService> otherDressCode = nullptr)
    {
        container.Bind<Drapo::DressUpServices::IDressCodeService>().FromInstance(
            otherDressCode ? otherDressCode : std::static_pointer_cast<Drapo::DressUpServices::IDressCodeService>(dressCode));
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IGlamPointsService>().FromInstance(glam);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::Hints::IHintService>().FromInstance(hints);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IStickersService>().FromInstance(stickers);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IBonusService>().FromInstance(bonuses);
    }
};

} // namespace DressUpTests
