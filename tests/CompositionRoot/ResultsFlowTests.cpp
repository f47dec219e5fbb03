// A finished look's results in the whole game, in this process, against the local server, for a
// player whose tutorial is done: once the boot has ended the player submits two looks through the
// client's own calls (the brunch, judged 4.2 stars, and the gallery night, judged none); the
// server's clock and the device's move past both completions; the cards service's fetch brings
// both results, and the results opening runs with each of its records. The brunch's opens in the
// common gift dialog, whose Collect pays its two rewards (50 coins, 5 diamonds) on both sides,
// then the ranking of the group's ten looks, best first, with the player's place; opened again it
// goes straight to the ranking and claims nothing on the server. The gallery's, the last of ten,
// opens in the last place's dialog and then its ranking. A second claim of the brunch's rewards
// pays nothing.

#include "AccountStore.h"
#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/Server/IServerChallenges.h"
#include "Api/Server/IServerRewards.h"
#include "Api/User/IUserData.h"
#include "BootEndSubscription.h"
#include "ChallengeStore.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Rx/TaskObservable.h"
#include "Platform/Tasks/RealClock.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "Support/ChildProgram.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/ChallengeResult/ChallengeResultDialog.h"
#include "Views/ChallengeResult/OpenResultsCommand.h"
#include "Views/Gifts/Dialogs/CommonChallengeGiftDialog.h"
#include "Views/Gifts/Dialogs/TenthPlaceChallengeResultDialog.h"
#include "WholeGameRun.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

namespace Models = Drapo::Shared::Models;
using Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService;
using Drapo::PresentationLayer::Views::ChallengeResult::ChallengeResultDialog;
using Drapo::PresentationLayer::Views::ChallengeResult::OpenResultsCommand;
using Drapo::PresentationLayer::Views::Gifts::Dialogs::CommonChallengeGiftDialog;
using Drapo::PresentationLayer::Views::Gifts::Dialogs::TenthPlaceChallengeResultDialog;
using Models::Balance::Currency;
using Models::Rewards::Responses::UserChallengeResponse;
using Platform::Engine::Button;

// One opening of the results as the player met it.
struct Opening
{
    // "common", "last place" or "" (no gift dialog), in the order shown.
    std::vector<std::string> giftDialogs;
    // The client's wallet and the server's ledger when the ranking showed.
    int coins = -1, diamonds = -1;
    int serverCoins = -1, serverDiamonds = -1;
    // The server's claims of the player's rewards when the ranking showed.
    int claims = -1;
    // The ranking: each row's stars, whether it is the player's, and the badge's text.
    std::vector<double> rowStars;
    std::vector<bool> rowIsPlayer;
    std::string place;
    int serverPlace = -1;
};

// What the player saw; outlives the component, which ends with the engine.
struct Seen
{
    bool bootEnded = false;
    int profileId = 0;
    // The client's wallet and the server's ledger before the first opening.
    int coinsBefore = -1, diamondsBefore = -1;
    int serverCoinsBefore = -1, serverDiamondsBefore = -1;
    int brunchId = 0, galleryId = 0;
    std::vector<int> brunchRewardIds;
    std::vector<Opening> openings;
    int claimsAfterTheSecondClaim = -1;
    int coinsAfterTheSecondClaim = -1;
    std::string failure;
    std::string stage;
    bool done = false;
};

std::string Describe(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "unknown failure";
    }
}

// Plays the player's part, stage by stage, and quits once done or failed.
class ResultsPlayer final : public Platform::Engine::Behaviour
{
public:
    Support::InProcessDevServer* server = nullptr;
    // Moves the device's clock by that much.
    std::function<void(Platform::TimeSpan)> moveDeviceClock;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        _bootEnd.Once(*this, *container, [seen = seen](const Platform::Unit&) { seen->bootEnded = true; });
        if (!seen->bootEnded || seen->done)
            return;
        if (!seen->failure.empty())
        {
            seen->done = true;
            Platform::Engine::Application::Quit();
            return;
        }
        try
        {
            Step(*container);
        }
        catch (const std::exception& e)
        {
            seen->failure = std::string(e.what()) + " at " + seen->stage;
        }
    }

private:
    enum class Stage
    {
        Submit,
        WaitForTheLooks,
        WaitForTheFetch,
        Open,
        Collect,
        CloseTheRanking,
        SecondClaim,
        WaitForTheSecondClaim,
    };

    DevServer::LedgerState Ledger()
    {
        auto& s = server->Server();
        return s.Ledger().Read(seen->profileId, *s.Catalogue(), s.Clock().UtcNow());
    }

    // A task that ended badly ends the run; true once it ended well.
    template <typename T> bool Ended(const Platform::Task<T>& task, const char* what)
    {
        if (!task.IsCompleted())
            return false;
        if (task.IsFaulted())
        {
            seen->failure = std::string(what) + ": " + Describe(task.Exception());
            return false;
        }
        return true;
    }

    void Step(Platform::DI::DiContainer& container)
    {
        auto cards = container.Resolve<IChallengeCardsService>();
        auto dialogues = container.Resolve<Framework::Dialogs::DialoguesSystem>();
        auto wallet = container.Resolve<Framework::Wallet::IWallet>();
        switch (_stage)
        {
        case Stage::Submit:
        {
            seen->stage = "submit";
            seen->profileId = container.Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()
                                  ->CachedProfileId()
                                  .value_or(0);
            std::shared_ptr<const IChallengeCardsService::ChallengeList> open;
            cards->OpenChallenges()
                .Subscribe([&open](std::shared_ptr<const IChallengeCardsService::ChallengeList> list)
                           { open = std::move(list); })
                .Dispose();
            if (!open)
                throw std::runtime_error("no open challenges");
            // Two clothes items the player owns, made fresh (a look makes its clothes worn, and
            // the server refuses worn clothes): one for each look.
            std::vector<int> fresh;
            auto& s = server->Server();
            s.Accounts().Run(
                [&](DevServer::AccountStore::Transaction& t)
                {
                    auto book = s.Ledger().Open(t, seen->profileId, *s.Catalogue(), s.Clock().UtcNow());
                    const auto state = book.State();
                    for (const auto& item : state.Clothes)
                    {
                        if (item.IsWorn)
                            book.SetWorn(item.ClothesId, false, s.Clock().UtcNow());
                        fresh.push_back(item.ClothesId);
                    }
                });
            if (fresh.size() < 2)
                throw std::runtime_error("fewer than two clothes items");
            auto challenges = container.Resolve<Drapo::Shared::IServerChallenges>();
            for (const auto& challenge : *open)
            {
                const bool brunch = challenge->Name == "Sunday Brunch";
                if (!brunch && challenge->Name != "Gallery Night")
                    continue;
                (brunch ? seen->brunchId : seen->galleryId) = challenge->Id;
                if (!brunch)
                    _lastCompletion = challenge->CompletionDate;
                Models::Rewards::Requests::SubmitChallengeLookModel look;
                look.ChallengeId = challenge->Id;
                look.Clothes = std::vector<Models::Looks::LookClothes>{{fresh[brunch ? 0 : 1], false}};
                look.StickerIds = std::vector<int>();
                look.TattooIds = std::vector<int>();
                _submissions.push_back(challenges->SubmitLook(look));
            }
            if (seen->brunchId == 0 || seen->galleryId == 0)
                throw std::runtime_error("the brunch or the gallery night is not open");
            // The brunch's look reaches both its rewards; the gallery's look, without a star, is
            // the last of its group.
            server->Server().Challenges().SetStars(seen->profileId, seen->brunchId, 4.2);
            server->Server().Challenges().SetStars(seen->profileId, seen->galleryId, 0.0);
            _stage = Stage::WaitForTheLooks;
            return;
        }
        case Stage::WaitForTheLooks:
        {
            seen->stage = "looks";
            for (const auto& submission : _submissions)
                if (!Ended(submission, "a submission"))
                    return;
            // Both clocks past both completions.
            const Platform::TimeSpan ahead =
                (_lastCompletion - server->Server().Clock().UtcNow()) + Platform::TimeSpan::FromMinutes(1);
            server->Server().Clock().FastForward(ahead);
            moveDeviceClock(ahead);
            _fetch = cards->Fetch();
            _stage = Stage::WaitForTheFetch;
            return;
        }
        case Stage::WaitForTheFetch:
        {
            seen->stage = "fetch";
            if (!Ended(_fetch, "the fetch"))
                return;
            std::shared_ptr<const IChallengeCardsService::CompletedList> completed;
            cards->CompletedChallenges()
                .Subscribe([&completed](std::shared_ptr<const IChallengeCardsService::CompletedList> list)
                           { completed = std::move(list); })
                .Dispose();
            for (const auto& record : completed ? *completed : IChallengeCardsService::CompletedList())
                if (record && record->Result() &&
                    (record->Id() == seen->brunchId || record->Id() == seen->galleryId))
                    (record->Id() == seen->brunchId ? _brunch : _gallery) = record;
            if (!_brunch || !_gallery)
                throw std::runtime_error("the completed looks lack a result");
            for (const auto& reward : _brunch->Result()->UserRewardModels.Get())
                seen->brunchRewardIds.push_back(reward.Id);
            // The brunch, the brunch again, then the gallery night.
            _queue = {_brunch, _brunch, _gallery};
            _stage = Stage::Open;
            return;
        }
        case Stage::Open:
        {
            seen->stage = "open " + std::to_string(seen->openings.size());
            if (seen->openings.empty())
            {
                const auto ledger = Ledger();
                seen->coinsBefore = wallet->GetAmountOf(Currency::Coin);
                seen->diamondsBefore = wallet->GetAmountOf(Currency::Diamond);
                seen->serverCoinsBefore = ledger.Balance(Currency::Coin);
                seen->serverDiamondsBefore = ledger.Balance(Currency::Diamond);
            }
            seen->openings.emplace_back();
            _current = _queue[seen->openings.size() - 1];
            _opened = Platform::Rx::ToTask(
                container.Resolve<Framework::Core::Commands::CommandExecutor>()->Execute<OpenResultsCommand>(
                    _current));
            _giftTapped = false;
            _closeTapped = false;
            _stage = Stage::Collect;
            return;
        }
        case Stage::Collect:
        {
            seen->stage = "collect " + std::to_string(seen->openings.size());
            Opening& opening = seen->openings.back();
            if (!_giftTapped)
                TapTheGiftDialog(*dialogues, opening);
            if (!Ended(*_opened, "the results opening"))
                return;
            auto* ranking = dialogues->Loaded<ChallengeResultDialog>();
            if (ranking == nullptr || !ranking->IsShowing() || !ranking->looksView)
                return;
            opening.coins = wallet->GetAmountOf(Currency::Coin);
            opening.diamonds = wallet->GetAmountOf(Currency::Diamond);
            const auto ledger = Ledger();
            opening.serverCoins = ledger.Balance(Currency::Coin);
            opening.serverDiamonds = ledger.Balance(Currency::Diamond);
            opening.claims = server->Server().Challenges().ClaimCount(seen->profileId);
            for (const auto& row : ranking->looksView->Rows())
                if (row && row->Model())
                {
                    opening.rowStars.push_back(row->Model()->Value);
                    opening.rowIsPlayer.push_back(row->Model()->IsPlayer);
                }
            if (ranking->placeLabel && ranking->placeLabel->userPlace)
                opening.place = ranking->placeLabel->userPlace->Text();
            opening.serverPlace = _current->Result()->Place;
            _stage = Stage::CloseTheRanking;
            return;
        }
        case Stage::CloseTheRanking:
        {
            seen->stage = "close " + std::to_string(seen->openings.size());
            auto* ranking = dialogues->Loaded<ChallengeResultDialog>();
            if (ranking != nullptr && ranking->IsShowing())
            {
                if (!_closeTapped && ranking->okButton && ranking->okButton->Interactable())
                {
                    _closeTapped = true;
                    ranking->okButton->OnClick().Invoke();
                }
                return;
            }
            if (ranking != nullptr && ranking->GetGameObject().ActiveSelf())
                return;
            _stage = seen->openings.size() < _queue.size() ? Stage::Open : Stage::SecondClaim;
            return;
        }
        case Stage::SecondClaim:
        {
            seen->stage = "second claim";
            Models::Rewards::Requests::ClaimChallengeRewardsRequest again;
            again.ChallengeRewardIds = seen->brunchRewardIds;
            _claim = container.Resolve<Drapo::Shared::IServerRewards>()->ClaimChallengeRewards(again);
            _stage = Stage::WaitForTheSecondClaim;
            return;
        }
        case Stage::WaitForTheSecondClaim:
        {
            seen->stage = "second claim's reply";
            if (!Ended(*_claim, "the second claim"))
                return;
            seen->claimsAfterTheSecondClaim = server->Server().Challenges().ClaimCount(seen->profileId);
            seen->coinsAfterTheSecondClaim = Ledger().Balance(Currency::Coin);
            seen->done = true;
            Platform::Engine::Application::Quit();
            return;
        }
        }
    }

    // Collect once the gift dialog that shows takes taps; the last place's card is skipped.
    void TapTheGiftDialog(Framework::Dialogs::DialoguesSystem& dialogues, Opening& opening)
    {
        if (auto* common = dialogues.Loaded<CommonChallengeGiftDialog>();
            common != nullptr && common->IsShowing())
        {
            if (common->collectButton && common->collectButton->Interactable())
            {
                opening.giftDialogs.push_back("common");
                _giftTapped = true;
                common->collectButton->OnClick().Invoke();
            }
            return;
        }
        auto* last = dialogues.Loaded<TenthPlaceChallengeResultDialog>();
        if (last == nullptr || !last->IsShowing())
            return;
        Button* skip = last->adsView ? last->adsView->skipClickButton.Get() : nullptr;
        if (skip != nullptr && skip->GetGameObject().ActiveInHierarchy() && skip->Interactable() &&
            last->animationGroup && last->animationGroup->IsAdsAvailable())
        {
            opening.giftDialogs.push_back("last place");
            _giftTapped = true;
            skip->OnClick().Invoke();
        }
        else if (last->collectButton && last->collectButton->Interactable())
        {
            opening.giftDialogs.push_back("last place");
            _giftTapped = true;
            last->collectButton->OnClick().Invoke();
        }
    }

    Support::BootEndSubscription _bootEnd;
    Stage _stage = Stage::Submit;
    std::vector<Platform::Task<Models::Events::SubmitChallengeLookEvents>> _submissions;
    Platform::DateTimeOffset _lastCompletion;
    Platform::Task<> _fetch;
    std::shared_ptr<UserChallengeResponse> _brunch, _gallery, _current;
    std::vector<std::shared_ptr<UserChallengeResponse>> _queue;
    std::optional<Platform::Task<Platform::Unit>> _opened;
    bool _giftTapped = false;
    bool _closeTapped = false;
    std::optional<Platform::Task<Models::Events::DrapoEvents>> _claim;
};

TEST(ResultsFlowTest, AFinishedLooksRewardsArePaidOnceThroughItsGiftDialogAndItsGroupIsRanked)
{
    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    Support::TempFolder folder;
    std::optional<Support::ScopedWallClock> device;
    std::shared_ptr<Seen> seen;
    const auto run = Support::RunWholeGameIn(
        server, 9000, folder.Path() / "client", {},
        [&](Platform::Engine::Engine&, const std::filesystem::path&)
        {
            auto& object = Platform::Engine::GameObject::Create("ResultsPlayer");
            Platform::Engine::Object::DontDestroyOnLoad(object);
            auto& player = object.AddComponent<ResultsPlayer>();
            player.server = &server;
            player.moveDeviceClock = [&device](Platform::TimeSpan ahead)
            {
                device.emplace(std::make_shared<Platform::Engine::VirtualWallClock>(
                    Platform::Engine::WallClock::UtcNow() + ahead, std::make_shared<Platform::RealClock>()));
            };
            seen = player.seen;
        });
    const std::string& log = run.log;
    ASSERT_TRUE(seen);
    ASSERT_TRUE(seen->done) << "stopped at " << seen->stage << ": " << seen->failure << "\n" << log;
    ASSERT_TRUE(seen->failure.empty()) << seen->failure << "\n" << log;
    ASSERT_EQ(seen->openings.size(), 3u);
    ASSERT_EQ(seen->brunchRewardIds.size(), 2u) << "both of the brunch's rewards reached";

    // The brunch: the common gift dialog; Collect paid 50 coins and 5 diamonds on both sides.
    const Opening& first = seen->openings[0];
    EXPECT_EQ(first.giftDialogs, std::vector<std::string>{"common"});
    // (The client takes the balances of the claim's reply: the look's entering coins, paid on the
    // server by a bare submission, come with them.)
    EXPECT_EQ(first.serverCoins, seen->serverCoinsBefore + 50);
    EXPECT_EQ(first.serverDiamonds, seen->serverDiamondsBefore + 5);
    EXPECT_EQ(first.coins, first.serverCoins);
    EXPECT_EQ(first.diamonds, first.serverDiamonds);
    EXPECT_GE(first.coins, seen->coinsBefore + 50);
    EXPECT_EQ(first.diamonds, seen->diamondsBefore + 5);
    EXPECT_EQ(first.claims, 2);
    // Ten looks, best first, the player's among them; the badge shows the server's place + 1.
    ASSERT_EQ(first.rowStars.size(), 10u);
    for (size_t i = 1; i < first.rowStars.size(); ++i)
        EXPECT_GE(first.rowStars[i - 1], first.rowStars[i]) << i;
    EXPECT_EQ(std::count(first.rowIsPlayer.begin(), first.rowIsPlayer.end(), true), 1);
    EXPECT_EQ(first.place, std::to_string(first.serverPlace + 1));
    EXPECT_LT(first.serverPlace, 9) << "not the last";

    // Opened again: straight to the ranking, nothing claimed, nothing paid.
    const Opening& again = seen->openings[1];
    EXPECT_TRUE(again.giftDialogs.empty());
    EXPECT_EQ(again.claims, 2);
    EXPECT_EQ(again.coins, first.coins);
    EXPECT_EQ(again.serverCoins, first.serverCoins);
    EXPECT_EQ(again.rowStars.size(), 10u);

    // The gallery night: the last of ten, through the last place's dialog; no reward reached.
    const Opening& last = seen->openings[2];
    EXPECT_EQ(last.giftDialogs, std::vector<std::string>{"last place"});
    EXPECT_EQ(last.serverPlace, 9);
    EXPECT_EQ(last.place, "10");
    EXPECT_EQ(last.claims, 2);
    EXPECT_EQ(last.coins, first.coins);
    EXPECT_EQ(last.serverCoins, first.serverCoins);
    ASSERT_EQ(last.rowIsPlayer.size(), 10u);
    EXPECT_TRUE(last.rowIsPlayer.back()) << "the player's look ends the strip";

    // A second claim of the brunch's rewards pays nothing; the server's coins stay.
    EXPECT_EQ(seen->claimsAfterTheSecondClaim, 2);
    EXPECT_EQ(seen->coinsAfterTheSecondClaim, first.serverCoins);
    EXPECT_TRUE(Support::LinesWith(log, " ERROR ").empty()) << log;
}

} // namespace
