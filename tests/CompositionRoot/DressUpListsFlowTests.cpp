// The dress-up screen's sticker, tattoo and wearing lists in the whole game, in this process,
// against the local server, by taps: a player at level 3 opens the sticker entry of the bottom bar,
// puts a sticker she has no use of on the model and buys one use on its card (the client's and the
// server's keys drop by its price, both count one use); opens the tattoo entry and a collection,
// wears a tattoo and then the collection's other tattoo at the same place (the model's frame
// shows each in turn there); opens the wearing list from the panel's button and takes the sticker
// off there (the frame shows it gone, the tattoo stays).

#include "Api/DressUp/IDressUpService.h"
#include "Api/User/IUserStickersService.h"
#include "DressUpScript.h"
#include "Framework/Wallet/IWallet.h"
#include "PlayerLedger.h"
#include "ProbeSheet.h"
#include "ServerClock.h"
#include "Services/DressUp/Look.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/DressUp/Bottom/SelectorEntries.h"
#include "Views/DressUp/Sticker/StickerButtons.h"
#include "Views/DressUp/Sticker/StickerViews.h"
#include "Views/DressUp/Tattoos/TattooViews.h"
#include "Views/DressUp/Wearing/WearingViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Dressup::Bidirectional::StickerModel;
using Drapo::Shared::Models::Dressup::Bidirectional::TattooModel;
using Platform::DI::DiContainer;
namespace Sticker = Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker;
namespace Tattoos = Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos;
namespace Wearing = Drapo::DressUp::Views::Clothes::Wearing;
namespace Bottom = Drapo::DressUp::Views::Bottom;
namespace Probe = DevServer::ProbeSheet;

// Resolved again at each use: a step gets the container only when it runs, so no service can be
// fetched while the script is being written. The result is dereferenced unchecked, so this is for
// steps that run once the game's bindings are in place.
Drapo::DressUpServices::IDressUpService& DressUp(DiContainer& container)
{
    return *container.Resolve<Drapo::DressUpServices::IDressUpService>();
}
Drapo::ApplicationLayer::UserServices::IUserStickersService& Stickers(DiContainer& container)
{
    return *container.Resolve<Drapo::ApplicationLayer::UserServices::IUserStickersService>();
}
// The client's own count of keys, read from the running game's wallet. The server's count comes
// from `Ledger`, so the two can disagree and the test can notice.
int Keys(DiContainer& container)
{
    return container.Resolve<Framework::Wallet::IWallet>()->GetAmountOf(Currency::Key);
}
// What the player saw.
struct Seen
{
    // Like the other defaults here, a value that the expectations refuse: a step that never ran
    // leaves its field failing its own check rather than passing by chance.
    int level = 0;
    // The sticker bought on its card.
    int stickerId = 0;
    // Taken from the model of the tapped card before the purchase; both the client's and the
    // server's drop in keys are measured against it.
    int stickerPrice = 0;
    // What the look service says, while `stickerDrawn` is what the frame's pixels say. They are
    // kept apart because a sticker can be in the look without being drawn.
    bool stickerOnTheModel = false;
    bool stickerDrawn = false;
    // -1 stands for "not read": a real balance or count may well be 0, so 0 could not tell a
    // missing reading from an empty wallet.
    int clientKeysBefore = -1, clientKeysAfter = -1;
    int serverKeysBefore = -1, serverKeysAfter = -1;
    int clientUses = -1, serverUses = -1;
    std::string cardUsesText;
    // The two tattoos at one place, worn one after the other.
    int firstTattoo = 0, secondTattoo = 0;
    bool firstDrawn = false;
    // True when the first tattoo is no longer in the look at the moment the second is both worn
    // and drawn.
    bool secondReplacedIt = false;
    bool secondDrawn = false;
    // The wearing list.
    std::string wearingCaption;
    bool stickerListed = false;
    bool stickerOff = false;
    bool stickerGoneFromTheModel = false;
    bool tattooStays = false;
};

class DressUpListsFlowTest : public testing::Test
{
protected:
    // Reads the server's state directly, in this process and without a request, as it stands at
    // the server clock's present time. The state is returned by value, so each call is a fresh
    // snapshot and a kept one does not follow later changes.
    DevServer::LedgerState Ledger(int profileId)
    {
        return server.Server().Ledger().Read(profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow());
    }
    // Uses of one sticker as the server counts them. A sticker with no entry in the ledger gives
    // 0, the same as an entry whose count has run out.
    int ServerUses(int profileId, int stickerId)
    {
        // `Stickers` is reached as a member of the returned state, so the loop keeps that whole
        // temporary alive. Behind a getter that returns a reference it would be gone before the
        // first pass.
        for (const auto& owned : Ledger(profileId).Stickers)
            if (owned.StickerId() == stickerId)
                return owned.Count();
        return 0;
    }

    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    Support::TempFolder folder;
    // Has to stay below `folder`: members are initialised in the order of declaration, and this
    // path is built from the folder's. Both runs of the test use it, which is how the second one
    // finds the player the first one made.
    const std::filesystem::path data = folder.Path() / "client";
};

// The script is only written down here and runs inside `RunDressUp`, which returns after the run;
// that is why its steps may capture locals by reference. Steps record into `seen` and the
// expectations follow the run, so a script that gets stuck is still reported with its stage and
// log.
TEST_F(DressUpListsFlowTest, AStickerIsBoughtOnItsCardATattooReplacesTheOneAtItsPlaceAndTheWearingListTakesTheStickerOff)
{
    // A whole first run of the game, which quits after its boot. It has to come before the closet
    // value is set, since the ledger is addressed by the profile id it returns.
    const int profileId = Support::MakePlayer(server, data);
    ASSERT_NE(profileId, 0);
    // Level 3: the sticker entry (shown from level 3) and the first two tattoo collections open.
    server.Server().Ledger().SetClosetValue(profileId, 200, *server.Server().Catalogue(), server.Server().Clock().UtcNow());

    auto seen = std::make_shared<Seen>();
    // Null until a step picks them. Later steps dereference them without a check, which holds
    // because the player moves on only after the picking step has returned true; reordering the
    // steps would break this.
    std::shared_ptr<const StickerModel> sticker;
    std::shared_ptr<const TattooModel> first, second;
    // A lambda rather than a value: `sticker` is still null at this point, so the box can be
    // worked out only when a later step asks for it.
    const auto stickerBox = [&] { return Probe::StickerBox(sticker->LocationId); };
    // Serves both tattoos, because the second is chosen for having the same `LocationId` as the
    // first.
    const auto tattooBox = [&] { return Probe::TattooBox(first->LocationId); };
    std::vector<Support::DressUpStep> script{
        {"OpenTheStickers",
         [&](DiContainer& container)
         {
             seen->level = Ledger(profileId).Level;
             // The entry may be missing or not yet tappable in the first frames. Either case
             // returns false, and the step is tried again in the next frame.
             auto* entry = Support::InDressUp<Bottom::StickerSelectorItemView>();
             return entry != nullptr && Support::Tap(entry->button.Get());
         }},
        {"WearAStickerWithoutUses",
         [&](DiContainer& container)
         {
             // One in front of the body (the background sticker lies behind it).
             sticker = Support::TapFirstCard(Support::InDressUp<Sticker::StickersView>(),
                                             [&](const StickerModel& model)
                                             {
                                                 // No count at all is taken as 0 uses: a sticker with
                                                 // no count or a count of 0 is accepted, one with 2
                                                 // is passed over. Starting from none is what lets
                                                 // the purchase be recognised later by a count of at
                                                 // least 1.
                                                 return Stickers(container).TryGetOwnedCount(model.Id).value_or(0) == 0 &&
                                                        model.LocationId != 1;
                                             });
             if (!sticker)
                 return false;
             seen->stickerId = sticker->Id;
             seen->stickerPrice = sticker->Price;
             return true;
         }},
        {"BuyAUseOnTheCard",
         [&](DiContainer& container)
         {
             auto* list = Support::InDressUp<Sticker::StickersView>();
             // When the list holds the sticker but shows no card for it, `CardIn` scrolls to its
             // row and returns null, so the card can be found in a later try.
             auto* card = list != nullptr ? Support::CardIn(*list, sticker->Id) : nullptr;
             // The tap of the step before is confirmed here, by the look. Nothing is recorded
             // until every condition holds, so a try that fails leaves no half-filled reading.
             if (card == nullptr || !DressUp(container).IsWearingNow(*sticker) || !card->buyButton ||
                 !card->buyButton->IsInteractable())
                 return false;
             seen->stickerOnTheModel = true;
             // Both balances are read just before the click, so their later difference is the
             // price of this purchase and of nothing earlier.
             seen->clientKeysBefore = Keys(container);
             seen->serverKeysBefore = Ledger(profileId).Balance(Currency::Key);
             // Only starts the purchase. The step is done without knowing the outcome; the next
             // one waits for it.
             card->buyButton->buyButton->OnClick().Invoke();
             return true;
         }},
        {"WaitForThePurchase",
         [&](DiContainer& container)
         {
             // The count was 0 when the sticker was picked, so 1 or more means the client has the
             // bought use. The colour is awaited as well, since the frame may lag behind the look.
             if (Stickers(container).TryGetOwnedCount(sticker->Id).value_or(0) < 1 ||
                 !Support::ModelProbe::Shows(stickerBox(), Probe::StickerColour(sticker->Id)))
                 return false;
             seen->stickerDrawn = true;
             seen->clientUses = *Stickers(container).TryGetOwnedCount(sticker->Id);
             seen->serverUses = ServerUses(profileId, sticker->Id);
             seen->clientKeysAfter = Keys(container);
             seen->serverKeysAfter = Ledger(profileId).Balance(Currency::Key);
             auto* list = Support::InDressUp<Sticker::StickersView>();
             auto* card = list != nullptr ? Support::CardIn(*list, sticker->Id) : nullptr;
             // The usage text belongs to this particular button view, hence the cast. With another
             // view, or no card in sight, the text stays empty and the check for a "1" fails at
             // the end; the step does not wait for it.
             auto* button = card != nullptr ? dynamic_cast<Sticker::BuyStickerItemButtonView*>(card->buyButton.Get()) : nullptr;
             if (button != nullptr && button->usageText)
                 seen->cardUsesText = button->usageText->Text();
             return true;
         }},
        {"OpenTheTattoos",
         [&](DiContainer&)
         {
             auto* entry = Support::InDressUp<Bottom::TattooSelectorView>();
             return entry != nullptr && Support::Tap(entry->button.Get());
         }},
        {"OpenTheFirstCollection",
         [&](DiContainer&)
         {
             auto* list = Support::InDressUp<Tattoos::TattooCollectionsView>();
             // A list that is shown may still be without data; `front()` below needs at least one
             // collection.
             if (!Support::Shown(list) || !list->Data() || list->Data()->empty())
                 return false;
             const auto& collection = list->Data()->front();
             auto* card = Support::CardIn(*list, collection->Id);
             if (card == nullptr || !Support::Tap(card->itemButton.Get()))
                 return false;
             // Two of its tattoos share a place: the one listed first there, then the other.
             for (const auto& tattoo : collection->Tattoos.Get())
                 for (const auto& other : collection->Tattoos.Get())
                     if (!first && tattoo.Id != other.Id && tattoo.LocationId == other.LocationId)
                     {
                         // Copies, so the pair does not depend on the list's data staying alive.
                         // `!first` lets only the first match count: with places 3, 5, 3 the first
                         // and third tattoos are taken, and the later passes change nothing.
                         first = std::make_shared<TattooModel>(tattoo);
                         second = std::make_shared<TattooModel>(other);
                     }
             // When no two tattoos share a place the step never completes, and the run is reported
             // as stopped at this stage.
             return first != nullptr;
         }},
        {"WearTheFirstTattoo",
         [&](DiContainer&)
         {
             auto* list = Support::InDressUp<Tattoos::TattoosView>();
             auto* card = Support::Shown(list) ? Support::CardIn(*list, first->Id) : nullptr;
             if (card == nullptr || !Support::Tap(card->itemButton.Get()))
                 return false;
             seen->firstTattoo = first->Id;
             return true;
         }},
        {"SeeTheFirstTattoo",
         [&](DiContainer& container)
         {
             // Rewritten at each try, so it ends up true only if look and frame agreed in the same
             // frame.
             seen->firstDrawn = DressUp(container).IsWearingNow(*first) &&
                                Support::ModelProbe::Shows(tattooBox(), Probe::TattooColour(first->Id));
             return seen->firstDrawn;
         }},
        {"WearTheSecondTattoo",
         [&](DiContainer&)
         {
             auto* list = Support::InDressUp<Tattoos::TattoosView>();
             auto* card = Support::Shown(list) ? Support::CardIn(*list, second->Id) : nullptr;
             if (card == nullptr || !Support::Tap(card->itemButton.Get()))
                 return false;
             seen->secondTattoo = second->Id;
             return true;
         }},
        {"SeeTheSecondTattoo",
         [&](DiContainer& container)
         {
             if (!DressUp(container).IsWearingNow(*second) ||
                 !Support::ModelProbe::Shows(tattooBox(), Probe::TattooColour(second->Id)))
                 return false;
             seen->secondDrawn = true;
             // Recorded, not waited for: if both tattoos were worn at once the step would still
             // finish, and the expectation after the run would name the fault.
             seen->secondReplacedIt = !DressUp(container).IsWearingNow(*first);
             return true;
         }},
        {"OpenTheWearingList",
         [&](DiContainer&)
         {
             auto* button = Support::InDressUp<Wearing::WearingButton>();
             if (button == nullptr || !button->text)
                 return false;
             // Read before the tap, while the sticker and the second tattoo are both still on.
             seen->wearingCaption = button->text->Text();
             return Support::Tap(button->button.Get());
         }},
        {"TakeTheStickerOffThere",
         [&](DiContainer&)
         {
             auto* list = Support::InDressUp<Wearing::WearingView>();
             if (!Support::Shown(list))
                 return false;
             // The search is by card type, so only sticker cards are compared. The type matters
             // because a tattoo might carry the same number as the sticker.
             for (auto* card : list->GetGameObject().GetComponentsInChildren<Sticker::StickerItem>())
                 if (card->Model() && card->Model()->Id == sticker->Id && Support::Tap(card->itemButton.Get()))
                 {
                     seen->stickerListed = true;
                     return true;
                 }
             return false;
         }},
        {"SeeTheStickerGone",
         [&](DiContainer& container)
         {
             const auto box = stickerBox();
             // `Shows` is also false when no pixel can be read at all. Asking `At` for a value
             // first makes sure that the missing colour was really looked for in a drawn frame.
             if (DressUp(container).IsWearingNow(*sticker) ||
                 !Support::ModelProbe::At(box.x + box.width / 2, box.y + box.height / 2) ||
                 Support::ModelProbe::Shows(box, Probe::StickerColour(sticker->Id)))
                 return false;
             seen->stickerOff = true;
             seen->stickerGoneFromTheModel = true;
             // Judged in the very frame in which the sticker is found gone, so taking the sticker
             // off must not have disturbed the tattoo even briefly.
             seen->tattooStays = DressUp(container).IsWearingNow(*second) &&
                                 Support::ModelProbe::Shows(tattooBox(), Probe::TattooColour(second->Id));
             return true;
         }},
    };
    // The script is moved into the player, so `script` must not be used after this call. 6000 is
    // the run's number of frames, twice what `MakePlayer` gives a first boot.
    const auto run = Support::RunDressUp(server, 6000, data,
                                         [&](Support::DressUpScriptPlayer& player) { player.script = std::move(script); });
    EXPECT_EQ(run.run.exitCode, 0);
    const std::string& log = run.run.log;
    // Null if the set-up that creates the player was never reached; the lines below dereference
    // it.
    ASSERT_TRUE(run.progress);
    EXPECT_TRUE(run.progress->done) << "stopped at " << run.progress->stage << ": " << log;
    EXPECT_EQ(seen->level, 3);

    // Fatal, because without a sticker the checks that follow would only repeat the same failure.
    ASSERT_NE(seen->stickerId, 0) << "no sticker without uses in front: stopped at " << run.progress->stage;
    EXPECT_TRUE(seen->stickerOnTheModel);
    EXPECT_TRUE(seen->stickerDrawn) << "the frame shows the sticker where the probe sheet puts it";
    EXPECT_EQ(seen->clientUses, 1);
    EXPECT_EQ(seen->serverUses, 1) << "the server counts the use the card bought";
    // With 50 keys before and a price of 8, for example, 42 must be left. The server's line
    // repeats the sum on its own readings, so a client that merely guesses the new balance does
    // not pass.
    EXPECT_EQ(seen->clientKeysAfter, seen->clientKeysBefore - seen->stickerPrice);
    EXPECT_EQ(seen->serverKeysAfter, seen->serverKeysBefore - seen->stickerPrice);
    EXPECT_EQ(seen->clientKeysAfter, seen->serverKeysAfter) << "both wallets agree";
    EXPECT_NE(seen->cardUsesText.find('1'), std::string::npos) << seen->cardUsesText;

    ASSERT_NE(seen->firstTattoo, 0) << "stopped at " << run.progress->stage;
    EXPECT_TRUE(seen->firstDrawn);
    ASSERT_NE(seen->secondTattoo, 0) << "stopped at " << run.progress->stage;
    EXPECT_TRUE(seen->secondDrawn) << "the frame shows the second tattoo in the first one's place";
    EXPECT_TRUE(seen->secondReplacedIt);

    // Two, not three: the first tattoo must have left the look when the second took its place.
    EXPECT_EQ(seen->wearingCaption, "Wearing (2)") << "a sticker and a tattoo";
    EXPECT_TRUE(seen->stickerListed);
    EXPECT_TRUE(seen->stickerOff);
    EXPECT_TRUE(seen->stickerGoneFromTheModel);
    EXPECT_TRUE(seen->tattooStays);
    EXPECT_TRUE(Support::LinesWith(log, " ERROR ").empty()) << log;
}

} // namespace
