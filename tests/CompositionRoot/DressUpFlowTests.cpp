// Dressing in the whole game, in this process, against the local server, by taps: an open card's
// description is sent away into the dress-up screen; a category's list shows the player's clothes
// first; a tap on a shop card puts the item on the model; the send button then opens the checkout
// (something to pay), which is closed; the card's buy button buys the item: the client's wallet and
// the server's balance drop by its price and the player owns it on both sides; the fixture's worn
// (dirty) item is put on and renewed on its card (the server's mark cleared); remove all takes the
// clothes off; the router's submit screen (where the checker sends a look it lets through) shows
// the submit dialog, whose send button submits (nothing to pay): the server keeps the look, with
// the model's picture uploaded after it; the dialog then shows that the look is in (or offers a
// video, which is skipped) and closes on its continue button, and the router goes on to the
// submission's streak dialog: with a look sent before on the server's side the streak reaches
// level 2, whose coins the dialog's collect claims, paid on the server and held by the client's
// wallet. The challenge's background stands behind the model all along.

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/Routing/IRouter.h"
#include "Api/User/IUserData.h"
#include "BootEndSubscription.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Wallet/IWallet.h"
#include "LookStore.h"
#include "PlayerLedger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/UI/Button.h"
#include "ServerClock.h"
#include "StreakStore.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "OpenChallengeSteps.h"
#include "WholeGameRun.h"
#include "Services/DressUp/Look.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/StreaksFlowDialog.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutDialog.h"
#include "Views/DressUp/ClothesList/ClothesItemView.h"
#include "Views/DressUp/ClothesList/ClothesView.h"
#include "Views/DressUp/ClothesPanel/ClothesPanelView.h"
#include "Views/DressUp/Items/BuyItemButtonView.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Drapo::DressUp::Views::Clothes::ClothesItemView;
using Drapo::DressUp::Views::Clothes::ClothesView;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using namespace Platform::Engine;

// What the player saw; outlives the component, which ends with the engine.
struct Seen
{
    std::string stage = "OpenTheChallenge";
    int profileId = 0;
    int dirtyId = 0;
    int category = 0;
    // The shop item worn and bought: its price, and both wallets before and after.
    int boughtId = 0;
    int price = 0;
    Currency currency = Currency::Coin;
    bool wornOnTheModel = false;
    bool checkoutShown = false;
    int clientBefore = -1, clientAfter = -1;
    int serverBefore = -1, serverAfter = -1;
    bool ownedOnTheClient = false;
    bool ownedOnTheServer = false;
    bool renewedOnTheClient = false;
    bool renewedOnTheServer = false;
    bool allRemoved = false;
    bool dialogShown = false;
    bool submitAsked = false;
    // After the submission: the result text or the video offer, then the close.
    bool resultOrOfferShown = false;
    bool dialogClosed = false;
    bool streakShown = false;
    // The streak reward collected in its dialog: the server's coins before and after the claim,
    // which the client's wallet then holds too.
    int serverCoinsBefore = 0, serverCoinsGained = 0, coinsAfter = -1;
    int challengeId = 0;
    // The look the server keeps for the challenge, and its picture.
    bool lookStored = false;
    std::string picture;
    int backgroundWidth = 0;
};

// A tap on a button of the screen: its click, as the event system raises it.
void Tap(Button* button)
{
    if (button != nullptr)
        button->OnClick().Invoke();
}

class Dresser final : public Behaviour
{
public:
    DevServer::Server* server = nullptr;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        _bootEnd.Once(*this, *container, [this](const Platform::Unit&) { _bootEnded = true; });
        if (!_bootEnded)
            return;
        // The challenge's background behind the model, as the server serves it.
        if (auto* screen = seen->backgroundWidth == 0 ? GameObject::Find("DressUp") : nullptr)
            for (auto* renderer : screen->GetComponentsInChildren<SpriteRenderer>(true))
                if (renderer->GetGameObject().Name() == "BG" && renderer->Sprite())
                    seen->backgroundWidth = renderer->Sprite()->Texture()->Width();
        if (Now() < _waitUntil)
            return;
        switch (_stage)
        {
        case Stage::OpenTheChallenge:
            if (_open.Step(*container))
            {
                seen->challengeId = _open.TappedChallenge() ? _open.TappedChallenge()->Id : 0;
                Next(Stage::PickTheCategory, 0.0);
            }
            return;
        case Stage::PickTheCategory: {
            seen->profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
            // The fixture's worn item: the list of its category shows it first, then the shop's.
            for (const auto& owned : Ledger().Clothes)
                if (owned.IsWorn)
                    seen->dirtyId = owned.ClothesId;
            const auto dirty = Cache(*container).GetClothesById(seen->dirtyId);
            if (!dirty)
                return;
            // A look sent before, on the server's side: this run's submission reaches level 2,
            // whose reward is coins.
            server->Streaks().RecordSubmission(seen->profileId, *server->Catalogue(), server->Clock().UtcNow());
            seen->category = dirty->CategoryId;
            container->Resolve<Drapo::ApplicationLayer::UserServices::IDressUpViewService>()->ChangeCategory(
                seen->category);
            Next(Stage::WearAShopItem, 1.0);
            return;
        }
        case Stage::WearAShopItem: {
            auto* list = List();
            if (list == nullptr || !list->Data())
                return;
            const auto& owned = Closet(*container).Owned();
            for (const auto& item : *list->Data())
            {
                auto* card = CardOf(item->Id);
                if (owned.contains(item->Id) || card == nullptr || !card->itemButton)
                    continue;
                _item = item;
                seen->boughtId = item->Id;
                seen->price = item->Price;
                seen->currency = item->Currency;
                Tap(card->itemButton.Get());
                Next(Stage::SendWithSomethingToPay, 1.0);
                return;
            }
            return;
        }
        case Stage::SendWithSomethingToPay: {
            if (!DressUp(*container).IsWearingNow(*_item))
                return;
            seen->wornOnTheModel = true;
            Tap(Find<Button>("Submit"));
            Next(Stage::CloseTheCheckout, 1.0);
            return;
        }
        case Stage::CloseTheCheckout: {
            auto* dialog = GameObject::Find("CheckoutDialog");
            if (dialog == nullptr || !dialog->ActiveInHierarchy())
                return;
            seen->checkoutShown = true;
            auto* checkout = dialog->GetComponent<Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout::CheckoutDialog>();
            if (checkout == nullptr || !checkout->closeButton)
                return;
            checkout->closeButton->OnClick().Invoke();
            Next(Stage::BuyOnTheCard, 1.0);
            return;
        }
        case Stage::BuyOnTheCard: {
            auto* dialog = GameObject::Find("CheckoutDialog");
            auto* card = CardOf(_item->Id);
            if ((dialog != nullptr && dialog->ActiveInHierarchy()) || card == nullptr || !card->buyButton ||
                !card->buyButton->IsInteractable())
                return;
            seen->clientBefore = Wallet(*container).GetAmountOf(seen->currency);
            seen->serverBefore = Ledger().Balance(seen->currency);
            card->buyButton->buyButton->OnClick().Invoke();
            Next(Stage::WaitForThePurchase, 0.0);
            return;
        }
        case Stage::WaitForThePurchase: {
            if (!Closet(*container).Owned().contains(_item->Id))
                return;
            seen->ownedOnTheClient = true;
            seen->clientAfter = Wallet(*container).GetAmountOf(seen->currency);
            const auto state = Ledger();
            seen->serverAfter = state.Balance(seen->currency);
            for (const auto& owned : state.Clothes)
                seen->ownedOnTheServer = seen->ownedOnTheServer || owned.ClothesId == _item->Id;
            Next(Stage::WearTheDirtyItem, 1.0);
            return;
        }
        case Stage::WearTheDirtyItem: {
            auto* card = CardOf(seen->dirtyId);
            if (card == nullptr || !card->itemButton)
                return;
            Tap(card->itemButton.Get());
            Next(Stage::Renew, 1.0);
            return;
        }
        case Stage::Renew: {
            auto* card = CardOf(seen->dirtyId);
            const auto dirty = Cache(*container).GetClothesById(seen->dirtyId);
            if (card == nullptr || !dirty || !DressUp(*container).IsWearingNow(*dirty) || !card->buyButton ||
                !card->buyButton->IsInteractable())
                return;
            card->buyButton->buyButton->OnClick().Invoke();
            Next(Stage::WaitForTheRenewal, 0.0);
            return;
        }
        case Stage::WaitForTheRenewal: {
            if (Closet(*container).ItemDirty(seen->dirtyId))
                return;
            seen->renewedOnTheClient = true;
            for (const auto& owned : Ledger().Clothes)
                if (owned.ClothesId == seen->dirtyId)
                    seen->renewedOnTheServer = !owned.IsWorn;
            Tap(Find<Button>("RemoveAll"));
            Next(Stage::SendWithNothingToPay, 1.0);
            return;
        }
        case Stage::SendWithNothingToPay: {
            const auto look = DressUp(*container).CurrentLook();
            if (!look || look->Count() != 0)
                return;
            seen->allRemoved = true;
            container->Resolve<Drapo::ApplicationLayer::Routing::IRouter>()->GoToSubmitScreen();
            Next(Stage::SendFromTheDialog, 1.0);
            return;
        }
        case Stage::SendFromTheDialog: {
            auto* dialog = SubmitDialog();
            if (dialog == nullptr || !dialog->IsShowing())
                return;
            seen->dialogShown = true;
            auto* send = dialog->GetGameObject().GetComponentInChildren<Drapo::DressUp::Views::Clothes::SubmitButton>();
            if (send == nullptr)
                return;
            Tap(send->Button());
            Next(Stage::WaitForTheSubmit, 0.0);
            return;
        }
        case Stage::WaitForTheSubmit: {
            // The router's submission reports the submitted challenge once the server has taken
            // the look and its picture has been uploaded after it.
            if (!submitted || !submitted())
                return;
            seen->submitAsked = true;
            if (const auto look = server->Looks().Find(seen->profileId, seen->challengeId))
            {
                seen->lookStored = true;
                seen->picture = server->Looks().Picture(*look).value_or("");
            }
            Next(Stage::ContinueInTheDialog, 0.0);
            return;
        }
        case Stage::ContinueInTheDialog: {
            auto* dialog = SubmitDialog();
            if (dialog == nullptr)
                return;
            auto* stage = dialog->adsStage.Get();
            if (stage != nullptr && stage->GetGameObject().ActiveSelf() && stage->adsView)
            {
                seen->resultOrOfferShown = true;
                Tap(stage->adsView->skipClickButton.Get());
            }
            else if (dialog->submitResultText && dialog->submitResultText->ActiveInHierarchy())
            {
                seen->resultOrOfferShown = true;
                Tap(dialog->animateButton.Get());
            }
            else
            {
                return;
            }
            Next(Stage::WaitForTheClose, 0.5);
            return;
        }
        case Stage::WaitForTheClose: {
            auto* dialog = SubmitDialog();
            if (dialog != nullptr && (dialog->IsShowing() || dialog->GetGameObject().ActiveSelf()))
                return;
            seen->dialogClosed = true;
            Next(Stage::WaitForTheStreak, 0.0);
            return;
        }
        case Stage::WaitForTheStreak: {
            // The router goes on past the dialog's close: the submission's streak opens its dialog.
            auto* streak = Find<Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs::StreaksFlowDialog>(
                "StreaksFlowDialog");
            if (streak == nullptr || !streak->IsShowing())
                return;
            if (!seen->streakShown)
            {
                seen->streakShown = true;
                seen->serverCoinsBefore = Ledger().Balance(Currency::Coin);
            }
            // Every wait of the reward flow answered with its ok (the collect among them).
            if (streak->InputPending())
                streak->SetOkInput();
            // The claim pays on the server; the client's wallet then holds what the server holds.
            const int serverCoins = Ledger().Balance(Currency::Coin);
            if (serverCoins == seen->serverCoinsBefore || Wallet(*container).GetAmountOf(Currency::Coin) != serverCoins)
                return;
            seen->serverCoinsGained = serverCoins - seen->serverCoinsBefore;
            seen->coinsAfter = serverCoins;
            Application::Quit();
            return;
        }
        }
    }

public:
    // Whether the router has submitted (the test reads the client's log).
    std::function<bool()> submitted;

private:
    enum class Stage
    {
        OpenTheChallenge,
        PickTheCategory,
        WearAShopItem,
        SendWithSomethingToPay,
        CloseTheCheckout,
        BuyOnTheCard,
        WaitForThePurchase,
        WearTheDirtyItem,
        Renew,
        WaitForTheRenewal,
        SendWithNothingToPay,
        SendFromTheDialog,
        WaitForTheSubmit,
        ContinueInTheDialog,
        WaitForTheClose,
        WaitForTheStreak,
    };
    static constexpr const char* StageNames[] = {
        "OpenTheChallenge", "PickTheCategory", "WearAShopItem", "SendWithSomethingToPay",
        "CloseTheCheckout", "BuyOnTheCard",           "WaitForThePurchase", "WearTheDirtyItem", "Renew",
        "WaitForTheRenewal", "SendWithNothingToPay",  "SendFromTheDialog", "WaitForTheSubmit",
        "ContinueInTheDialog", "WaitForTheClose", "WaitForTheStreak"};

    void Next(Stage stage, double waitSeconds)
    {
        _stage = stage;
        seen->stage = StageNames[static_cast<int>(stage)];
        _waitUntil = Now() + waitSeconds;
    }
    static double Now() { return Engine::Require().Driver().UnscaledTime().TotalSeconds(); }
    DevServer::LedgerState Ledger() const
    {
        return server->Ledger().Read(seen->profileId, *server->Catalogue(), server->Clock().UtcNow());
    }
    template <typename T> static T* Find(const char* name)
    {
        auto* object = GameObject::Find(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    static Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialog* SubmitDialog()
    {
        return Find<Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialog>("SubmitDialog");
    }
    static ClothesView* List()
    {
        auto* panel = GameObject::Find("ClothesPanel");
        return panel != nullptr ? panel->GetComponentInChildren<ClothesView>() : nullptr;
    }
    static ClothesItemView* CardOf(int id)
    {
        auto* list = List();
        if (list == nullptr)
            return nullptr;
        const auto found = list->ActiveItems().find(id);
        return found == list->ActiveItems().end() ? nullptr : found->second.Get();
    }
    static Drapo::ApplicationLayer::Cache::ICacheService& Cache(Platform::DI::DiContainer& container)
    {
        return *container.Resolve<Drapo::ApplicationLayer::Cache::ICacheService>();
    }
    static Drapo::DressUpServices::IUserClothesService& Closet(Platform::DI::DiContainer& container)
    {
        return *container.Resolve<Drapo::DressUpServices::IUserClothesService>();
    }
    static Drapo::DressUpServices::IDressUpService& DressUp(Platform::DI::DiContainer& container)
    {
        return *container.Resolve<Drapo::DressUpServices::IDressUpService>();
    }
    static Framework::Wallet::IWallet& Wallet(Platform::DI::DiContainer& container)
    {
        return *container.Resolve<Framework::Wallet::IWallet>();
    }

    Support::BootEndSubscription _bootEnd;
    bool _bootEnded = false;
    Stage _stage = Stage::OpenTheChallenge;
    Support::OpenChallengeSteps _open;
    double _waitUntil = -1.0;
    std::shared_ptr<const ShortClothesModel> _item;
};

TEST(DressUpFlowTest, AShopItemIsWornAndBoughtOnItsCardADirtyOneRenewedAndTheEmptyLookIsSentFromTheSubmitDialog)
{
    DevServer::ServerOptions options;
    options.TutorialDone = true;
    Support::InProcessDevServer server(options);
    std::shared_ptr<Seen> seen;
    const auto run = Support::RunWholeGame(server, 6000,
                                           [&](Engine&, const std::filesystem::path& data)
                                           {
                                               auto& object = GameObject::Create("Dresser");
                                               Object::DontDestroyOnLoad(object);
                                               auto& dresser = object.AddComponent<Dresser>();
                                               dresser.server = &server.Server();
                                               dresser.submitted = [data]
                                               {
                                                   return Support::ClientLog(data).find(
                                                              "sendEvent challenge_ready_confirm") != std::string::npos;
                                               };
                                               seen = dresser.seen;
                                           });
    EXPECT_EQ(run.exitCode, 0);
    const std::string& log = run.log;
    ASSERT_TRUE(seen);
    ASSERT_NE(seen->dirtyId, 0) << "stopped at " << seen->stage << ": " << log;
    ASSERT_NE(seen->boughtId, 0) << "no shop card in category " << seen->category << ": " << log;
    EXPECT_TRUE(seen->wornOnTheModel) << seen->stage;
    EXPECT_TRUE(seen->checkoutShown) << "the send button with something to pay; stopped at " << seen->stage;
    ASSERT_TRUE(seen->ownedOnTheClient) << "stopped at " << seen->stage << ": " << log;
    EXPECT_TRUE(seen->ownedOnTheServer);
    EXPECT_EQ(seen->clientAfter, seen->clientBefore - seen->price);
    EXPECT_EQ(seen->serverAfter, seen->serverBefore - seen->price);
    EXPECT_EQ(seen->clientAfter, seen->serverAfter) << "both wallets agree";
    EXPECT_TRUE(seen->renewedOnTheClient) << "stopped at " << seen->stage;
    EXPECT_TRUE(seen->renewedOnTheServer);
    EXPECT_TRUE(seen->allRemoved) << "stopped at " << seen->stage;
    EXPECT_TRUE(seen->dialogShown) << "stopped at " << seen->stage << ": " << log;
    EXPECT_TRUE(seen->submitAsked) << "stopped at " << seen->stage << ": " << log;
    EXPECT_TRUE(seen->resultOrOfferShown) << "stopped at " << seen->stage;
    EXPECT_TRUE(seen->dialogClosed) << "stopped at " << seen->stage;
    EXPECT_TRUE(seen->streakShown) << "the router goes on to the streak; stopped at " << seen->stage;
    EXPECT_EQ(seen->serverCoinsGained, 50) << "the level-2 streak reward collected; stopped at " << seen->stage;
    EXPECT_GE(seen->coinsAfter, 50) << "the client's wallet holds the server's balance after the claim";
    EXPECT_TRUE(seen->lookStored) << "the server keeps the submitted look";
    EXPECT_EQ(seen->picture.substr(0, 4), "\x89PNG") << "its picture followed it";
    EXPECT_EQ(seen->backgroundWidth, 470) << "the challenge's background stands behind the model";
    // The prepared look (the player's default make-up, hair and skin tone) is drawn without an error.
    EXPECT_TRUE(Support::LinesWith(log, " ERROR ").empty()) << log;
}

} // namespace
