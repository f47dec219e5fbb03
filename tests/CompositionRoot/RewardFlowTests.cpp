// The rewarded video in the whole game, in this process, against the local server, over the hub
// and over REST: once the boot has ended the test asks the provider for a video, taps the ad's
// close button once it shows and the gift dialog's Collect once it has placed its gifts (or asks
// through the bank's free-diamonds button). The ad
// network's callback credits the player on the server; the client exchanges that credit into
// diamonds, which the gift dialog shows. A credit that lands after both of the client's tries is
// exchanged by the next boot's own step, and an exchange whose connection drops is called again:
// nothing is doubled or lost. The router's purchase rewards go through the same real gift dialog.

#include "AdNetworkStandIn.h"
#include "Api/Advertising/IAdvertisingProvider.h"
#include "Api/Bank/IStorePurchaseService.h"
#include "Api/Routing/IRouter.h"
#include "Api/User/IUserData.h"
#include "BootEndSubscription.h"
#include "CompositionRoot/RootScene.h"
#include "Framework/Wallet/IWallet.h"
#include "GiftDialogCollector.h"
#include "OperationSwitches.h"
#include "OperationTable.h"
#include "Operations.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Sdk/IronSource/IronSource.h"
#include "Platform/Sdk/IronSource/IronSourceAdQuality.h"
#include "PlayerLedger.h"
#include "RemoteConfigDocument.h"
#include "RestSwitches.h"
#include "ServerClock.h"
#include "StandInAdClose.h"
#include "Services/Boot/Bootstrap.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Tasks/RealClock.h"
#include "Support/ChildProgram.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/GlobalResets.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/Advertising/RewardedVideoWithDelayView.h"
#include "Views/Bank/BankDialog.h"
#include "Views/DressUp/TopBar/CurrenciesView.h"
#include "Views/Gifts/Dialogs/GiftDialog.h"
#include "Views/Gifts/GiftViewWithPath.h"
#include "Views/Gifts/GiftsGridView.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

namespace Sdk = Platform::Sdk::IronSource;
using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;

// The ad network's SDKs keep their state for the process, as on a phone; a run of the game here
// stands for a process of its own, so each starts from new SDKs.
void ResetSdks()
{
    Sdk::IronSource::Reset();
    Sdk::IronSourceAdQuality::Reset();
}

const Support::GlobalReset adsReset{ResetSdks};

constexpr const char* Placement = "BankFreeDiamonds";

// What the watcher saw; outlives the component, which ends with the engine.
struct Seen : Support::GiftDialogRecord
{
    bool bootEnded = false;
    double bootEndedAt = -1.0; // engine seconds
    int profileId = 0;
    int diamondsAtShow = -1;
    int clientDiamonds = -1;
    bool shown = false;
    double closedAt = -1.0; // engine seconds of the tap on the ad's close
    // The currency bar's diamonds label, each text it showed after the boot, in order.
    std::vector<std::string> diamondsLabels;
    // The bank's video button from its tap on: each state it took ("Hidden" while its object is
    // inactive) with the seconds its timer showed (-1 without a countdown), in order, and the
    // engine seconds of each.
    std::vector<std::pair<std::string, int>> buttonShown;
    std::vector<double> buttonShownAt;
    std::vector<Platform::DateTime> buttonShownUtc; // the device's clock
    Platform::DateTime closedAtUtc;                 // the device's clock at the close tap
};

// Plays the player's part: a video once the boot has ended (when asked), the close tap, and
// Collect on every gift dialog. Quits once `done` holds.
class AdWatcher final : public Platform::Engine::Behaviour
{
public:
    bool showAd = true;
    // The video asked for by the bank's free-diamonds button (the bank opened from the currency
    // bar) rather than from the provider.
    bool throughBank = false;
    // With `throughBank`: the bank is opened and its video button watched, never tapped.
    bool watchOnly = false;
    // Called once, at the first frame after the boot's end.
    std::function<void(Platform::DI::DiContainer&)> atBootEnd;
    std::function<bool(const Seen&, double now)> done;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        _bootEnd.Once(*this, *container, [seen = seen](const Platform::Unit&) { seen->bootEnded = true; });
        // A gift dialog may come up while the boot's background steps run.
        _gifts.Step(now, *seen);
        if (!seen->bootEnded)
            return;
        if (seen->bootEndedAt < 0.0)
        {
            seen->bootEndedAt = now;
            if (atBootEnd)
                atBootEnd(*container);
        }
        if (auto* label = GameObject::Find("DiamondsLabel"))
            if (auto* text = label->GetComponent<Platform::Engine::Label>();
                text != nullptr && (seen->diamondsLabels.empty() || seen->diamondsLabels.back() != text->Text()))
                seen->diamondsLabels.push_back(text->Text());
        auto wallet = container->Resolve<Framework::Wallet::IWallet>();
        seen->clientDiamonds = wallet->GetAmountOf(Currency::Diamond);
        if (seen->profileId == 0)
            seen->profileId = container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()
                                  ->CachedProfileId()
                                  .value_or(0);
        if (showAd && !seen->shown && throughBank)
        {
            TapBankVideoButton(now);
            return;
        }
        if (throughBank && seen->shown)
            NoteVideoButton(now);
        if (showAd && !seen->shown)
        {
            auto provider = container->Resolve<Drapo::ApplicationLayer::Advertising::IAdvertisingProvider>();
            if (!provider->CanShowAdvertising())
                return;
            seen->shown = true;
            seen->diamondsAtShow = seen->clientDiamonds;
            provider->ShowAd(Placement, "bank", "ironsource");
            return;
        }
        if (seen->shown && seen->closedAt < 0.0)
        {
            if (auto* close = Support::StandInAdCloseButton())
            {
                seen->closedAt = now;
                seen->closedAtUtc = Platform::Engine::WallClock::UtcNow();
                close->OnClick().Invoke();
            }
            return;
        }
        if (done && done(*seen, now))
            Platform::Engine::Application::Quit();
    }

private:
    static Drapo::PresentationLayer::Views::Advertising::RewardedVideoWithDelayView* VideoButton()
    {
        auto* object = GameObject::Find("FreeDiamondsButton");
        return object != nullptr && object->ActiveInHierarchy()
                   ? object->GetComponent<Drapo::PresentationLayer::Views::Advertising::RewardedVideoWithDelayView>()
                   : nullptr;
    }

    void NoteVideoButton(double now)
    {
        using Drapo::PresentationLayer::Presenters::Advertising::RewardedVideoStateType;
        std::pair<std::string, int> shown{"Hidden", -1};
        if (auto* view = VideoButton())
        {
            const auto state = view->State();
            shown.first = state == RewardedVideoStateType::Active     ? "Active"
                          : state == RewardedVideoStateType::Inactive ? "Inactive"
                                                                      : "Disable";
            if (state == RewardedVideoStateType::Inactive)
                shown.second = TimerSeconds(*view);
        }
        if (seen->buttonShown.empty() || seen->buttonShown.back() != shown)
        {
            seen->buttonShown.push_back(shown);
            seen->buttonShownAt.push_back(now);
            seen->buttonShownUtc.push_back(Platform::Engine::WallClock::UtcNow());
        }
    }

    // The seconds of the timer's text ("caption<color=#RRGGBB> 58</color>", "01:00"); -1 without
    // one.
    static int TimerSeconds(const Drapo::PresentationLayer::Views::Advertising::RewardedVideoWithDelayView& view)
    {
        const auto* label = view.timerTextSettings.text.Get();
        if (label == nullptr)
            return -1;
        const std::string& text = label->Text();
        const auto start = text.find("> ");
        const auto end = text.find("</color>");
        if (start == std::string::npos || end == std::string::npos || end <= start + 2)
            return -1;
        int seconds = 0;
        int field = 0;
        for (char c : text.substr(start + 2, end - start - 2))
        {
            if (c == ':')
            {
                seconds = (seconds + field) * 60;
                field = 0;
            }
            else if (c >= '0' && c <= '9')
                field = field * 10 + (c - '0');
            else
                return -1;
        }
        return seconds + field;
    }

    // Opens the bank from the currency bar, then taps its video button once a video can be asked
    // for.
    void TapBankVideoButton(double now)
    {
        auto* bank = GameObject::Find("BankDialog");
        auto* dialog = bank != nullptr && bank->ActiveInHierarchy()
                           ? bank->GetComponent<Drapo::PresentationLayer::Views::Bank::BankDialog>()
                           : nullptr;
        if (dialog == nullptr || !dialog->IsShowing())
        {
            if (now < _bankAskedAt + 2.0)
                return;
            if (auto* bar = GameObject::Find("CurrencyBar"))
                if (auto* view = bar->GetComponent<Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrenciesView>())
                    if (auto* button = view->currencyButton.Get())
                    {
                        _bankAskedAt = now;
                        button->OnClick().Invoke();
                    }
            return;
        }
        if (watchOnly)
        {
            NoteVideoButton(now);
            if (done && done(*seen, now))
                Platform::Engine::Application::Quit();
            return;
        }
        auto* view = VideoButton();
        if (view == nullptr ||
            view->State() != Drapo::PresentationLayer::Presenters::Advertising::RewardedVideoStateType::Active)
            return;
        seen->shown = true;
        seen->diamondsAtShow = seen->clientDiamonds;
        view->rewardedVideoButton->OnClick().Invoke();
    }

    double _bankAskedAt = -10.0;

    // Taps Collect once the dialog has stood a second (its gifts have slid in), noting the currency
    // gifts it placed.

    Support::BootEndSubscription _bootEnd;
    Support::GiftDialogCollector _gifts;
};

enum class Transport
{
    Hub,
    Rest,
};

std::string Name(Transport transport)
{
    return transport == Transport::Hub ? "Hub" : "Rest";
}

// The local server, the client's data folder and build settings, and runs of the game on them.
class Game
{
public:
    explicit Game(Transport transport) : transport(transport)
    {
        std::filesystem::create_directories(data);
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
        std::ofstream(settings) << R"({"IronSource":{"AppKey":"0d1e2a3b","Mode":"sdk"}})";
        std::filesystem::permissions(settings, std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write);
        if (transport == Transport::Rest)
            server.Server().RemoteConfig().Set("apiLink",
                                               R"({"Route":")" + address + R"(","Connection":"Rest"})");
    }

    // One run of the game on the data folder; the watcher's record.
    std::shared_ptr<Seen> Run(bool showAd, std::function<bool(const Seen&, double)> done,
                              std::function<void(Platform::DI::DiContainer&)> atBootEnd = {}, bool throughBank = false,
                              bool watchOnly = false)
    {
        if (runs++ > 0)
            ResetSdks();
        Drapo::CompositionRoot::RootScene root;
        std::shared_ptr<Seen> seen;
        // At most about 60 s of frames.
        std::vector<const char*> argv{"drapo",      "--headless",        "--frames",   "3600",
                                      "--server",   address.c_str(),     "--data-dir", dataText.c_str(),
                                      "--settings", settingsText.c_str()};
        EXPECT_EQ(Platform::Engine::EngineHost::Main(static_cast<int>(argv.size()), argv.data(),
                                                     [&](Platform::Engine::Engine& engine,
                                                         const Platform::Engine::EngineHostOptions& options)
                                                     {
                                                         root.Start(engine, options);
                                                         auto& object = GameObject::Create("AdWatcher");
                                                         Platform::Engine::Object::DontDestroyOnLoad(object);
                                                         auto& watcher = object.AddComponent<AdWatcher>();
                                                         watcher.showAd = showAd;
                                                         watcher.throughBank = throughBank;
                                                         watcher.watchOnly = watchOnly;
                                                         watcher.done = std::move(done);
                                                         watcher.atBootEnd = std::move(atBootEnd);
                                                         seen = watcher.seen;
                                                     }),
                  0);
        return seen;
    }

    DevServer::LedgerState Ledger(int profileId)
    {
        return server.Server().Ledger().Read(profileId, *server.Server().Catalogue(),
                                             server.Server().Clock().UtcNow());
    }

    // The exchange calls over the run's transport and over the other one.
    std::pair<int, int> ExchangeCalls()
    {
        const auto& exchange = DevServer::Operations::IServerIronSource::ExchangeIronSourceRewards.Info;
        const int hub = server.Server().Operations().Switches(exchange.HubMethod).Calls();
        const int rest = server.Server().Operations().RouteSwitches(exchange).Requests();
        return transport == Transport::Hub ? std::pair(hub, rest) : std::pair(rest, hub);
    }

    std::string Log() const { return Support::ClientLog(data); }

    const Transport transport;
    int runs = 0;
    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    Support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "client";
    const std::string dataText = data.string();
    const std::filesystem::path settings = folder.Path() / "settings.json";
    const std::string settingsText = settings.string();
};

// The dialog closed and the wallet has had a few frames to take the events.
bool Collected(const Seen& seen, double now)
{
    return seen.dialogClosedAt >= 0.0 && now - seen.dialogClosedAt > 0.5;
}

// `seconds` after `since` (engine seconds) with no gift dialog open.
bool Settled(const Seen& seen, double since, double now, double seconds)
{
    const bool dialogOpen = seen.dialogs > 0 && seen.dialogClosedAt < 0.0;
    return since >= 0.0 && now - since > seconds && !dialogOpen;
}

const std::vector<std::pair<Currency, int>> FiveDiamonds{{Currency::Diamond, 5}};

class RewardedVideoFlowTest : public testing::TestWithParam<Transport>
{
protected:
    Game game{GetParam()};
};

TEST_P(RewardedVideoFlowTest, ACompletedVideoIsExchangedIntoTheDiamondsTheGiftDialogShows)
{
    auto seen = game.Run(true, Collected);
    ASSERT_TRUE(seen);
    const std::string log = game.Log();
    ASSERT_GE(seen->closedAt, 0.0) << "the ad never offered its close: " << log;
    ASSERT_EQ(seen->dialogs, 1) << log;
    EXPECT_EQ(seen->gifts, FiveDiamonds);
    const auto state = game.Ledger(seen->profileId);
    EXPECT_EQ(seen->clientDiamonds, seen->diamondsAtShow + 5);
    EXPECT_EQ(state.Balance(Currency::Diamond), seen->clientDiamonds) << "client and server agree";
    EXPECT_EQ(state.Balance(Currency::IronSource), 0) << "the credit is spent";
    EXPECT_EQ(game.server.Server().AdNetwork().Credited(), 1);
    EXPECT_EQ(game.ExchangeCalls(), std::pair(1, 0)) << "one exchange, over the run's transport";
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

TEST_P(RewardedVideoFlowTest, TheBanksVideoButtonPlaysTheVideoWhoseDiamondsArrive)
{
    auto seen = game.Run(true, Collected, {}, true);
    ASSERT_TRUE(seen);
    const std::string log = game.Log();
    ASSERT_TRUE(seen->shown) << "the bank's video button was never tapped: " << log;
    ASSERT_GE(seen->closedAt, 0.0) << "the ad never offered its close: " << log;
    EXPECT_EQ(game.ExchangeCalls(), std::pair(1, 0));
    EXPECT_EQ(seen->clientDiamonds, seen->diamondsAtShow + 5);
    ASSERT_EQ(seen->dialogs, 1);
    EXPECT_EQ(seen->gifts, FiveDiamonds);
    EXPECT_EQ(game.Ledger(seen->profileId).Balance(Currency::Diamond), seen->clientDiamonds);
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

// What the bank's video button showed from `since` (engine seconds) on.
std::vector<std::pair<std::string, int>> ShownSince(const Seen& seen, double since)
{
    std::vector<std::pair<std::string, int>> shown;
    for (std::size_t i = 0; i < seen.buttonShown.size(); ++i)
        if (seen.buttonShownAt[i] >= since)
            shown.push_back(seen.buttonShown[i]);
    return shown;
}

// The first countdown a timer shows from `since` on; -1 when none.
int FirstCountdown(const Seen& seen, double since)
{
    for (const auto& [state, seconds] : ShownSince(seen, since))
        if (state == "Inactive")
            return seconds;
    return -1;
}

// The video's close comes while the network loads its next one: the button waits for it, then
// counts the placement's 60 s down from the close and offers no video meanwhile. The game
// restarted 20 s after the close (the device's and the server's clocks both moved on) resumes the
// countdown from the stored start.
TEST(RewardedVideoPacingFlowTest, TheBanksVideoButtonWaitsOutThePacingAcrossARestart)
{
    Game game(Transport::Hub);
    auto first = game.Run(true, [](const Seen& seen, double now)
                          { return Collected(seen, now) && seen.closedAt >= 0.0 && now - seen.closedAt > 6.0; },
                          {}, true);
    ASSERT_TRUE(first);
    ASSERT_GE(first->closedAt, 0.0) << game.Log();
    const auto afterClose = ShownSince(*first, first->closedAt);
    const int counted = FirstCountdown(*first, first->closedAt);
    EXPECT_GE(counted, 55) << testing::PrintToString(afterClose);
    EXPECT_LE(counted, 60) << testing::PrintToString(afterClose);
    EXPECT_EQ(std::count_if(afterClose.begin(), afterClose.end(), [](const auto& s) { return s.first == "Active"; }), 0)
        << testing::PrintToString(afterClose);
    ASSERT_FALSE(afterClose.empty());
    EXPECT_EQ(afterClose.back().first, "Inactive") << testing::PrintToString(afterClose);

    // The next start, 20 s after the close on both clocks.
    const Platform::TimeSpan ahead = Platform::TimeSpan::FromSeconds(20) -
                                     (Platform::Engine::WallClock::UtcNow() - first->closedAtUtc);
    ASSERT_GT(ahead.TotalSeconds(), 0.0);
    Support::ScopedWallClock device(std::make_shared<Platform::Engine::VirtualWallClock>(
        Platform::Engine::WallClock::UtcNow() + ahead, std::make_shared<Platform::RealClock>()));
    game.server.Server().Clock().FastForward(ahead);
    auto second = game.Run(true, [](const Seen& seen, double) { return FirstCountdown(seen, 0.0) >= 0; }, {}, true,
                           true);
    ASSERT_TRUE(second);
    const std::string log = game.Log();
    const int resumed = FirstCountdown(*second, 0.0);
    ASSERT_GE(resumed, 0) << testing::PrintToString(second->buttonShown) << log;
    // 40 s less the boot's own seconds: the remaining time on the clocks when the bank showed it.
    const auto shownAt = std::find(second->buttonShown.begin(), second->buttonShown.end(),
                                   std::pair<std::string, int>("Inactive", resumed)) -
                         second->buttonShown.begin();
    const double sinceClose = (second->buttonShownUtc[shownAt] - first->closedAtUtc).TotalSeconds();
    EXPECT_GE(sinceClose, 20.0);
    EXPECT_LE(resumed, 40);
    EXPECT_NEAR(resumed, 60.0 - sinceClose, 1.5) << "stored start is kept to the second";
    EXPECT_EQ(std::count_if(second->buttonShown.begin(), second->buttonShown.end(),
                            [](const auto& s) { return s.first == "Active"; }),
              0)
        << testing::PrintToString(second->buttonShown);
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

TEST_P(RewardedVideoFlowTest, AnUnrewardedVideoChangesNothing)
{
    Sdk::IronSource::SetRewardedVideoOutcome(Sdk::RewardedVideoOutcome::Unrewarded);
    // Past both of the client's tries (1 s, then 5 s more, after the close).
    auto seen = game.Run(true, [](const Seen& seen, double now) { return now - seen.closedAt > 8.0; });
    ASSERT_TRUE(seen);
    const std::string log = game.Log();
    ASSERT_GE(seen->closedAt, 0.0) << log;
    EXPECT_EQ(seen->dialogs, 0) << log;
    EXPECT_EQ(seen->clientDiamonds, seen->diamondsAtShow);
    const auto state = game.Ledger(seen->profileId);
    EXPECT_EQ(state.Balance(Currency::Diamond), seen->diamondsAtShow);
    EXPECT_EQ(state.Balance(Currency::IronSource), 0);
    EXPECT_EQ(game.server.Server().AdNetwork().Views(), 0) << "nothing reported to the network";
    EXPECT_EQ(game.ExchangeCalls(), std::pair(0, 0));
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

TEST_P(RewardedVideoFlowTest, ACreditLaterThanBothTriesIsExchangedByTheNextBoot)
{
    auto& network = game.server.Server().AdNetwork();
    network.SetCreditDelay(std::chrono::milliseconds(9000));
    // Until the credit has landed, after the second try.
    auto first = game.Run(true, [&network](const Seen& seen, double now)
                          { return network.Credited() == 1 && now - seen.closedAt > 7.0; });
    ASSERT_TRUE(first);
    ASSERT_GE(first->closedAt, 0.0) << game.Log();
    EXPECT_EQ(first->dialogs, 0) << "no credit at either try: " << game.Log();
    ASSERT_EQ(network.Credited(), 1);
    EXPECT_EQ(game.Ledger(first->profileId).Balance(Currency::IronSource), 5);
    EXPECT_EQ(game.ExchangeCalls(), std::pair(0, 0)) << "no credit read, no exchange";

    auto second = game.Run(false, Collected);
    ASSERT_TRUE(second);
    const std::string log = game.Log();
    ASSERT_EQ(second->dialogs, 1) << "the boot's step exchanged the credit: " << log;
    EXPECT_EQ(second->gifts, FiveDiamonds);
    const auto state = game.Ledger(second->profileId);
    EXPECT_EQ(second->clientDiamonds, first->diamondsAtShow + 5);
    EXPECT_EQ(state.Balance(Currency::Diamond), second->clientDiamonds);
    EXPECT_EQ(state.Balance(Currency::IronSource), 0);
    EXPECT_EQ(game.ExchangeCalls(), std::pair(1, 0));
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

INSTANTIATE_TEST_SUITE_P(Transports, RewardedVideoFlowTest, testing::Values(Transport::Hub, Transport::Rest),
                         [](const auto& info) { return Name(info.param); });

// The amount a currency bar label shows ("<sprite=1 tint><color=#RRGGBB>1,234</color>"), and its
// colour; -1 and empty when the text has neither.
std::pair<long long, std::string> ShownAmount(const std::string& text)
{
    const auto colour = text.find("<color=#");
    const auto start = text.find('>', colour == std::string::npos ? 0 : colour);
    const auto end = text.find("</color>");
    if (colour == std::string::npos || start == std::string::npos || end == std::string::npos || end <= start)
        return {-1, {}};
    std::string digits;
    for (char c : text.substr(start + 1, end - start - 1))
        if (c != ',')
            digits += c;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return {-1, {}};
    return {std::stoll(digits), text.substr(colour + 8, start - colour - 8)};
}

// The exchange's reply brings the server's new balance to the wallet, and the currency bar over
// the home screen counts its diamonds label up to it: through amounts in between, in the
// increase colour, never down, ending white on the server's balance.
TEST(RewardedVideoCurrencyBarTest, TheExchangedDiamondsCountTheBarsLabelUpToTheServersBalance)
{
    Game game(Transport::Hub);
    // The count takes a second and its colour half a second more.
    auto seen = game.Run(true, [](const Seen& seen, double now)
                         { return seen.dialogClosedAt >= 0.0 && now - seen.dialogClosedAt > 2.5; });
    ASSERT_TRUE(seen);
    const std::string log = game.Log();
    ASSERT_EQ(seen->dialogs, 1) << log;
    const int server = game.Ledger(seen->profileId).Balance(Currency::Diamond);
    ASSERT_EQ(server, seen->diamondsAtShow + 5) << log;
    ASSERT_FALSE(seen->diamondsLabels.empty()) << "no currency bar: " << log;
    EXPECT_EQ(ShownAmount(seen->diamondsLabels.back()), (std::pair<long long, std::string>(server, "FFFFFF")))
        << "ends white on the server's balance";
    // From the balance before the video, up through the count, to the server's balance.
    std::vector<long long> amounts;
    bool increaseColour = false;
    for (const auto& text : seen->diamondsLabels)
    {
        const auto [amount, colour] = ShownAmount(text);
        ASSERT_GE(amount, 0) << text;
        if (amounts.empty() || amounts.back() != amount)
            amounts.push_back(amount);
        increaseColour = increaseColour || (amount > seen->diamondsAtShow && colour != "FFFFFF");
    }
    const auto before = std::find(amounts.begin(), amounts.end(), seen->diamondsAtShow);
    ASSERT_NE(before, amounts.end()) << "the label never showed the balance before the video";
    const std::vector<long long> count(before, amounts.end());
    EXPECT_TRUE(std::is_sorted(count.begin(), count.end())) << testing::PrintToString(count);
    EXPECT_GT(count.size(), 2u) << "counted through amounts in between: " << testing::PrintToString(count);
    EXPECT_EQ(count.back(), server);
    EXPECT_TRUE(increaseColour) << "the gain shows in the increase colour";
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

// The hub connection drops on the exchange call before the server has answered it: the client
// restores the connection and calls again, and the next boot finds nothing left, so the player
// has the video's diamonds exactly once. (The REST routes have no dropped-connection switch.)
TEST(RewardedVideoLostExchangeTest, AnExchangeWhoseConnectionDropsIsCalledAgainAndPaysOnce)
{
    Game game(Transport::Hub);
    const auto& exchange = DevServer::Operations::IServerIronSource::ExchangeIronSourceRewards.Info;
    game.server.Server().Operations().Switches(exchange.HubMethod).DropNext();
    auto first =
        game.Run(true, [](const Seen& seen, double now) { return Settled(seen, seen.closedAt, now, 8.0); });
    ASSERT_TRUE(first);
    ASSERT_GE(first->closedAt, 0.0) << game.Log();
    EXPECT_EQ(game.ExchangeCalls().first, 2) << "the dropped call and the one after the reconnection";

    auto second = game.Run(false, [](const Seen& seen, double now)
                           { return Collected(seen, now) || Settled(seen, seen.bootEndedAt, now, 3.0); });
    ASSERT_TRUE(second);
    const std::string log = game.Log();
    EXPECT_EQ(first->dialogs + second->dialogs, 1) << "the diamonds shown once: " << log;
    const auto state = game.Ledger(second->profileId);
    EXPECT_EQ(state.Balance(Currency::Diamond), first->diamondsAtShow + 5) << log;
    EXPECT_EQ(second->clientDiamonds, state.Balance(Currency::Diamond)) << log;
    EXPECT_EQ(state.Balance(Currency::IronSource), 0);
}

// The router's purchase rewards in the whole game: the real gift dialog through the transitions'
// adapter shows the gained diamonds, and the flow ends, with the balance applied, only after the
// player's Collect and the dialog's fade.
TEST(PurchaseRewardsInTheRunTest, ThePurchasedDiamondsShowInTheGiftDialogAndApplyOnceItHasFaded)
{
    Game game(Transport::Hub);
    std::optional<Platform::Task<>> flow;
    double flowEndedAt = -1.0;
    int diamondsAtStart = -1;
    auto seen = game.Run(
        false,
        [&](const Seen& seen, double now)
        {
            if (flow && flow->IsCompleted() && flowEndedAt < 0.0)
                flowEndedAt = now;
            return Collected(seen, now) && flowEndedAt >= 0.0;
        },
        [&](Platform::DI::DiContainer& container)
        {
            diamondsAtStart = container.Resolve<Framework::Wallet::IWallet>()->GetAmountOf(Currency::Diamond);
            Drapo::Shared::Models::Events::BalanceUpdateEvent gain;
            gain.Currency = Currency::Diamond;
            gain.From = diamondsAtStart;
            gain.To = diamondsAtStart + 80;
            Drapo::Shared::Models::Events::DrapoEvents events;
            events.BalanceUpdates = std::vector{gain};
            auto response = std::make_shared<Drapo::ApplicationLayer::Bank::PurchaseResponse>();
            response->Events = events;
            flow.emplace(
                container.Resolve<Drapo::ApplicationLayer::Routing::IRouter>()->TryShowPurchaseRewards(
                    response));
        });
    ASSERT_TRUE(seen);
    const std::string log = game.Log();
    ASSERT_TRUE(flow) << log;
    ASSERT_EQ(seen->dialogs, 1) << log;
    EXPECT_EQ(seen->gifts, (std::vector<std::pair<Currency, int>>{{Currency::Diamond, 80}}));
    ASSERT_TRUE(flow->IsCompletedSuccessfully()) << log;
    EXPECT_GE(flowEndedAt, seen->dialogClosedAt) << "the flow ends once the dialog has faded";
    EXPECT_EQ(seen->clientDiamonds, diamondsAtStart + 80);
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

} // namespace
