// The bank in the whole game, in this process, against the local server over the hub and over
// REST: once the boot has ended the player taps the currency bar's bank button; the bank lists
// the server's exchange packs; a pack the wallet can pay, tapped and confirmed, moves both
// wallets by the pack; a pack it cannot pay, tapped and confirmed, opens the out-of-cash notice
// without a call to the server, and the notice's bank button closes it over the bank. A hub
// connection dropped on the exchange call is restored and the call made again: the pack is paid
// once.

#include "BootEndSubscription.h"
#include "CompositionRoot/RootScene.h"
#include "EconomyOperations.h"
#include "Operations.h"
#include "OperationTable.h"
#include "Framework/InGamePopup/ConfirmView.h"
#include "Framework/Wallet/IWallet.h"
#include "PlayerLedger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "RemoteConfigDocument.h"
#include "Api/User/IUserData.h"
#include "ServerClock.h"
#include "Services/Boot/Bootstrap.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/Bank/BankDialog.h"
#include "Views/Bank/ExchangeItem.h"
#include "Views/Common/Dialogs/OutOfCashDialog.h"
#include "Views/DressUp/TopBar/CurrenciesView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::PresentationLayer::Views::Bank::BankDialog;
using Drapo::PresentationLayer::Views::Bank::ExchangeItem;
using Drapo::PresentationLayer::Views::Common::Dialogs::OutOfCashDialog;
using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;

// The currencies of the two packs the player taps: one the new player can pay, one it cannot.
constexpr int AffordablePack = 4;   // 120 coins for a diamond
// Both constants are pack ids, which Pack() compares with the models. The tests turn an id into a
// position by subtracting 1, so id 4 is Merchandises()[3]; this holds only while the server's list
// is ordered by id from 1.
constexpr int UnaffordablePack = 1; // 1000 coins for 10 diamonds

// What a run leaves behind for the tests: Player writes it frame by frame and the tests read it
// after the engine has ended. The defaults also stand for steps that never came, so the tests
// check `step` before they compare the balances.
struct Seen
{
    bool bootEnded = false;
    int profileId = 0;
    std::map<Currency, int> atBootEnd;
    std::map<Currency, int> afterExchange;
    std::vector<int> packsShown;
    std::string confirmMessage;
    bool outOfCashShown = false;
    bool bankShownAfterNotice = false;
    bool noticeHiddenAfterBankButton = false;
    int step = 0;
};

// The wallet is resolved at each call rather than kept, so the player holds no service from one
// frame to the next.
int Amount(Platform::DI::DiContainer& container, Currency currency)
{
    return container.Resolve<Framework::Wallet::IWallet>()->GetAmountOf(currency);
}

// Gives nullptr alike for an object that is absent, inactive, without a T, or not yet showing. The
// caller need not tell these apart, as it simply asks again on the next frame.
template <typename T> T* Shown(const char* name)
{
    auto* object = GameObject::Find(name);
    auto* dialog = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<T>() : nullptr;
    return dialog != nullptr && dialog->IsShowing() ? dialog : nullptr;
}

// An item may exist before it has a model, so the model is tested before its id is read. nullptr
// means that the pack is not listed yet.
ExchangeItem* Pack(BankDialog& bank, int id)
{
    for (auto* item : bank.GetGameObject().GetComponentsInChildren<ExchangeItem>())
        if (item->Model() && item->Model()->Id == id)
            return item;
    return nullptr;
}

// The confirmation popup's accept button, once it takes taps; its message is kept.
Platform::Engine::Button* ConfirmAccept(Seen& seen)
{
    auto* object = GameObject::Find("ConfirmView");
    auto* view = object != nullptr && object->ActiveInHierarchy()
                     ? object->GetComponent<Framework::InGamePopup::ConfirmView>()
                     : nullptr;
    // The popup can be active before its button accepts taps. Waiting for Interactable() keeps the
    // step from invoking the button too early, and the message is stored only once the popup is
    // ready.
    if (view == nullptr || view->acceptButton.Get() == nullptr || !view->acceptButton->Interactable())
        return nullptr;
    seen.confirmMessage = view->message->Text();
    return view->acceptButton.Get();
}

// Plays the player's part, one step a frame once the previous one has shown its effect.
class Player final : public Platform::Engine::Behaviour
{
public:
    // Shared ownership, because the component ends with the engine while Run() hands this record
    // on to the test.
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        // Called on each frame, though only the first call subscribes. It has to stand before the
        // check of bootEnded, which nothing else sets. The handler captures its own shared_ptr to
        // the record instead of the component.
        _bootEnd.Once(*this, *container, [seen = seen](const Platform::Unit&) { seen->bootEnded = true; });
        if (!seen->bootEnded || now < _waitUntil)
            return;
        Seen& s = *seen;
        // A step whose object is not ready does nothing and is tried again on the next frame. A
        // step that never succeeds leaves `step` at its number until the frame limit ends the run,
        // which tells the test where it stopped.
        switch (s.step)
        {
        case 0: // the currency bar's bank button
            if (auto* bar = GameObject::Find("CurrencyBar"))
                if (auto* view = bar->GetComponent<Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrenciesView>())
                    if (auto* button = view->currencyButton.Get())
                    {
                        // The balances are read before the tap, so they are the starting point for
                        // the later comparison.
                        for (Currency currency : {Currency::Coin, Currency::Diamond, Currency::Key})
                            s.atBootEnd[currency] = Amount(*container, currency);
                        s.profileId = container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()
                                          ->CachedProfileId()
                                          .value_or(0);
                        button->OnClick().Invoke();
                        Next(now);
                    }
            break;
        case 1: // the bank with its packs: the affordable one tapped
            if (auto* bank = Shown<BankDialog>("BankDialog"))
                if (auto* pack = Pack(*bank, AffordablePack))
                {
                    for (auto* item : bank->GetGameObject().GetComponentsInChildren<ExchangeItem>())
                        s.packsShown.push_back(item->Model()->Id);
                    pack->button->OnClick().Invoke();
                    Next(now);
                }
            break;
        case 2:
            if (auto* accept = ConfirmAccept(s))
            {
                accept->OnClick().Invoke();
                Next(now);
            }
            break;
        case 3: // paid: the unaffordable one tapped
            // A changed diamond balance is the sign that the exchange has been paid, since the
            // confirmation alone proves nothing. Until it changes, this step keeps waiting.
            if (Amount(*container, Currency::Diamond) != s.atBootEnd[Currency::Diamond])
                if (auto* bank = Shown<BankDialog>("BankDialog"))
                    if (auto* pack = Pack(*bank, UnaffordablePack))
                    {
                        // Taken before the unaffordable pack is tapped. The test compares these
                        // amounts with the server's balances after the whole run, so a charge made
                        // by the second pack would show as a difference.
                        for (Currency currency : {Currency::Coin, Currency::Diamond, Currency::Key})
                            s.afterExchange[currency] = Amount(*container, currency);
                        pack->button->OnClick().Invoke();
                        Next(now);
                    }
            break;
        case 4:
            if (auto* accept = ConfirmAccept(s))
            {
                accept->OnClick().Invoke();
                Next(now);
            }
            break;
        case 5: // the notice, then its bank button
            if (auto* notice = Shown<OutOfCashDialog>("OutOfCashDialog"))
            {
                s.outOfCashShown = true;
                notice->bankButton->OnClick().Invoke();
                Next(now);
            }
            break;
        case 6:
            // Nothing signals that a dialog stays closed, so this step waits a fixed time. With
            // the notice's button tapped at 10.0, _waitUntil is 10.6 and the check runs on the
            // first frame after 11.6.
            if (now > _waitUntil + 1.0)
            {
                auto* object = GameObject::Find("OutOfCashDialog");
                s.noticeHiddenAfterBankButton = object == nullptr || !object->ActiveInHierarchy();
                s.bankShownAfterNotice = Shown<BankDialog>("BankDialog") != nullptr;
                // Ends the run before its frame limit. Next() is not called here, so a complete
                // run ends with `step` at 6.
                Platform::Engine::Application::Quit();
            }
            break;
        default:
            break;
        }
    }

private:
    // The next step waits for the slides and popups to settle.
    void Next(double now)
    {
        ++seen->step;
        _waitUntil = now + 0.6;
    }

    Support::BootEndSubscription _bootEnd;
    double _waitUntil = 0.0;
};

// The test parameter: it selects how the client reaches the server and which of the server's
// counters BuyCalls() reads.
enum class Transport
{
    Hub,
    Rest,
};

class BankFlowTest : public testing::TestWithParam<Transport>
{
protected:
    // The body runs after all the members below are initialised, so the server already listens and
    // `address` and `data` are ready to use.
    BankFlowTest()
    {
        std::filesystem::create_directories(data);
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
        // Joins the address into a JSON value with a Route and a Connection field. It must be set
        // before Run() boots the client, which otherwise stays on the hub.
        if (GetParam() == Transport::Rest)
            server.Server().RemoteConfig().Set("apiLink", R"({"Route":")" + address + R"(","Connection":"Rest"})");
    }

    std::shared_ptr<Seen> Run()
    {
        Drapo::CompositionRoot::RootScene root;
        std::shared_ptr<Seen> seen;
        // These are bare pointers into `address` and `dataText`. Both are members of the fixture,
        // so the characters stay valid for the whole run.
        std::vector<const char*> argv{"drapo",    "--headless",    "--frames",   "3600",
                                      "--server", address.c_str(), "--data-dir", dataText.c_str()};
        // EXPECT_EQ rather than ASSERT_EQ, because GoogleTest's fatal assertions can only be used
        // in functions that return void.
        EXPECT_EQ(Platform::Engine::EngineHost::Main(
                      static_cast<int>(argv.size()), argv.data(),
                      [&](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options)
                      {
                          // The game is started first and the player added afterwards.
                          // DontDestroyOnLoad keeps the player's object through the scene changes
                          // of the boot, and the record is copied out here because the component
                          // cannot be reached once Main has returned.
                          root.Start(engine, options);
                          auto& object = GameObject::Create("Player");
                          Platform::Engine::Object::DontDestroyOnLoad(object);
                          seen = object.AddComponent<Player>().seen;
                      }),
                  0);
        return seen;
    }

    // The exchange calls the server received, over the run's transport.
    int BuyCalls()
    {
        // One operation record serves both transports: its hub method finds the hub counter, and
        // the record itself finds the route's counter.
        const auto& buy = DevServer::Operations::IServerBalance::BuyMerchandise.Info;
        return GetParam() == Transport::Hub ? server.Server().Operations().Switches(buy.HubMethod).Calls()
                                            : server.Server().Operations().RouteSwitches(buy).Requests();
    }

    // Read from the server's ledger at the time of the server's own clock, independently of what
    // the client's wallet shows.
    int ServerBalance(int profileId, Currency currency)
    {
        return server.Server()
            .Ledger()
            .Read(profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow())
            .Balance(currency);
    }

    // The order of these members matters: `address` needs the server's port, `data` needs the
    // folder, and `dataText` needs `data`.
    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    Support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "client";
    const std::string dataText = data.string();
};

TEST_P(BankFlowTest, AConfirmedPackMovesBothWalletsAndAnUnaffordableOneOpensTheNoticeWithoutACall)
{
    auto seen = Run();
    ASSERT_TRUE(seen);
    const std::string log = Support::ClientLog(data);
    ASSERT_GE(seen->step, 1) << "the bank button never showed: " << log;
    std::vector<int> listed;
    for (const auto& pack : DevServer::Merchandises())
        listed.push_back(pack.Id);
    EXPECT_EQ(seen->packsShown, listed) << "the server's packs in its order";
    // Step 6 is reached only once the notice's bank button has been tapped, so from here on both
    // balance snapshots are filled.
    ASSERT_GE(seen->step, 6) << "stopped at step " << seen->step << ": " << log;

    // For this pack the coins must fall by 120 and the diamonds rise by 1.
    const auto& pack = DevServer::Merchandises()[AffordablePack - 1];
    EXPECT_EQ(seen->afterExchange[Currency::Coin], seen->atBootEnd[Currency::Coin] - pack.Price);
    EXPECT_EQ(seen->afterExchange[Currency::Diamond], seen->atBootEnd[Currency::Diamond] + pack.MerchandiseAmount);
    for (Currency currency : {Currency::Coin, Currency::Diamond})
        EXPECT_EQ(ServerBalance(seen->profileId, currency), seen->afterExchange[currency]) << "client and server agree";

    // Each popup overwrites the stored message. Step 2 stored the affordable pack's text and step
    // 4 replaced it, so the unaffordable pack's text is the one left.
    EXPECT_EQ(seen->confirmMessage, "Exchange 1000 coins for 10 gems?");
    EXPECT_EQ(BuyCalls(), 1) << "the affordable pack's call only";
    EXPECT_TRUE(seen->outOfCashShown);
    EXPECT_TRUE(seen->noticeHiddenAfterBankButton);
    EXPECT_TRUE(seen->bankShownAfterNotice);
    // The server would have refused the unaffordable pack, which the exchange logs.
    EXPECT_EQ(Support::LinesWith(log, "The exchange of pack").size(), 0u) << "no call for it: " << log;
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

TEST_P(BankFlowTest, AnExchangeWhoseConnectionDropsIsCalledAgainAndPaysOnce)
{
    if (GetParam() == Transport::Rest)
        GTEST_SKIP() << "the REST routes have no dropped-connection switch";
    // Armed before the run, so it meets the first exchange call. It covers a single call, which
    // lets the repeated one through.
    server.Server().Operations().Switches(DevServer::Operations::IServerBalance::BuyMerchandise.Info.HubMethod).DropNext();
    auto seen = Run();
    ASSERT_TRUE(seen);
    const std::string log = Support::ClientLog(data);
    // Step 3 is left only after the diamond balance has changed, so step 4 proves a payment and a
    // filled `afterExchange`.
    ASSERT_GE(seen->step, 4) << "the exchange never paid: " << log;
    EXPECT_EQ(BuyCalls(), 2) << "the dropped call and the one after the reconnection, none for the unaffordable pack";
    const auto& pack = DevServer::Merchandises()[AffordablePack - 1];
    // A pack paid on both calls would add 2 diamonds instead of 1 and fail here.
    EXPECT_EQ(seen->afterExchange[Currency::Diamond], seen->atBootEnd[Currency::Diamond] + pack.MerchandiseAmount);
    for (Currency currency : {Currency::Coin, Currency::Diamond})
        EXPECT_EQ(ServerBalance(seen->profileId, currency), seen->afterExchange[currency]) << "paid once";
}

// The last argument names the variants, so a test's name ends in /Hub or /Rest instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Transports, BankFlowTest, testing::Values(Transport::Hub, Transport::Rest),
                         [](const testing::TestParamInfo<Transport>& info)
                         { return info.param == Transport::Hub ? "Hub" : "Rest"; });

} // namespace
