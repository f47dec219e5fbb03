// The challenge loop as a player plays it, in this process, against the local server as a process
// of its own (its test hooks on, new players past the tutorial), by taps: the boot ends on the
// home screen with its open cards; a tap on a card and on its description leads into the dress-up
// screen; the player wears a dress and shoes from the category bar until the checker lets the look
// through, buying the worn items not owned yet on their cards (the client's wallet and the
// server's balance, read from its database file, drop by their prices); the checker's tap opens
// the submit dialog, whose send button submits: the server keeps the look and the picture
// streamed after it; the dialog closes and the game goes back to the home screen. A frame is
// kept at each of these stages, and the run writes no error line.

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "DressUpScript.h"
#include "GiftDialogCollector.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "ServerDatabase.h"
#include "Support/ChildProgram.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/StreaksFlowDialog.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/DressUp/ClothesPanel/ClothesPanelView.h"
#include "Views/DressUp/Items/BuyItemButtonView.h"
#include "Views/DressUp/TopBar/CheckerView.h"
#include "Views/Levels/LevelUpDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Platform::DI::DiContainer;
using namespace Platform::Engine;

// On a fresh server the first player's look in this challenge gets stars enough for its coin
// reward; its dress code asks for a whole outfit only.
constexpr const char* ChallengeName = "City Walk";
constexpr int Dresses = 1;
constexpr int Shoes = 7;

struct Purchase
{
    int itemId = 0;
    Currency currency = Currency::Coin;
    int price = 0;
    int clientBefore = -1, clientAfter = -1;
    int serverBefore = -1, serverAfter = -1;
};

// What the player saw; outlives the player, which ends with the engine.
struct Seen
{
    int openCards = 0;
    std::vector<Purchase> purchases;
    bool submittable = false;
    bool submitDialogShown = false;
    std::string picture;
    bool submitDialogClosed = false;
    bool backHome = false;
    // The gift and level-up dialogs collected on the way.
    Support::GiftDialogRecord gifts;
    int levelUps = 0;
    // The frame of each stage, by name.
    std::map<std::string, std::shared_ptr<Texture2D>> frames;
};

void Capture(Seen& seen, const std::string& name)
{
    if (auto* renderer = FrameRenderer::Current())
        seen.frames[name] = renderer->CaptureFrame();
}

Drapo::DressUp::Views::TopBar::CheckerView* Checker()
{
    return Support::InDressUp<Drapo::DressUp::Views::TopBar::CheckerView>();
}

template <typename T> T* Named(const char* name)
{
    auto* object = GameObject::Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialog* SubmitDialog()
{
    return Named<Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialog>("SubmitDialog");
}

// The dialog has come in (its show and fades ended) and its pictures have arrived; on a loaded
// machine that takes longer than the pause before the step.
bool Settled(const Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialog& dialog)
{
    if (auto* show = dialog.showTweens.Get(); show != nullptr && show->Running())
        return false;
    for (const auto& group : {dialog.dialogCanvasGroup, dialog.viewCanvasGroup})
        if (auto* live = group.Get(); live != nullptr && live->Alpha() < 0.999f)
            return false;
    for (const auto& image : {dialog.girlBg, dialog.bgImage})
        if (auto* live = image.Get(); live != nullptr && !live->Sprite())
            return false;
    return true;
}

class ChallengeLoop
{
public:
    ChallengeLoop() : _server({"--tutorial-done", "--test-hooks", "--data-dir", ServerData().string()}) {}

    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    std::shared_ptr<Support::DressUpProgress> progress;

    Support::WholeGameRun Run()
    {
        std::vector<Support::DressUpStep> atHome{
            {"SeeTheOpenCards",
             [this](DiContainer&)
             {
                 auto* list = Support::OpenChallengeSteps::FindList();
                 if (list == nullptr || !Support::Shown(list) || list->Cards().empty())
                     return false;
                 seen->openCards = static_cast<int>(list->Cards().size());
                 return true;
             },
             2.0},
            {"KeepTheHome", [this](DiContainer&) { return KeepWhenSettled("home"); }, 0.0},
        };
        std::vector<Support::DressUpStep> script{
            {"OpenTheDresses", [](DiContainer&) { return Support::OpenCategory(Dresses); }, 1.0},
            {"WearADress", [this](DiContainer& container) { return Wear(container, Dresses); }},
            {"BuyTheDress", [this](DiContainer& container) { return BuyIfNotOwned(container); }},
            {"OpenTheShoes", [](DiContainer&) { return Support::OpenCategory(Shoes); }, 1.0},
            {"WearShoes", [this](DiContainer& container) { return Wear(container, Shoes); }},
            {"BuyTheShoes", [this](DiContainer& container) { return BuyIfNotOwned(container); }, 1.5},
            {"KeepTheDressedLook", [this](DiContainer&) { return KeepWhenSettled("dressed"); }, 0.0},
            {"TapTheChecker",
             [this](DiContainer&)
             {
                 auto* checker = Checker();
                 if (checker == nullptr || !checker->CachedCan() || !checker->checkLookButton)
                     return false;
                 seen->submittable = true;
                 checker->checkLookButton->OnClick().Invoke();
                 return true;
             },
             1.5},
            {"SendFromTheDialog",
             [this](DiContainer&)
             {
                 auto* dialog = SubmitDialog();
                 if (dialog == nullptr || !dialog->IsShowing())
                     return false;
                 auto* send =
                     dialog->GetGameObject().GetComponentInChildren<Drapo::DressUp::Views::Clothes::SubmitButton>();
                 if (send == nullptr)
                     return false;
                 if (!Settled(*dialog))
                     return false;
                 // The praise is drawn at random: the kept frame, the next one drawn, shows one
                 // of them.
                 if (auto* praise = dialog->congratsText.Get(); praise != nullptr && praise->Text() != "Cool look!")
                 {
                     praise->SetText("Cool look!");
                     return false;
                 }
                 seen->submitDialogShown = true;
                 Capture(*seen, "submit-dialog");
                 return Support::Tap(send->Button());
             },
             0.0},
            {"SeeTheLookOnTheServer",
             [this](DiContainer&)
             {
                 seen->picture = Support::RunSql(Database(), "SELECT picture FROM submitted_looks WHERE account = " +
                                                                 std::to_string(progress->profileId) +
                                                                 " AND challenge = " +
                                                                 std::to_string(progress->challengeId));
                 return !seen->picture.empty();
             },
             0.0},
            {"ContinueInTheDialog",
             [this](DiContainer&)
             {
                 auto* dialog = SubmitDialog();
                 if (dialog == nullptr)
                     return false;
                 auto* stage = dialog->adsStage.Get();
                 if (stage != nullptr && stage->GetGameObject().ActiveSelf() && stage->adsView)
                     return Support::Tap(stage->adsView->skipClickButton.Get());
                 if (dialog->submitResultText && dialog->submitResultText->ActiveInHierarchy())
                     return Support::Tap(dialog->animateButton.Get());
                 return false;
             }},
            {"GoBackHome",
             [this](DiContainer&)
             {
                 auto* dialog = SubmitDialog();
                 if (dialog != nullptr && (dialog->IsShowing() || dialog->GetGameObject().ActiveSelf()))
                     return false;
                 seen->submitDialogClosed = true;
                 // The submission's streak, when its dialog shows, is answered with its ok.
                 if (auto* streak = Named<Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs::StreaksFlowDialog>(
                         "StreaksFlowDialog");
                     streak != nullptr && streak->IsShowing())
                 {
                     if (streak->InputPending())
                         streak->SetOkInput();
                     return false;
                 }
                 auto* list = Support::OpenChallengeSteps::FindList();
                 seen->backHome = list != nullptr && Support::Shown(list) &&
                                  !Engine::Require().Scenes().IsLoaded("DressUp");
                 return seen->backHome;
             },
             2.0},
            {"KeepTheHomeAgain", [this](DiContainer&) { return KeepWhenSettled("home-after-submit"); }, 0.0},
        };
        return Support::RunWholeGameAt("http://127.0.0.1:" + std::to_string(_server.Port()), 4000,
                                       _folder.Path() / "client", {},
                                       [&](Engine&, const std::filesystem::path&)
                                       {
                                           auto& object = GameObject::Create("LoopPlayer");
                                           Object::DontDestroyOnLoad(object);
                                           auto& player = object.AddComponent<Support::DressUpScriptPlayer>();
                                           player.atHome = std::move(atHome);
                                           player.open.choose = [](const auto& challenge)
                                           { return challenge.Name == ChallengeName; };
                                           player.script = std::move(script);
                                           progress = player.progress;
                                       });
    }

    std::filesystem::path Database() const { return ServerData() / "devserver.sqlite"; }

    // The player's balance of a currency on the server.
    int ServerBalance(Currency currency) const
    {
        const std::string amount =
            Support::RunSql(Database(), "SELECT amount FROM ledger_balances WHERE account = " +
                                            std::to_string(progress->profileId) +
                                            " AND currency = " + std::to_string(static_cast<int>(currency)));
        return amount.empty() ? 0 : std::stoi(amount);
    }

private:
    std::filesystem::path ServerData() const
    {
        const auto folder = _folder.Path() / "devserver";
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        return folder;
    }

    static Framework::Wallet::IWallet& Wallet(DiContainer& container)
    {
        return *container.Resolve<Framework::Wallet::IWallet>();
    }
    static Drapo::DressUpServices::IUserClothesService& Closet(DiContainer& container)
    {
        return *container.Resolve<Drapo::DressUpServices::IUserClothesService>();
    }

    // Keeps the frame once no gift or level-up dialog has stood for a second (the level-ups that
    // the purchases bring are collected first).
    bool KeepWhenSettled(const std::string& name)
    {
        const double now = Engine::Require().Driver().UnscaledTime().TotalSeconds();
        _gifts.Step(now, seen->gifts);
        auto* levelUp = Named<Drapo::PresentationLayer::Views::Levels::LevelUpDialog>("LevelUpDialog");
        if (levelUp != nullptr && levelUp->GetGameObject().ActiveInHierarchy())
        {
            if (_levelUpSince < 0.0)
                _levelUpSince = now;
            // Collected once it has stood a second; its fade takes a second more.
            if (now - _levelUpSince > 1.0 && Support::Tap(levelUp->collectButton.Get()))
                ++seen->levelUps;
        }
        else
        {
            _levelUpSince = -1.0;
        }
        if (GameObject::Find("GiftDialog") != nullptr || levelUp != nullptr)
        {
            _quietSince = -1.0;
            return false;
        }
        if (_quietSince < 0.0)
            _quietSince = now;
        if (now - _quietSince < 1.0)
            return false;
        Capture(*seen, name);
        _quietSince = -1.0;
        return true;
    }

    // Puts on an item of the category that is owned and needs no renewal, or that the wallet can
    // pay.
    bool Wear(DiContainer& container, int category)
    {
        auto& wallet = Wallet(container);
        auto& closet = Closet(container);
        _worn = Support::WearFrom(container, category,
                                  [&](const ShortClothesModel& item)
                                  {
                                      if (closet.Owned().contains(item.Id))
                                          return !closet.ItemDirty(item.Id);
                                      return item.Price > 0 && item.Price <= wallet.GetAmountOf(item.Currency);
                                  });
        _buying = false;
        return _worn != nullptr;
    }

    // Buys the item just worn on its card when the player does not own it; done once owned.
    bool BuyIfNotOwned(DiContainer& container)
    {
        if (!_worn || !container.Resolve<Drapo::DressUpServices::IDressUpService>()->IsWearingNow(*_worn))
            return false;
        auto& closet = Closet(container);
        if (closet.Owned().contains(_worn->Id))
        {
            if (_buying)
            {
                auto& bought = seen->purchases.back();
                bought.clientAfter = Wallet(container).GetAmountOf(bought.currency);
                bought.serverAfter = ServerBalance(bought.currency);
            }
            return true;
        }
        if (_buying)
            return false;
        auto* list = Support::InDressUp<Drapo::DressUp::Views::Clothes::ClothesView>();
        if (list == nullptr)
            return false;
        const auto found = list->ActiveItems().find(_worn->Id);
        auto* card = found == list->ActiveItems().end() ? nullptr : found->second.Get();
        if (card == nullptr || !card->buyButton || !card->buyButton->IsInteractable() || !card->buyButton->buyButton)
            return false;
        Purchase purchase;
        purchase.itemId = _worn->Id;
        purchase.currency = _worn->Currency;
        purchase.price = _worn->Price;
        purchase.clientBefore = Wallet(container).GetAmountOf(purchase.currency);
        purchase.serverBefore = ServerBalance(purchase.currency);
        seen->purchases.push_back(purchase);
        _buying = true;
        card->buyButton->buyButton->OnClick().Invoke();
        return false;
    }

    Support::TempFolder _folder;
    Support::DevServerProcess _server;
    std::shared_ptr<const ShortClothesModel> _worn;
    bool _buying = false;
    Support::GiftDialogCollector _gifts;
    double _quietSince = -1.0;
    double _levelUpSince = -1.0;
};

TEST(ChallengeLoopEndToEndTest, ABootedPlayerOpensAChallengeDressesBuysAndSubmitsAndComesBackHome)
{
    ChallengeLoop loop;
    const auto run = loop.Run();
    const auto& seen = *loop.seen;
    const std::string& log = run.log;
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_TRUE(loop.progress);
    EXPECT_TRUE(loop.progress->done) << "stopped at " << loop.progress->stage << ": " << log;

    // (1) The home screen's open cards; the challenge's card leads into the dress-up screen.
    EXPECT_GT(seen.openCards, 0);
    EXPECT_TRUE(loop.progress->challengeId != 0);

    // (2) At least one worn item was bought on its card: both wallets dropped by its price.
    ASSERT_FALSE(seen.purchases.empty()) << "stopped at " << loop.progress->stage;
    for (const auto& bought : seen.purchases)
    {
        SCOPED_TRACE(bought.itemId);
        EXPECT_EQ(bought.clientAfter, bought.clientBefore - bought.price);
        EXPECT_EQ(bought.serverAfter, bought.serverBefore - bought.price);
        EXPECT_EQ(bought.clientAfter, bought.serverAfter) << "both wallets agree";
    }
    EXPECT_TRUE(seen.submittable) << "the checker lets the dressed look through";

    // (3) The submit dialog sent the look; its picture followed it to the server, which keeps it
    // only once its digest matched; the dialog closed and the home screen came back.
    EXPECT_TRUE(seen.submitDialogShown);
    const auto picture = Platform::Crypto::Base64Decode(seen.picture);
    ASSERT_GE(picture.size(), 8u) << "stopped at " << loop.progress->stage;
    EXPECT_EQ(std::string(picture.begin(), picture.begin() + 4), "\x89PNG");
    EXPECT_TRUE(seen.submitDialogClosed);
    EXPECT_TRUE(seen.backHome) << "stopped at " << loop.progress->stage;

    // The frames of the stages. The home screen after the submission is kept but not compared: by
    // then a slow run (under the sanitizers) may have reached the start of the server's first
    // upcoming challenge, 90 s after its table was made, which moves that card into the open ones.
    for (const char* name : {"home", "dressed", "submit-dialog"})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(seen.frames.contains(name) && seen.frames.at(name));
        EXPECT_TRUE(Support::MatchesGolden(*seen.frames.at(name), name,
                                           {.maxChannelDifference = 24, .maxDifferingPixels = 3000}));
    }
    EXPECT_TRUE(seen.frames.contains("home-after-submit"));
    EXPECT_TRUE(Support::LinesWith(log, " ERROR ").empty()) << log;
}

} // namespace
