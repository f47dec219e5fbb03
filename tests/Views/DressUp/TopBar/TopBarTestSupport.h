/*
 * Builds a started container in which the top bar's views can be made, along with helpers for the
 * conditions and challenges they show. The constructor binds the fixture's own members, so what a
 * test changes or reads on them is what the views use. Two dress codes exist side by side: the
 * fake in `top` and the game's own, built over the same fake glam points, and the constructor's
 * flag picks the one views get. State that a view reads at its start must be set before the view
 * is made and stepped.
 */
#pragma once

// The top bar's tests: the filter views' container (presenter builder, view state, texts read as
// "[term]", haptics, tutorial, "default" pool) with the dress-up service, the item bus, the
// router, the selected challenge, the tutorial's events and the top bar's own services.

#include "DressUp/Filters/FiltersViewTestSupport.h"
#include "DressUp/TopBar/TopBarServices.h"
#include "Drapo/Shared/Services/Implementations/LooksValidatorFactory.h"
#include "Services/DressUp/DressCodeService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/DressUp/FakeItems.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Views/DressUp/DressCode/DressCodeTemplates.h"

#include <memory>
#include <string>

namespace DressUpTests
{

class TopBarTest : public ViewTests::FiltersViewTest
{
protected:
    using Requirement = Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel;
    using Challenge = Drapo::Shared::Models::Rewards::Responses::ChallengeModel;

    // With `realDressCode` the dress code is the game's own over the fake glam points.
    explicit TopBarTest(bool realDressCode = false)
    {
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(router);
        container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(selected);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        container.Bind<Drapo::DressUpServices::IItems>().FromInstance(items);
        // Null makes Bind fall back to the fake in `top`. A test must drive the dress code that
        // was bound: `dressCode` with the flag on, `top.dressCode` without it.
        top.Bind(container, realDressCode ? dressCode : nullptr);
        // The rows of the dress-code list come from the pool, so their template must be known
        // before a list is made.
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Views::DressCode::DressCodeTemplates::Item());
        container.Start();
    }

    // A condition asking for `count` items of a clothes category, or of a sticker category.
    static Requirement Condition(int id, const char* text, int count, int category, bool sticker = false)
    {
        // The clothes filter is filled in every case. With `sticker` the same number also goes
        // into a sticker filter, so such a condition carries both and a reader has to choose
        // between them.
        Requirement condition;
        condition.RequirementId = id;
        condition.Text = std::string(text);
        condition.ExpectedCount = count;
        Drapo::Shared::Models::Dressup::Bidirectional::ClothesFilterModel filter;
        filter.CategoryId = category;
        condition.Filter = filter;
        if (sticker)
        {
            Drapo::Shared::Models::Dressup::Bidirectional::StickerFilterModel stickers;
            stickers.StickerCategoryId = category;
            condition.StickerFilter = stickers;
        }
        return condition;
    }

    // Sets only the id and the name: the challenge has no requirements and the dress code is not
    // told of it. Tests that need conditions must add them to the dress code themselves.
    void Select(int id, const char* name)
    {
        auto challenge = std::make_shared<Challenge>();
        challenge->Id = id;
        challenge->Name = std::string(name);
        selected->SetSelectedChallenge(challenge);
    }

    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<Support::Fakes::FakeItems> items = std::make_shared<Support::Fakes::FakeItems>();
    // Must stay declared before dressCode, whose initialiser reads top.glam.
    TopBarServices top;
    // Built even when the fake is bound; it then simply has no view on it.
    std::shared_ptr<Drapo::DressUpServices::DressCodeService> dressCode = std::make_shared<Drapo::DressUpServices::DressCodeService>(
        top.glam, std::make_shared<Drapo::Shared::Services::Implementations::LooksValidatorFactory>());
};

} // namespace DressUpTests
