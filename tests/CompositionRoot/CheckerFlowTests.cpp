// The dress-up screen's checker in the whole game, in this process, against the local server, by
// taps: in a challenge of two conditions (a skirt and shoes), a tap on the checker before the look
// meets them shows the dress-code hint and its analytics event reaches the fan-out's analytics
// sink; a skirt, shoes and a top fill the ring in steps, the top makes the look submittable, and a
// tap then asks the router for the submit screen.

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/Hints/HintType.h"
#include "DressUpScript.h"
#include "PlayerLedger.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Sdk/Firebase/FirebaseAnalytics.h"
#include "ServerClock.h"
#include "Services/DressUp/Look.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/DressUp/Bottom/BottomSelectorView.h"
#include "Views/DressUp/ClothesList/ClothesItemView.h"
#include "Views/DressUp/ClothesList/ClothesView.h"
#include "Views/DressUp/Hints/HintView.h"
#include "Views/DressUp/Hints/SimpleMessage.h"
#include "Views/DressUp/TopBar/CheckerView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>

namespace
{

using Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Platform::DI::DiContainer;
using Platform::Sdk::Firebase::FirebaseAnalytics;

// The analytics sink's events of that name for the challenge.
int EventsFor(const std::string& name, int challengeId)
{
    // Counts matching parameters, not just names: an event adds one when it carries challenge_id
    // as an int64_t equal to the given id. An id stored as another variant type is passed over,
    // because holds_alternative is checked before std::get, which would otherwise throw.
    int count = 0;
    for (const auto& event : FirebaseAnalytics::Events())
        for (const auto& parameter : event.Parameters)
            if (event.Name == name && parameter.Name == "challenge_id" &&
                std::holds_alternative<int64_t>(parameter.Value) && std::get<int64_t>(parameter.Value) == challengeId)
                ++count;
    return count;
}

// Looked up afresh on each call, so no step holds on to a view between frames. The result can be
// null, as Ring and the first step allow for.
Drapo::DressUp::Views::TopBar::CheckerView* Checker()
{
    return Support::InDressUp<Drapo::DressUp::Views::TopBar::CheckerView>();
}

// The fill at this moment, even in mid-tween. It gives -1 when there is no checker or no radial
// image, which keeps a missing ring apart from an empty one at 0.
float Ring()
{
    auto* checker = Checker();
    return checker != nullptr && checker->radial ? checker->radial->FillAmount() : -1.0f;
}

// The ring's fill, once it has not moved for ten frames (its tween ended); -1 before.
class SettledRing
{
public:
    // Needs one call per frame, as it counts calls. With the fill resting at 0.4, the first call
    // that sees 0.4 sets the count to 0 and the tenth after it returns 0.4; any change starts the
    // count again. The comparison is exact, so even a tiny tween step counts as movement.
    float Read()
    {
        const float now = Ring();
        _frames = now == _last ? _frames + 1 : 0;
        _last = now;
        return _frames >= 10 ? now : -1.0f;
    }

private:
    // Ring never gives -2 for a missing checker, so the first reading isn't taken for a repeat.
    float _last = -2.0f;
    int _frames = 0;
};

// What the steps record during the run, for the expectations after it. The defaults are values
// those expectations reject (submittable starts true where false is wanted, counts and fills start
// at -1), so a step that never ran can't pass unnoticed.
struct Seen
{
    bool hintShown = false;
    int wrongDressCodeEvents = 0;
    float ringAtStart = -1.0f, ringWithASkirt = -1.0f, ringWithShoes = -1.0f, ringWithATop = -1.0f;
    bool submittableWithASkirt = true, submittableWithShoes = true, submittableWithATop = false;
    int startsBeforeTheTap = -1, startsAfterTheTap = -1;
};

TEST(CheckerFlowTest, TheRingFillsWithEachConditionMetAndATapAsksForTheSubmitScreenOnlyThen)
{
    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    Support::TempFolder folder;
    const auto data = folder.Path() / "client";
    const int profileId = Support::MakePlayer(server, data);
    ASSERT_NE(profileId, 0);
    // Level 2 opens the garden party: a skirt and shoes, free to wear, no glam points asked.
    server.Server().Ledger().SetClosetValue(profileId, 50, *server.Server().Catalogue(), server.Server().Clock().UtcNow());
    // The sink is static and shared by the process, so events left by earlier tests have to go
    // before the run for the exact counts below to hold.
    FirebaseAnalytics::Reset();

    auto seen = std::make_shared<Seen>();
    std::shared_ptr<Support::DressUpProgress> progress;
    std::shared_ptr<const ShortClothesModel> skirt, shoes, top;
    // One reader serves all three ring steps, so its count carries over. A new step may at first
    // get the previous settled fill, which is why each step also demands a rise.
    SettledRing ring;
    // False for a null item, so a step can't pass on clothes that were never picked.
    auto worn = [](DiContainer& container, const std::shared_ptr<const ShortClothesModel>& item)
    { return item && container.Resolve<Drapo::DressUpServices::IDressUpService>()->IsWearingNow(*item); };
    // A step that returns false is tried again, and true moves the script on. The lambdas capture
    // this function's locals by reference, so those must outlive the run.
    std::vector<Support::DressUpStep> script{
        {"TapTooEarly",
         [&](DiContainer&)
         {
             auto* checker = Checker();
             if (checker == nullptr || !checker->checkLookButton)
                 return false;
             // Read before the tap, while nothing has been put on for the challenge.
             seen->ringAtStart = Ring();
             checker->checkLookButton->OnClick().Invoke();
             return true;
         }},
        {"SeeTheHint",
         [&](DiContainer&)
         {
             auto* screen = Platform::Engine::GameObject::Find("DressUp");
             // Finding a view of the right type isn't enough: its message must also be active in
             // the hierarchy to count as shown.
             for (auto* hint : screen->GetComponentsInChildren<Drapo::DressUp::Views::HintView>(true))
                 if (hint->hintType == Drapo::ApplicationLayer::DressUpServices::Hints::HintType::DressUpIssue &&
                     hint->simpleMessage && hint->simpleMessage->GetGameObject().ActiveInHierarchy())
                     seen->hintShown = true;
             // The hint flag stays set once true while this count is taken anew, so hint and event
             // may arrive on different frames.
             seen->wrongDressCodeEvents = EventsFor("challenge_wrong_dress_code", progress->challengeId);
             return seen->hintShown && seen->wrongDressCodeEvents > 0;
         }},
        {"OpenTheSkirts", [&](DiContainer&) { return Support::OpenCategory(6); }},
        {"WearASkirt", [&](DiContainer& container) { return (skirt = Support::WearFrom(container, 6)) != nullptr; }},
        {"SeeTheRingWithASkirt",
         [&](DiContainer& container)
         {
             seen->ringWithASkirt = ring.Read();
             // Taken on the same attempt as the fill and overwritten on each retry, so the values
             // kept belong to the attempt that passed.
             seen->submittableWithASkirt = Checker()->CachedCan();
             return worn(container, skirt) && seen->ringWithASkirt > 0.0f;
         },
         1.0},
        {"OpenTheShoes", [&](DiContainer&) { return Support::OpenCategory(7); }},
        {"WearShoes", [&](DiContainer& container) { return (shoes = Support::WearFrom(container, 7)) != nullptr; }},
        {"SeeTheRingWithShoes",
         [&](DiContainer& container)
         {
             seen->ringWithShoes = ring.Read();
             seen->submittableWithShoes = Checker()->CachedCan();
             // A leftover 0.4 from the skirt fails this comparison, and so does the -1 given while
             // the ring moves; the step waits for the settled 0.8.
             return worn(container, shoes) && seen->ringWithShoes > seen->ringWithASkirt;
         },
         1.0},
        {"OpenTheTops", [&](DiContainer&) { return Support::OpenCategory(3); }},
        {"WearATop", [&](DiContainer& container) { return (top = Support::WearFrom(container, 3)) != nullptr; }},
        {"SeeTheFullRing",
         [&](DiContainer& container)
         {
             seen->ringWithATop = ring.Read();
             seen->submittableWithATop = Checker()->CachedCan();
             return worn(container, top) && seen->ringWithATop > seen->ringWithShoes;
         },
         1.0},
        {"TapTheReadyLook",
         [&](DiContainer& container)
         {
             // Counted before the tap, so an event raised inside Invoke still shows up as an
             // increase.
             seen->startsBeforeTheTap = EventsFor("challenge_start", progress->challengeId);
             Checker()->checkLookButton->OnClick().Invoke();
             return true;
         }},
        {"SeeTheRouterAsked",
         [&](DiContainer&)
         {
             seen->startsAfterTheTap = EventsFor("challenge_start", progress->challengeId);
             return seen->startsAfterTheTap > seen->startsBeforeTheTap;
         }},
    };
    const auto run = Support::RunDressUp(server, 6000, data,
                                         [&](Support::DressUpScriptPlayer& player)
                                         {
                                             player.open.choose = [](const auto& challenge)
                                             { return challenge.Name == "Garden Party"; };
                                             player.script = std::move(script);
                                             // The steps read challengeId through this pointer, so
                                             // it has to be set here, before the script plays.
                                             progress = player.progress;
                                         });
    EXPECT_EQ(run.run.exitCode, 0);
    const std::string& log = run.run.log;
    // Stops here on null, since the next lines dereference it.
    ASSERT_TRUE(run.progress);
    EXPECT_TRUE(run.progress->done) << "stopped at " << run.progress->stage << ": " << log;
    EXPECT_NE(run.progress->challengeId, 0);

    EXPECT_EQ(seen->ringAtStart, 0.0f);
    EXPECT_TRUE(seen->hintShown) << "the dress-code hint over the model";
    EXPECT_EQ(seen->wrongDressCodeEvents, 1) << "the refused tap's event reaches the analytics sink once";
    // Each of the outfit's three parts and each condition fills a fifth: the skirt is a bottom and
    // meets a condition, the shoes too, the top completes the outfit.
    EXPECT_NEAR(seen->ringWithASkirt, 0.4f, 0.001f);
    EXPECT_FALSE(seen->submittableWithASkirt);
    EXPECT_NEAR(seen->ringWithShoes, 0.8f, 0.001f);
    EXPECT_FALSE(seen->submittableWithShoes);
    EXPECT_EQ(seen->ringWithATop, 1.0f);
    EXPECT_TRUE(seen->submittableWithATop);
    // Zero here also shows that the early tap, refused with the hint, raised no start event.
    EXPECT_EQ(seen->startsBeforeTheTap, 0) << "no submit screen asked before";
    EXPECT_EQ(seen->startsAfterTheTap, 1) << "the ready look's tap asks the router for the submit screen";
    EXPECT_TRUE(Support::LinesWith(log, " ERROR ").empty()) << log;
}

} // namespace
