// The main loop as a returning player plays it, in this process, against the local server as a
// process of its own (its test hooks on, new players past the tutorial), by taps: the boot ends on
// the home screen with its bottom menu, Home lit; the menu's Voting opens the voting screen, where
// the card, five verdicts and the reward stage pay the batch's coins and the next card flies in;
// the voting screen's home button goes home; the currency bar's bank button, with its daily gift
// badge, opens the bank, whose daily gift button in its claim look opens the daily bonus dialog;
// its Collect pays the boosted gift and the button counts to the next day. A day later on the
// server's clock, a focus loss and gain (away more than half an hour) reboot the game; the bank's
// button takes the claim look again and a second Collect pays the gift again. And a claim that a
// device clock set ahead allows early is refused by the server and pays nothing. The wallet's
// balances equal the server's, read from its database once it stopped, and the main loop's run
// writes no error line. The home, voting and bank frames are written under $DRAPO_CAPTURE_DIR when it is set.

#include "Api/Navigation/INavigationService.h"
#include "Api/User/IUserData.h"
#include "BootEndSubscription.h"
#include "DailyGiftSteps.h"
#include "GiftDialogCollector.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Net/HttpClient.h"
#include "ServerDatabase.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuView.h"
#include "VotingSteps.h"
#include "WholeGameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace
{

using Drapo::Api::Navigation::NavigationState;
using Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::BottomMenuItemView;
using Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::BottomMenuView;
using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;

// What the player saw; outlives the player, which ends with the engine.
struct Seen : Support::GiftDialogRecord
{
    int profileId = 0;
    int bootEnds = 0;
    bool homeLit = false;
    bool menuShown = false;
    Support::VotingRecord voting;
    Support::DailyGiftRecord firstClaim;
    // The day after: the clock moved on, the focus lost and gained again.
    bool clockMoved = false;
    bool focusChanged = false;
    Support::DailyGiftRecord secondClaim;
    // The wallet as the game ended.
    Support::Wallets wallet;
    std::string stage = "boot";
    bool done = false;
    std::map<std::string, std::shared_ptr<Platform::Engine::Texture2D>> frames;
};

float Highlight(const BottomMenuItemView& item)
{
    for (auto* group : item.GetGameObject().GetComponentsInChildren<Platform::Engine::CanvasGroup>())
        if (group->GetGameObject().Name() == "Active")
            return group->Alpha();
    return -1.0f;
}

void Capture(Seen& seen, const std::string& name)
{
    if (auto* renderer = Platform::Engine::FrameRenderer::Current())
        seen.frames[name] = renderer->CaptureFrame();
}

// Moves the local server's clock on from inside the game's frames, through its test hook: `Step`
// sends the request at its first call and is true once answered, `Moved` then telling whether it
// was.
class ServerClockForward
{
public:
    bool Step(const std::string& server, int seconds)
    {
        if (_answered)
            return true;
        if (!_forward)
        {
            _http = std::make_unique<Platform::Net::HttpClient>();
            Platform::Net::HttpRequest request;
            request.Method = "POST";
            request.Url = server + "test/clock/forward?seconds=" + std::to_string(seconds);
            _forward.emplace(_http->SendAsync(request));
            return false;
        }
        if (!_forward->IsCompleted())
            return false;
        _moved = _forward->IsCompletedSuccessfully() && _forward->Result().StatusCode == 200;
        _answered = true;
        _forward.reset();
        _http.reset();
        return true;
    }
    bool Moved() const { return _moved; }

private:
    std::unique_ptr<Platform::Net::HttpClient> _http;
    std::optional<Platform::Task<Platform::Net::HttpResponse>> _forward;
    bool _answered = false;
    bool _moved = false;
};

class MainLoopPlayer final : public Platform::Engine::Behaviour
{
public:
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    // The server's address, "http://127.0.0.1:PORT/".
    std::string server;

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        Seen& s = *seen;
        _bootEnd.Once(*this, *container, [seen = seen](const Platform::Unit&) { ++seen->bootEnds; });
        if (s.bootEnds == 0)
            return;
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        if (s.profileId == 0)
            s.profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
        _gifts.Step(now, s);
        if (now < _waitUntil)
            return;
        switch (_stage)
        {
        case Stage::Home:
        {
            auto* object = GameObject::Find("BottomMenu");
            auto* menu = object != nullptr ? object->GetComponent<BottomMenuView>() : nullptr;
            if (menu == nullptr || !object->ActiveInHierarchy() || menu->Item(NavigationState::Voting) == nullptr ||
                GameObject::Find("GiftDialog") != nullptr)
                return Give(now, 30.0);
            // A second for the highlight's fade and the screen to settle.
            if (_settledSince < 0.0)
                _settledSince = now;
            if (now - _settledSince < 1.0)
                return;
            s.menuShown = true;
            s.homeLit = Highlight(*menu->Item(NavigationState::Home)) > 0.99f;
            Capture(s, "home");
            s.stage = "voting";
            _voting.onNextCard = [this] { Capture(*seen, "voting"); };
            _voting.Opened(*container, now, s.voting);
            menu->Item(NavigationState::Voting)->button->OnClick().Invoke();
            return Next(now, Stage::Voting);
        }
        case Stage::Voting:
            switch (_voting.Step(*container, now, s.voting))
            {
            case Support::VotingSteps::State::Going:
                return;
            case Support::VotingSteps::State::GaveUp:
                return Platform::Engine::Application::Quit();
            case Support::VotingSteps::State::Done:
                s.stage = "bank";
                _firstClaim.onBankShown = [this] { Capture(*seen, "bank"); };
                // The voting scene's loader goes 0.4 s after the unload.
                return Next(now, Stage::FirstClaim, 1.0);
            }
            return;
        case Stage::FirstClaim:
            switch (_firstClaim.Step(*container, now, s.firstClaim))
            {
            case Support::DailyGiftSteps::State::Going:
                return;
            case Support::DailyGiftSteps::State::GaveUp:
                return Platform::Engine::Application::Quit();
            case Support::DailyGiftSteps::State::Done:
                s.stage = "the clock";
                return Next(now, Stage::MoveTheClock);
            }
            return;
        case Stage::MoveTheClock:
            if (!_forward.Step(server, 24 * 3600))
                return Give(now, 20.0);
            s.clockMoved = _forward.Moved();
            if (!s.clockMoved)
                return Platform::Engine::Application::Quit();
            s.stage = "focus";
            engine.QueuePlatformEvent(Platform::Engine::PlatformEvent::Focus(false));
            return Next(now, Stage::RegainFocus);
        case Stage::RegainFocus:
            engine.QueuePlatformEvent(Platform::Engine::PlatformEvent::Focus(true));
            s.focusChanged = true;
            s.stage = "reboot";
            return Next(now, Stage::Reboot);
        case Stage::Reboot:
            if (s.bootEnds < 2)
                return Give(now, 60.0);
            s.stage = "second claim";
            return Next(now, Stage::SecondClaim, 1.0);
        case Stage::SecondClaim:
            switch (_secondClaim.Step(*container, now, s.secondClaim))
            {
            case Support::DailyGiftSteps::State::Going:
                return;
            case Support::DailyGiftSteps::State::GaveUp:
                return Platform::Engine::Application::Quit();
            case Support::DailyGiftSteps::State::Done:
                s.wallet = Support::ReadWallets(*container);
                s.stage = "done";
                s.done = true;
                return Platform::Engine::Application::Quit();
            }
            return;
        }
    }

private:
    enum class Stage
    {
        Home,
        Voting,
        FirstClaim,
        MoveTheClock,
        RegainFocus,
        Reboot,
        SecondClaim,
    };

    void Next(double now, Stage stage, double wait = 0.5)
    {
        _stage = stage;
        _stageStart = now;
        _waitUntil = now + wait;
    }
    // Quits once a step has waited `seconds` in vain.
    void Give(double now, double seconds)
    {
        if (_stageStart < 0.0)
            _stageStart = now;
        if (now - _stageStart > seconds)
            Platform::Engine::Application::Quit();
    }

    Support::BootEndSubscription _bootEnd;
    Support::GiftDialogCollector _gifts;
    Support::VotingSteps _voting;
    Support::DailyGiftSteps _firstClaim;
    Support::DailyGiftSteps _secondClaim;
    ServerClockForward _forward;
    Stage _stage = Stage::Home;
    double _settledSince = -1.0;
    double _stageStart = -1.0;
    double _waitUntil = -1.0;
};

// Claims the daily gift once the boot has ended (DailyGiftSteps), then quits.
class ClaimPlayer final : public Platform::Engine::Behaviour
{
public:
    std::shared_ptr<Support::DailyGiftRecord> claim = std::make_shared<Support::DailyGiftRecord>();
    std::shared_ptr<int> profileId = std::make_shared<int>(0);
    bool expectPaid = true;
    // When set, the server's clock is first moved on by `forwardSeconds` ("http://127.0.0.1:PORT/").
    std::string server;
    int forwardSeconds = 0;

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        _bootEnd.Once(*this, *container, [this](const Platform::Unit&) { _bootEnded = true; });
        if (!_bootEnded)
            return;
        if (*profileId == 0)
            *profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
        if (forwardSeconds > 0 && !_forward.Step(server, forwardSeconds))
            return;
        _steps.expectPaid = expectPaid;
        if (_steps.Step(*container, engine.Driver().UnscaledTime().TotalSeconds(), *claim) !=
            Support::DailyGiftSteps::State::Going)
            Platform::Engine::Application::Quit();
    }

private:
    Support::BootEndSubscription _bootEnd;
    Support::DailyGiftSteps _steps;
    ServerClockForward _forward;
    bool _bootEnded = false;
};

// The device's clock set ahead of the system's.
class ClockAhead final : public Platform::Engine::IWallClock
{
public:
    explicit ClockAhead(Platform::TimeSpan ahead) : _ahead(ahead) {}
    Platform::DateTime UtcNow() const override { return _system.UtcNow() + _ahead; }
    Platform::DateTime Now() const override { return _system.Now() + _ahead; }

private:
    Platform::Engine::SystemWallClock _system;
    Platform::TimeSpan _ahead;
};

class MainLoopEndToEndTest : public testing::Test
{
protected:
    std::filesystem::path ServerData() const
    {
        const auto folder = _folder.Path() / "devserver";
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        return folder;
    }

    // The player's balance of a currency in the server's database.
    int ServerBalance(int profileId, Currency currency) const
    {
        const std::string amount = Support::RunSql(ServerData() / "devserver.sqlite",
                                                   "SELECT amount FROM ledger_balances WHERE account = " +
                                                       std::to_string(profileId) + " AND currency = " +
                                                       std::to_string(static_cast<int>(currency)));
        return amount.empty() ? 0 : std::stoi(amount);
    }

    // Writes the frames under $DRAPO_CAPTURE_DIR/MainLoopEndToEndTest when it is set.
    static void WriteFrames(const Seen& seen)
    {
        const char* dir = std::getenv("DRAPO_CAPTURE_DIR");
        if (dir == nullptr || *dir == '\0')
            return;
        const auto folder = std::filesystem::path(dir) / "MainLoopEndToEndTest";
        std::filesystem::create_directories(folder);
        for (const auto& [name, frame] : seen.frames)
        {
            if (!frame)
                continue;
            const auto png = frame->EncodeToPNG();
            std::ofstream(folder / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }

    // One run of the client on the test's data folder that claims the daily gift.
    std::shared_ptr<Support::DailyGiftRecord> Claim(const Support::DevServerProcess& server, bool expectPaid,
                                                    std::string& log, int forwardSeconds = 0)
    {
        std::shared_ptr<Support::DailyGiftRecord> claim;
        const auto run = Support::RunWholeGameAt("http://127.0.0.1:" + std::to_string(server.Port()), 6000,
                                                 _folder.Path() / "client", {},
                                                 [&](Platform::Engine::Engine&, const std::filesystem::path&)
                                                 {
                                                     auto& object = GameObject::Create("ClaimPlayer");
                                                     Platform::Engine::Object::DontDestroyOnLoad(object);
                                                     auto& player = object.AddComponent<ClaimPlayer>();
                                                     player.expectPaid = expectPaid;
                                                     player.server = server.BaseUrl();
                                                     player.forwardSeconds = forwardSeconds;
                                                     claim = player.claim;
                                                     _profileId = player.profileId;
                                                 });
        EXPECT_EQ(run.exitCode, 0);
        log = run.log.substr(_logSeen);
        _logSeen = run.log.size();
        return claim;
    }

    Support::TempFolder _folder;
    std::shared_ptr<int> _profileId;
    std::size_t _logSeen = 0;
};

TEST_F(MainLoopEndToEndTest, HomeVotingTheBankAndTheDailyGiftTodayAndADayLater)
{
    Support::DevServerProcess server({"--tutorial-done", "--test-hooks", "--data-dir", ServerData().string()});
    std::shared_ptr<Seen> seen;
    const auto run = Support::RunWholeGameAt("http://127.0.0.1:" + std::to_string(server.Port()), 20000,
                                             _folder.Path() / "client", {},
                                             [&](Platform::Engine::Engine&, const std::filesystem::path&)
                                             {
                                                 auto& object = GameObject::Create("MainLoopPlayer");
                                                 Platform::Engine::Object::DontDestroyOnLoad(object);
                                                 auto& player = object.AddComponent<MainLoopPlayer>();
                                                 player.server = server.BaseUrl();
                                                 seen = player.seen;
                                             });
    server.Stop();
    const std::string& log = run.log;
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_TRUE(seen);
    const Seen& s = *seen;
    WriteFrames(s);
    EXPECT_TRUE(s.done) << "stopped at " << s.stage << " (voting: " << s.voting.stage
                        << ", first claim: " << s.firstClaim.stage << ", second claim: " << s.secondClaim.stage
                        << "): " << log;

    // (1) Home with its bottom menu, Home lit.
    EXPECT_TRUE(s.menuShown);
    EXPECT_TRUE(s.homeLit);

    // (2) Voting: the card, five verdicts, the reward stage paying the batch's coins, the next
    // card, home again with the voting scene gone.
    const auto& voting = s.voting;
    EXPECT_TRUE(voting.cardShown);
    EXPECT_EQ(voting.verdicts, 5);
    EXPECT_TRUE(voting.rewardStageShown);
    EXPECT_TRUE(voting.nextCardShown);
    EXPECT_EQ(voting.coinsAfter - voting.coinsBefore, 30) << "the batch's reward";
    EXPECT_TRUE(voting.wentHome);

    // (3) The bank from the badged bank button; the daily gift's Collect pays the boosted gift and
    // the button counts to the next day.
    for (const auto* claim : {&s.firstClaim, &s.secondClaim})
    {
        SCOPED_TRACE(claim == &s.firstClaim ? "today" : "a day later");
        ASSERT_EQ(claim->stage, "done");
        EXPECT_TRUE(claim->badgeShown);
        EXPECT_EQ(claim->after.at(Currency::Coin), claim->before.at(Currency::Coin) + 100);
        EXPECT_EQ(claim->after.at(Currency::Diamond), claim->before.at(Currency::Diamond) + 2);
        EXPECT_TRUE(claim->counterAfter);
        EXPECT_NE(claim->timerAfter.find("23:59:"), std::string::npos) << claim->timerAfter;
    }
    EXPECT_EQ(s.firstClaim.before.at(Currency::Coin), voting.coinsAfter) << "nothing else paid in between";

    // (4) A day later the focus change rebooted the game (away more than half an hour).
    EXPECT_TRUE(s.clockMoved);
    EXPECT_TRUE(s.focusChanged);
    EXPECT_EQ(s.bootEnds, 2);
    EXPECT_EQ(Support::LinesWith(log, "Reboot initiated").size(), 1u) << log;

    // (5) Both wallets agree.
    for (Currency currency : {Currency::Coin, Currency::Diamond})
        EXPECT_EQ(ServerBalance(s.profileId, currency), s.wallet.at(currency)) << static_cast<int>(currency);

    for (const char* name : {"home", "voting", "bank"})
        EXPECT_TRUE(s.frames.contains(name) && s.frames.at(name)) << name;
    EXPECT_TRUE(Support::LinesWith(log, " ERROR ").empty()) << log;
}

// A device whose clock is a day and more ahead takes the gift claimed today as due again (its
// first check reads the device's clock): the bank's button shows the claim look and opens the
// dialog, but the server refuses the early claim (two minutes after the paid one, so not as the
// replay of a lost reply): the failure is logged, the dialog closes and neither wallet changes.
// (The failed call also brings the offline notice, as any failed call in the foreground does.)
TEST_F(MainLoopEndToEndTest, AClaimThatTheDevicesClockAllowsEarlyIsRefusedAndPaysNothing)
{
    Support::DevServerProcess server({"--tutorial-done", "--test-hooks", "--data-dir", ServerData().string()});
    std::string log;
    const auto today = Claim(server, true, log);
    ASSERT_TRUE(today);
    ASSERT_EQ(today->stage, "done") << log;
    EXPECT_EQ(today->after.at(Currency::Coin), today->before.at(Currency::Coin) + 100);

    std::shared_ptr<Support::DailyGiftRecord> early;
    {
        struct SystemClockAgain
        {
            ~SystemClockAgain() { Platform::Engine::WallClock::SetSource(nullptr); }
        } again;
        Platform::Engine::WallClock::SetSource(std::make_shared<ClockAhead>(Platform::TimeSpan::FromHours(25)));
        // Two minutes on, the server no longer takes the claim for a reply lost on the way.
        early = Claim(server, false, log, 120);
    }
    server.Stop();
    ASSERT_TRUE(early);
    ASSERT_EQ(early->stage, "done") << log;
    EXPECT_TRUE(early->badgeShown);
    EXPECT_EQ(early->after, early->before) << "nothing paid";
    EXPECT_EQ(early->before, today->after);
    for (Currency currency : {Currency::Coin, Currency::Diamond})
        EXPECT_EQ(ServerBalance(*_profileId, currency), today->after.at(currency)) << static_cast<int>(currency);
    EXPECT_EQ(Support::LinesWith(log, "Daily bonus claim failed").size(), 1u) << log;
}

} // namespace
