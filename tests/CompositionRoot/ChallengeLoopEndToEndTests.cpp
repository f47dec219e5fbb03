// The challenge loop as a player plays it, in this process, against the local server as a process
// of its own (its test hooks on, new players past the tutorial), by taps: the boot ends on the
// home screen with its open cards; a tap on a card and on its description leads into the dress-up
// screen; the player wears a dress and shoes from the category bar until the checker lets the look
// through, buying the worn items not owned yet on their cards (the client's wallet and the
// server's balance, read from its database file, drop by their prices); the checker's tap opens
// the submit dialog, whose send button submits: the server keeps the look and the picture
// streamed after it; the dialog closes and the game goes back to the home screen, where the
// look's card counts down. Then the device's clock and the server's move on together past the
// challenge's end: the card fetches and shows its results ready, and the info panel's results
// notifier shows one result to collect; its tap scrolls the list down to the results; a tap on
// the card opens the gift dialog, whose Collect pays the reward on both sides, then the ranking of
// the group's ten looks with the player's. Back home the card shows its stars and the notifier
// has gone; the card opened again goes straight to the ranking and claims nothing. A frame is
// kept at each of these stages (once the level-up and gift dialogs that came up on the way have
// been collected and the progress cards have gone), and the run writes no error line.

#include "Api/ChallengeScreen/IScrollService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "DressUpScript.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "GiftDialogCollector.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Tasks/RealClock.h"
#include "Platform/Text/Json.h"
#include "ServerDatabase.h"
#include "Support/ChildProgram.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/ChallengeResult/ChallengeResultDialog.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/ChallengeNotifierView.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksListView.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/StreaksFlowDialog.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/DressUp/ClothesPanel/ClothesPanelView.h"
#include "Views/DressUp/Items/BuyItemButtonView.h"
#include "Views/DressUp/TopBar/CheckerView.h"
#include "Views/FloatNotifications/FloatNotificationDialog.h"
#include "Views/Gifts/Dialogs/CommonChallengeGiftDialog.h"
#include "Views/Levels/LevelUpDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Drapo::Challenges::Cards::CompletedLooksListView;
using Drapo::Challenges::Cards::CompleteLookCardView;
using Drapo::PresentationLayer::Views::ChallengeResult::ChallengeResultDialog;
using Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel::ChallengeNotifierView;
using Drapo::PresentationLayer::Views::FloatNotifications::FloatNotificationDialog;
using Drapo::PresentationLayer::Views::Gifts::Dialogs::CommonChallengeGiftDialog;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Platform::DI::DiContainer;
using ScrollService = Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::IScrollService;
using Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::ScrollZones;
using namespace Platform::Engine;

// On a fresh server the first player's look in this challenge gets 3.6 stars: past its coin
// reward's 2.5, short of its diamonds' 4. Its dress code asks for a whole outfit only.
constexpr const char* ChallengeName = "City Walk";
constexpr int RewardCoins = 50;
constexpr int Dresses = 1;
constexpr int Shoes = 7;

// One opening of the look's results, as the player met it.
struct Opening
{
    int giftDialogs = 0;
    // The client's coins, the server's and the server's claims of the player's rewards when the
    // ranking showed.
    int coins = -1, serverCoins = -1, claims = -1;
    // The ranking's rows: whether each is the player's look.
    std::vector<bool> rowIsPlayer;
};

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
    // Back home the look's card counts down to its results.
    bool cardWaits = false;
    // The clocks' move, and how far the server's clock was from the device's after it (seconds).
    long long clockMoveSeconds = 0;
    int clockMoveStatus = 0;
    double serverAheadOfDevice = 1e9;
    // After the move: the card with its results ready, the results notifier's number.
    bool cardReady = false;
    int notifierCount = -1;
    std::string notifierText;
    // The notifier's tap scrolled the list into its results zone, where the notifier hides.
    bool scrolledToResults = false;
    bool notifierHiddenThere = false;
    // The balances and claims before the first opening.
    int coinsBefore = -1, serverCoinsBefore = -1, claimsBefore = -1;
    std::vector<Opening> openings;
    // After the first opening: the card's stars, and the notifier gone.
    bool cardShowsStars = false;
    std::string cardStars;
    int notifierCountAfter = -1;
    bool notifierShownAfter = true;
    // The gift and level-up dialogs collected on the way.
    Support::GiftDialogRecord gifts;
    int levelUps = 0;
    // The frame of each stage, by name.
    std::map<std::string, std::shared_ptr<Texture2D>> frames;
};

constexpr Color32 Backdrop{230, 219, 230, 255};

// The frame's part under a rectangle painted over with `colour`.
void PaintOver(Texture2D& frame, const RectTransform& rect, Color32 colour)
{
    const auto corners = rect.GetWorldCorners();
    const int left = std::max(0, static_cast<int>(std::floor(corners[0].x)));
    const int bottom = std::max(0, static_cast<int>(std::floor(corners[0].y)));
    const int right = std::min(frame.Width(), static_cast<int>(std::ceil(corners[2].x)));
    const int top = std::min(frame.Height(), static_cast<int>(std::ceil(corners[2].y)));
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x)
            frame.SetPixel(x, y, colour);
}

// The same under a shown object by its name (nothing when none shows).
void PaintOver(Texture2D& frame, const char* objectName, Color32 colour)
{
    auto* object = GameObject::Find(objectName);
    if (auto* rect = object != nullptr ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr)
        PaintOver(frame, *rect, colour);
}

// Keeps the last frame as `name`. With `coverHome`, what the home screen's lower part shows that
// changes from run to run is painted over with its background: the season block's name (the month
// the run started in) and the voting entry's sample pictures (drawn at random).
void Capture(Seen& seen, const std::string& name, bool coverHome = false)
{
    auto* renderer = FrameRenderer::Current();
    if (renderer == nullptr)
        return;
    auto frame = renderer->CaptureFrame();
    if (coverHome)
    {
        PaintOver(*frame, "SeasonTitle", Color32{255, 255, 255, 255});
        for (const char* picture : {"SamplePicture0", "SamplePicture1", "SamplePicture2"})
            PaintOver(*frame, picture, Backdrop);
    }
    seen.frames[name] = std::move(frame);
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

// The home screen's card of the look sent to a challenge.
CompleteLookCardView* LookCard(int challengeId)
{
    auto* list = Named<CompletedLooksListView>("CompletedLooksList");
    if (list == nullptr || !Support::Shown(list))
        return nullptr;
    for (auto* card : list->Cards())
        if (card->Model() && card->Model()->Id() == challengeId)
            return card;
    return nullptr;
}

bool ActiveSelf(const Ref<GameObject>& object)
{
    return object && object->ActiveSelf();
}

// The card's three looks: counting down, results ready (the claim mark), viewed (the stars).
bool Waits(const CompleteLookCardView& card)
{
    return !CompleteLookCardView::CanEnterResult(card.Model().get()) && card.CountingDown() &&
           ActiveSelf(card.timerBlock) && !ActiveSelf(card.claimCheckMark) && !ActiveSelf(card.scoreBlock);
}
bool ResultsReady(const CompleteLookCardView& card)
{
    return CompleteLookCardView::CanEnterResult(card.Model().get()) && !card.Fetching() &&
           ActiveSelf(card.claimCheckMark) && !ActiveSelf(card.scoreBlock);
}
bool ShowsStars(const CompleteLookCardView& card)
{
    return CompleteLookCardView::CanEnterResult(card.Model().get()) && !card.Fetching() &&
           ActiveSelf(card.scoreBlock) && !ActiveSelf(card.claimCheckMark);
}

// The info panel's results notifier (its object is off while hidden).
ChallengeNotifierView* ResultsNotifier()
{
    auto* panel = GameObject::Find("NotificationPanel");
    return panel != nullptr ? panel->GetComponentInChildren<ChallengeNotifierView>(true) : nullptr;
}

Framework::Dialogs::DialoguesSystem& Dialogues(DiContainer& container)
{
    return *container.Resolve<Framework::Dialogs::DialoguesSystem>();
}

bool Showing(const Framework::Dialogs::BaseDialog* dialog)
{
    return dialog != nullptr && dialog->IsShowing() && dialog->GetGameObject().ActiveInHierarchy();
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
            {"SeeTheCardWait",
             [this](DiContainer&)
             {
                 auto* card = LookCard(progress->challengeId);
                 seen->cardWaits = card != nullptr && Waits(*card);
                 return seen->cardWaits;
             },
             0.0},
            {"MoveBothClocks", [this](DiContainer&) { return MoveBothClocks(); }, 0.0},
            {"SeeTheResultsReady",
             [this](DiContainer&)
             {
                 auto* card = LookCard(progress->challengeId);
                 auto* notifier = ResultsNotifier();
                 if (card == nullptr || !ResultsReady(*card) || !Support::Shown(notifier) || !notifier->rewardNumber)
                     return false;
                 seen->cardReady = true;
                 seen->notifierCount = notifier->Count();
                 seen->notifierText = notifier->rewardNumber->Text();
                 return true;
             },
             1.0},
            {"TapTheNotifier",
             [](DiContainer&)
             {
                 auto* notifier = ResultsNotifier();
                 return notifier != nullptr && Support::Tap(notifier->button.Get());
             },
             1.5},
            {"SeeTheResultsInView",
             [this](DiContainer& container)
             {
                 auto* scroller = container.Resolve<ScrollService>()->ChallengeScroller();
                 if (scroller == nullptr || scroller->Busy())
                     return false;
                 seen->scrolledToResults = scroller->CurrentZone() == ScrollZones::ResultsZone;
                 seen->notifierHiddenThere = !Support::Shown(ResultsNotifier());
                 return seen->scrolledToResults && seen->notifierHiddenThere;
             },
             0.0},
            {"KeepTheResultsReady", [this](DiContainer&) { return KeepWhenSettled("results-ready", true); }, 0.0},
            {"TapTheReadyCard",
             [this](DiContainer& container)
             {
                 seen->coinsBefore = Wallet(container).GetAmountOf(Currency::Coin);
                 seen->serverCoinsBefore = ServerBalance(Currency::Coin);
                 seen->claimsBefore = ServerClaims();
                 return TapTheCard();
             },
             0.0},
            {"CollectAndSeeTheRanking", [this](DiContainer& container) { return SeeTheRanking(container, "ranking"); },
             0.0},
            {"CloseTheRanking", [this](DiContainer& container) { return CloseTheRanking(container); }, 0.0},
            {"SeeTheStars",
             [this](DiContainer&)
             {
                 auto* card = LookCard(progress->challengeId);
                 auto* notifier = ResultsNotifier();
                 if (card == nullptr || !ShowsStars(*card) || notifier == nullptr)
                     return false;
                 seen->cardShowsStars = true;
                 seen->cardStars = card->score ? card->score->Text() : std::string();
                 seen->notifierCountAfter = notifier->Count();
                 seen->notifierShownAfter = Support::Shown(notifier);
                 return true;
             },
             0.5},
            {"TapTheViewedCard", [this](DiContainer&) { return TapTheCard(); }, 0.0},
            {"SeeTheRankingAgain", [this](DiContainer& container) { return SeeTheRanking(container, nullptr); }, 0.0},
            {"CloseTheRankingAgain", [this](DiContainer& container) { return CloseTheRanking(container); }, 0.0},
            {"KeepTheStars",
             [this](DiContainer&)
             {
                 auto* card = LookCard(progress->challengeId);
                 return card != nullptr && ShowsStars(*card) && KeepWhenSettled("stars", true);
             },
             0.0},
        };
        return Support::RunWholeGameAt("http://127.0.0.1:" + std::to_string(_server.Port()), 7000,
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

    // The server's claimed rewards of the player.
    int ServerClaims() const
    {
        const std::string count = Support::RunSql(
            Database(), "SELECT COUNT(*) FROM challenge_rewards WHERE claimed = 1 AND account = " +
                            std::to_string(progress->profileId));
        return count.empty() ? 0 : std::stoi(count);
    }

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

    // Moves the server's clock (its test route) and then the device's by the same whole seconds,
    // to a minute and a half past the challenge's end: a card counts down to a minute past it and
    // fetches a second later.
    bool MoveBothClocks()
    {
        if (!_clockMove)
        {
            const std::string completion = Support::RunSql(
                Database(), "SELECT completion_ms FROM challenge_records WHERE id = " + std::to_string(progress->challengeId));
            if (completion.empty())
                return false;
            const long long left = std::stoll(completion) - WallClock::UtcNow().ToUnixTimeMilliseconds();
            seen->clockMoveSeconds = std::max(0LL, left / 1000) + 90;
            _http = std::make_unique<Platform::Net::HttpClient>();
            Platform::Net::HttpRequest request;
            request.Method = "POST";
            request.Url = _server.BaseUrl() + "test/clock/forward?seconds=" + std::to_string(seen->clockMoveSeconds);
            _clockMove = _http->SendAsync(std::move(request));
            return false;
        }
        if (!_clockMove->IsCompleted())
            return false;
        if (!_clockMove->IsCompletedSuccessfully() || _clockMove->Result().StatusCode != 200)
        {
            seen->clockMoveStatus = _clockMove->IsCompletedSuccessfully() ? _clockMove->Result().StatusCode : -1;
            return false;
        }
        seen->clockMoveStatus = 200;
        const auto serverNow = Platform::Text::Json::Deserialize<Platform::DateTimeOffset>(_clockMove->Result().Body);
        _deviceClock->Advance(Platform::TimeSpan::FromSeconds(static_cast<double>(seen->clockMoveSeconds)));
        seen->serverAheadOfDevice = (serverNow.UtcDateTime() - WallClock::UtcNow()).TotalSeconds();
        _clockMove.reset();
        _http.reset();
        return true;
    }

    bool TapTheCard()
    {
        auto* card = LookCard(progress->challengeId);
        if (card == nullptr || card->Fetching() || !Support::Tap(card->cardButton.Get()))
            return false;
        seen->openings.emplace_back();
        _rankingSince = -1.0;
        _giftSince = -1.0;
        return true;
    }

    // Collects the gift dialog once it has stood a second, then waits for the ranking to fill and
    // to have stood a second and a half (its slide in); keeps what it shows, and the frame `frame`
    // when one is named.
    bool SeeTheRanking(DiContainer& container, const char* frame)
    {
        const double now = Engine::Require().Driver().UnscaledTime().TotalSeconds();
        Opening& opening = seen->openings.back();
        auto& dialogues = Dialogues(container);
        if (auto* gift = dialogues.Loaded<CommonChallengeGiftDialog>(); Showing(gift))
        {
            if (_giftSince < 0.0)
            {
                _giftSince = now;
                ++opening.giftDialogs;
            }
            if (now - _giftSince > 1.0)
                Support::Tap(gift->collectButton.Get());
            return false;
        }
        _giftSince = -1.0;
        auto* ranking = dialogues.Loaded<ChallengeResultDialog>();
        if (!Showing(ranking) || !ranking->looksView || ranking->looksView->Rows().empty())
            return false;
        if (_rankingSince < 0.0)
            _rankingSince = now;
        if (now - _rankingSince < 1.5)
            return false;
        opening.coins = Wallet(container).GetAmountOf(Currency::Coin);
        opening.serverCoins = ServerBalance(Currency::Coin);
        opening.claims = ServerClaims();
        for (const auto& row : ranking->looksView->Rows())
            if (row && row->Model())
                opening.rowIsPlayer.push_back(row->Model()->IsPlayer);
        if (frame != nullptr)
        {
            Capture(*seen, frame);
            // The other players' looks are pictures the server makes anew for every run.
            for (const auto& row : ranking->looksView->Rows())
                if (auto* girl = row && row->Model() && !row->Model()->IsPlayer && row->girl
                                     ? dynamic_cast<RectTransform*>(&row->girl->GetGameObject().GetTransform())
                                     : nullptr)
                    PaintOver(*seen->frames[frame], *girl, Backdrop);
        }
        return true;
    }

    // A tap on the ranking's ok; done once it has gone.
    bool CloseTheRanking(DiContainer& container)
    {
        auto* ranking = Dialogues(container).Loaded<ChallengeResultDialog>();
        if (ranking == nullptr)
            return true;
        if (ranking->IsShowing())
        {
            if (!_closeTapped)
                _closeTapped = Support::Tap(ranking->okButton.Get());
            return false;
        }
        if (ranking->GetGameObject().ActiveSelf())
            return false;
        _closeTapped = false;
        return true;
    }

    static Framework::Wallet::IWallet& Wallet(DiContainer& container)
    {
        return *container.Resolve<Framework::Wallet::IWallet>();
    }
    static Drapo::DressUpServices::IUserClothesService& Closet(DiContainer& container)
    {
        return *container.Resolve<Drapo::DressUpServices::IUserClothesService>();
    }

    // Keeps the frame once no gift or level-up dialog and no progress card has stood for a second
    // (the level-ups that the purchases bring are collected first; a progress card goes by itself,
    // and one that fills its bar asks for the level-up as it goes).
    bool KeepWhenSettled(const std::string& name, bool coverHome = false)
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
        auto* progressCards = Named<FloatNotificationDialog>("FloatNotificationCanvas");
        const bool progressShown = progressCards != nullptr && !progressCards->Cards().empty();
        if (GameObject::Find("GiftDialog") != nullptr || levelUp != nullptr || progressShown)
        {
            _quietSince = -1.0;
            return false;
        }
        if (_quietSince < 0.0)
            _quietSince = now;
        if (now - _quietSince < 1.0)
            return false;
        Capture(*seen, name, coverHome);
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

    // The device's clock, which follows the real one until the test moves it on.
    std::shared_ptr<VirtualWallClock> _deviceClock =
        std::make_shared<VirtualWallClock>(WallClock::UtcNow(), std::make_shared<Platform::RealClock>());
    Support::ScopedWallClock _deviceClockScope{_deviceClock};
    Support::TempFolder _folder;
    Support::DevServerProcess _server;
    std::unique_ptr<Platform::Net::HttpClient> _http;
    std::optional<Platform::Task<Platform::Net::HttpResponse>> _clockMove;
    double _giftSince = -1.0;
    double _rankingSince = -1.0;
    bool _closeTapped = false;
    std::shared_ptr<const ShortClothesModel> _worn;
    bool _buying = false;
    Support::GiftDialogCollector _gifts;
    double _quietSince = -1.0;
    double _levelUpSince = -1.0;
};

TEST(ChallengeLoopEndToEndTest, APlayerDressesBuysSubmitsAndCollectsTheResultOnceTheChallengeHasEnded)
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
    EXPECT_TRUE(seen.cardWaits) << "the look's card counts down to its results";

    // (4) Both clocks past the challenge's end, within the client's tolerance of each other: the
    // card fetched and shows its results ready, and the notifier one result to collect; its tap
    // scrolled down to the results, where it hides.
    EXPECT_EQ(seen.clockMoveStatus, 200);
    EXPECT_GT(seen.clockMoveSeconds, 90);
    EXPECT_LT(std::abs(seen.serverAheadOfDevice), 10.0);
    EXPECT_TRUE(seen.cardReady) << "stopped at " << loop.progress->stage;
    EXPECT_EQ(seen.notifierCount, 1);
    EXPECT_EQ(seen.notifierText, "1");
    EXPECT_TRUE(seen.scrolledToResults);
    EXPECT_TRUE(seen.notifierHiddenThere);
    // The card's tap: the gift dialog, whose Collect paid the coin reward on both sides; the
    // ranking of the group's ten looks, the player's among them.
    ASSERT_EQ(seen.openings.size(), 2u) << "stopped at " << loop.progress->stage;
    const Opening& first = seen.openings[0];
    EXPECT_EQ(first.giftDialogs, 1);
    EXPECT_EQ(first.serverCoins, seen.serverCoinsBefore + RewardCoins);
    EXPECT_EQ(first.coins, seen.coinsBefore + RewardCoins);
    EXPECT_EQ(first.coins, first.serverCoins) << "both wallets agree";
    EXPECT_EQ(first.claims, seen.claimsBefore + 1);
    EXPECT_EQ(first.rowIsPlayer.size(), 10u);
    EXPECT_EQ(std::count(first.rowIsPlayer.begin(), first.rowIsPlayer.end(), true), 1);

    // (5) Back home the card shows its stars and the notifier has gone with the result collected;
    // opened again, the results go straight to the ranking and nothing more is claimed or paid.
    EXPECT_TRUE(seen.cardShowsStars);
    EXPECT_EQ(seen.cardStars, "3.6");
    EXPECT_EQ(seen.notifierCountAfter, 0);
    EXPECT_FALSE(seen.notifierShownAfter);
    const Opening& again = seen.openings[1];
    EXPECT_EQ(again.giftDialogs, 0);
    EXPECT_EQ(again.claims, first.claims);
    EXPECT_EQ(again.serverCoins, first.serverCoins);
    EXPECT_EQ(again.coins, first.coins);
    EXPECT_EQ(again.rowIsPlayer.size(), 10u);

    // The frames of the stages. The home screen after the submission is kept but not compared: by
    // then a slow run (under the sanitizers) may have reached the start of the server's first
    // upcoming challenge, 90 s after its table was made, which moves that card into the open ones.
    for (const char* name : {"home", "dressed", "submit-dialog", "results-ready", "ranking", "stars"})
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
