// The update and maintenance notices against fakes of the popup hub, the reboot, the remote
// configuration and the texts; the store page through the engine's opener.

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Engine/Application.h"
#include "Services/Loading/LoadingService.h"
#include "Services/Loading/Maintenance.h"
#include "Services/RemoteConfig/RemoteConfigParseTable.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Fakes/Popups/FakePopupService.h"
#include "Support/LocalizationStub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Drapo::ApplicationLayer::Loading;
using testing::ElementsAre;

namespace
{

using Journal = std::vector<std::string>;

// A popup view listens; every popup call goes into the journal.
std::shared_ptr<Support::Fakes::FakePopupService> ListeningPopups(Journal& journal)
{
    // The fake writes to the caller's journal through a pointer, so the journal must outlive it.
    auto popups = std::make_shared<Support::Fakes::FakePopupService>();
    popups->listening = true;
    popups->calls.Journal(&journal);
    return popups;
}

// Records the request and finishes at once, so nothing restarts and a test can read the journal
// straight after pressing a button.
class Reboot final : public Drapo::Client::Dependencies::IApplicationReboot
{
public:
    explicit Reboot(Journal& journal) : _journal(journal) {}
    Platform::Task<> RebootAsync() override
    {
        _journal.push_back("reboot");
        return Platform::Task<>::CompletedTask();
    }

private:
    Journal& _journal;
};

class RemoteConfig final : public Drapo::Api::RemoteConfig::IRemoteConfigService
{
public:
    explicit RemoteConfig(Journal& journal) : _journal(journal) {}
    void ResetCacheExpirationTime() override { _journal.push_back("cache reset"); }
    Platform::Task<> Fetch() override { return Platform::Task<>::CompletedTask(); }

private:
    Journal& _journal;
};

class Texts final : public Support::LocalizationStub
{
public:
    std::map<std::string, std::string> sheet{{"Update/Header", "New version"},
                                             {"Update/Description", "Please update"},
                                             {"Update/Button", "Update"}};
    // A key outside the sheet gives an empty text rather than the key itself, which the test of
    // missing texts relies on. The two forms with parameters ignore them and end up here.
    std::string GetLocalization(const std::string& key) override
    {
        auto found = sheet.find(key);
        return found != sheet.end() ? found->second : "";
    }
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _changed; }
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>&) override
    {
        return GetLocalization(key);
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key, const std::vector<std::string>&) override
    {
        return GetLocalization(key);
    }

private:
    Framework::Core::Extensions::AsyncEvent<> _changed;
};

// Popups, splash, reboot, cache, opener and quit all write to one journal, so a test checks not
// only what Maintenance did but also the order across its collaborators.
class MaintenanceTest : public testing::Test
{
protected:
    MaintenanceTest()
    {
        subscription = loading->StopProgress().Subscribe([this](Platform::Unit)
                                                         { journal.push_back("splash stopped"); });
        // Replaces quitting with an entry, so the test process lives on.
        maintenance.SetQuit([this] { journal.push_back("quit"); });
        maintenance.SetStorePage("https://store.example/app?id=drapo");
    }

    // Takes a plain number so that tests can pass values outside the enum, such as 7 and -1. Here
    // 1 is the soft update, 2 the hard one and 3 the pause.
    void Given(int type, std::string description = "Update/Description")
    {
        ForceUpdateRemoteConfig config;
        config.UpdateType = static_cast<UpdateType>(type);
        config.Header = "Update/Header";
        config.Description = std::move(description);
        config.ButtonLabel = "Update/Button";
        forceUpdate->UpdateModel(config);
    }

    Support::LogCapture logs;
    // Members are built in the order they are declared: the journal comes before the fakes that
    // hold a reference to it, and popups, loading and forceUpdate come before the Maintenance that
    // receives them. Moving Maintenance up would hand it members not yet built.
    Journal journal;
    Support::ScopedUrlOpener opener{[this](const std::string& url) { journal.push_back("open " + url); }};
    std::shared_ptr<Support::Fakes::FakePopupService> popups = ListeningPopups(journal);
    std::shared_ptr<LoadingService> loading = std::make_shared<LoadingService>();
    std::shared_ptr<ForceUpdateService> forceUpdate = std::make_shared<ForceUpdateService>();
    Maintenance maintenance{std::make_shared<Reboot>(journal), forceUpdate, popups, loading,
                            std::make_shared<RemoteConfig>(journal), std::make_shared<Texts>(),
                            Platform::DefaultLoggerShared()};
    Platform::Rx::Disposable subscription;
};

TEST_F(MaintenanceTest, NothingWithoutASettingForNoneAndForAnUnknownType)
{
    EXPECT_EQ(forceUpdate->RemoteConfigKey(), "forceUpdate");
    maintenance.CheckForUpdateOrMaintenance();
    for (int type : {0, 7, -1})
    {
        Given(type);
        EXPECT_NO_THROW(maintenance.CheckForUpdateOrMaintenance()) << type;
    }
    EXPECT_TRUE(journal.empty());

    // The parser keeps the number 7 instead of refusing the model, so it is Maintenance that has
    // to pass over unknown types.
    const auto parsed = Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable::ParseModel<ForceUpdateRemoteConfig>(
        R"({"UpdateType":7,"Header":"H"})");
    EXPECT_EQ(static_cast<int>(parsed.UpdateType), 7) << "a value outside the list still parses";
}

TEST_F(MaintenanceTest, ASoftUpdateShowsTheHeaderAndTheButtonAndGoesOn)
{
    Given(1, "");
    EXPECT_NO_THROW(maintenance.CheckForUpdateOrMaintenance());
    // The cache is reset before the notice appears. There is no splash entry and no exception, so
    // the boot goes on under a floating popup.
    EXPECT_THAT(journal, ElementsAre("cache reset", "Show(float 'New version' 'Update' top yellow)"));
    journal.clear();
    popups->PressAction();
    EXPECT_THAT(journal, ElementsAre("open https://store.example/app?id=drapo")) << "the game keeps running";
}

TEST_F(MaintenanceTest, AHardUpdateFreezesTheSplashBeforeItsNoticeAndStopsTheBoot)
{
    Given(2);
    EXPECT_THROW(maintenance.CheckForUpdateOrMaintenance(), HardUpdateException);
    // The order matters here: the splash stops first, then the cache is reset and the notice
    // shown, and only then does the exception leave the call.
    EXPECT_THAT(journal, ElementsAre("splash stopped", "cache reset",
                                     "ShowGameProcessing('New version' 'Please update' 'Update' yellow)"));
    journal.clear();
    popups->PressAction();
    EXPECT_THAT(journal, ElementsAre("open https://store.example/app?id=drapo", "quit"));

    journal.clear();
    // A second check brings up a fresh notice for the closing path; the clear after it drops the
    // entries it repeats.
    EXPECT_THROW(maintenance.CheckForUpdateOrMaintenance(), HardUpdateException);
    journal.clear();
    popups->PressClose();
    EXPECT_THAT(journal, ElementsAre("quit")) << "closing quits too";
}

TEST_F(MaintenanceTest, APauseShowsItsNoticeWhoseButtonAndClosingReboot)
{
    Given(3);
    // Caught by hand instead of with EXPECT_THROW because the message is read too.
    try
    {
        maintenance.CheckForUpdateOrMaintenance();
        ADD_FAILURE() << "no exception";
    }
    catch (const MaintenanceException& e)
    {
        EXPECT_EQ(e.Message(), "Maintenance");
    }
    EXPECT_THAT(journal, ElementsAre("ShowGameProcessing('New version' 'Please update' 'Update' yellow)"))
        << "no cache reset, the splash goes on";
    journal.clear();
    popups->PressAction();
    // Unlike the hard update, the button opens no store page and does not quit; both ways out of
    // this notice lead to a reboot.
    EXPECT_THAT(journal, ElementsAre("reboot"));

    EXPECT_THROW(maintenance.CheckForUpdateOrMaintenance(), MaintenanceException);
    journal.clear();
    popups->PressClose();
    EXPECT_THAT(journal, ElementsAre("reboot"));
}

TEST_F(MaintenanceTest, MissingTextsAreEmptyAndTheStorePageGoesThroughThePolicy)
{
    ForceUpdateRemoteConfig config;
    config.UpdateType = UpdateType::Hard;
    // This key is not in the sheet and the other two texts are left unset, so all three reach the
    // notice empty. The hard update still shows the notice and still throws.
    config.Header = "No/Such/Key";
    forceUpdate->UpdateModel(config);
    // The earlier tests open the same host over https. Over plain http the opener is not reached,
    // yet the button still quits, so a refused page does not let the player go on.
    maintenance.SetStorePage("http://store.example/app"); // plain http off loopback
    EXPECT_THROW(maintenance.CheckForUpdateOrMaintenance(), HardUpdateException);
    EXPECT_THAT(journal, ElementsAre("splash stopped", "cache reset", "ShowGameProcessing('' '' '' yellow)"));
    journal.clear();
    popups->PressAction();
    EXPECT_THAT(journal, ElementsAre("quit")) << "a refused address reaches no opener";

    maintenance.SetStorePage("");
    EXPECT_THROW(maintenance.CheckForUpdateOrMaintenance(), HardUpdateException);
    journal.clear();
    popups->PressAction();
    EXPECT_THAT(journal, ElementsAre("quit")) << "without a store page the button only logs and quits";

    EXPECT_EQ(Maintenance::StorePageFrom(Framework::Configs::BuildSettings()), "");
}

} // namespace
