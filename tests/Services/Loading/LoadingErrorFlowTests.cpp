// The counter of failed boots against a settable server clock and the device's stored settings.

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/Json.h"
#include "Services/Loading/LoadingErrorFlowService.h"
#include "Services/Loading/LoadingService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Drapo::ApplicationLayer::Loading;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Engine::PlayerPrefs;

namespace
{

DateTime At(int hour, int minute, int second = 0)
{
    return DateTime(2026, 3, 5, hour, minute, second, DateTimeKind::Utc);
}

class LoadingErrorFlowTest : public testing::Test
{
protected:
    // The member folder is already built when this body runs and still exists when the destructor
    // closes the store, so the store is open only while its folder object lives.
    LoadingErrorFlowTest() { PlayerPrefs::Open(folder.Path()); }
    ~LoadingErrorFlowTest() override { PlayerPrefs::Close(); }

    // Each call builds a new service on the same clock and the same stored settings, which is how
    // the tests imitate a restart. With nullopt UpdateModel is not called, so the service runs
    // without a setting.
    std::unique_ptr<LoadingErrorFlowService> Make(std::optional<LoadingErrorFlowModel> model = LoadingErrorFlowModel{})
    {
        auto service = std::make_unique<LoadingErrorFlowService>(clock);
        if (model)
            service->UpdateModel(*model);
        return service;
    }

    // Reads the device's store, not a live service, so a count shows up here only after SaveData
    // or Dispose.
    static SavedLoadingErrorFlow Stored()
    {
        return Platform::Text::Json::Deserialize<SavedLoadingErrorFlow>(
            PlayerPrefs::GetString(LoadingErrorFlowService::SavedDataKey));
    }

    Support::TempFolder folder;
    std::shared_ptr<Support::Fakes::FakeTimeSync> clock =
        Support::Fakes::FakeTimeSync::At({2026, 3, 5, 10, 0, 0, DateTimeKind::Utc});
};

TEST_F(LoadingErrorFlowTest, TheEveryNthFailureSettingMovesTheDateOnEveryRead)
{
    struct Case
    {
        int after;
        std::vector<bool> answers;
    };
    // With 2, the read at 10:01 counts one and answers no, the read at 10:02 reaches two, answers
    // yes and starts the count again, and 10:03 counts one. With 0 no read answers yes.
    const Case cases[] = {
        {0, {false, false, false}},
        {1, {true, true, true}},
        {2, {false, true, false}},
        {3, {false, false, true}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.after);
        PlayerPrefs::DeleteAll();
        // The clock goes back before Make because UpdateModel takes the starting date from it when
        // no record is stored. Left at the last case's 10:03, it would give the first read at
        // 10:01 a negative time away.
        clock->now = At(10, 0);
        LoadingErrorFlowModel model;
        model.ShowDeleteDialogAfter = c.after;
        auto service = Make(model);
        std::vector<bool> answers;
        for (std::size_t i = 0; i < c.answers.size(); ++i)
        {
            clock->now = At(10, 1 + static_cast<int>(i));
            answers.push_back(service->CanShowDeleteDialog());
        }
        EXPECT_EQ(answers, c.answers);
        service->SaveData();
        EXPECT_EQ(Stored().savedTime, "05/03/2026 10:03:00") << "every read moves the date to now";
        if (c.after == 1)
        {
            EXPECT_EQ(Stored().showedCount, 0);
        }
    }
}

TEST_F(LoadingErrorFlowTest, AStoredCountHoldsWithinTheQuietTimeOnly)
{
    PlayerPrefs::SetString(LoadingErrorFlowService::SavedDataKey,
                           R"({"savedTime":"05/03/2026 10:00:00","showedCount":1})");
    // 20 minutes is within the quiet time, so the stored 1 becomes 2 and meets the default
    // setting; the yes then sets the count to 0.
    clock->now = At(10, 20);
    auto soon = Make();
    EXPECT_TRUE(soon->CanShowDeleteDialog()) << "the second failure within 30 minutes";
    soon->SaveData();
    EXPECT_EQ(Stored().showedCount, 0);

    // Puts the record back, because the save above replaced it. At 40 minutes away the stored 1 is
    // dropped and this failure counts as the first.
    PlayerPrefs::SetString(LoadingErrorFlowService::SavedDataKey,
                           R"({"savedTime":"05/03/2026 10:00:00","showedCount":1})");
    clock->now = At(10, 40);
    auto late = Make();
    EXPECT_FALSE(late->CanShowDeleteDialog()) << "the count started again";
    late->SaveData();
    EXPECT_EQ(Stored().showedCount, 1);
    EXPECT_EQ(Stored().savedTime, "05/03/2026 10:40:00");

    // The last read left the date at 10:40 and the count at 1, so without a restart this read
    // would be the second and answer yes.
    clock->now = At(10, 39); // the clock moved back
    EXPECT_FALSE(late->CanShowDeleteDialog()) << "a negative time away restarts the count";
}

TEST_F(LoadingErrorFlowTest, ACountSurvivesARestartOnlyThroughSaveData)
{
    auto first = Make();
    clock->now = At(10, 5);
    EXPECT_FALSE(first->CanShowDeleteDialog());
    EXPECT_FALSE(PlayerPrefs::HasKey(LoadingErrorFlowService::SavedDataKey)) << "not written after a count";
    auto unsaved = Make();
    EXPECT_FALSE(unsaved->CanShowDeleteDialog()) << "the count of a run that did not save is lost";

    // Stores a count of 1 dated 10:05, so the restarted service, five minutes later, reaches 2.
    first->Dispose(); // the container's end saves
    auto restarted = Make();
    clock->now = At(10, 10);
    EXPECT_TRUE(restarted->CanShowDeleteDialog());
}

TEST_F(LoadingErrorFlowTest, StoredTextsThatAreNotARecordCountAsAbsent)
{
    const char* texts[] = {"not json", "[]", R"({"showedCount":"one"})", "{", "null"};
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString(LoadingErrorFlowService::SavedDataKey, text);
        clock->now = At(11, 0);
        auto service = Make();
        service->SaveData();
        EXPECT_EQ(Stored().savedTime, "05/03/2026 11:00:00");
        EXPECT_EQ(Stored().showedCount, 0);
    }

    // 31 February is no date, yet the rest of the record is well formed, so its count of 1 is
    // kept.
    PlayerPrefs::SetString(LoadingErrorFlowService::SavedDataKey, R"({"savedTime":"31/02/2026 10:00:00","showedCount":1})");
    auto badDate = Make();
    badDate->SaveData();
    EXPECT_EQ(Stored().savedTime, "01/01/0001 00:00:00") << "a date that does not parse is the minimum date";
    EXPECT_EQ(Stored().showedCount, 1);
}

TEST_F(LoadingErrorFlowTest, TheDialogSwitchWithoutAndWithASetting)
{
    auto none = Make(std::nullopt);
    EXPECT_TRUE(none->CanShowDialog());
    none->SaveData();
    EXPECT_EQ(Stored().savedTime, "01/01/0001 00:00:00") << "reading the switch installed nothing";

    LoadingErrorFlowModel off;
    off.IsEnableErrorDialog = false;
    EXPECT_FALSE(Make(off)->CanShowDialog());
}

TEST(LoadingServiceTest, EachCallRaisesItsOwnEvent)
{
    LoadingService service;
    std::string seen;
    std::vector<Platform::Rx::Disposable> subscriptions;
    // Appends one mark per event raised, so the final text gives both which events came and in
    // what order. The subscriptions are declared after the string they write to and are destroyed
    // before it.
    auto record = [&](Platform::Rx::Observable<Platform::Unit> event, char mark)
    { subscriptions.push_back(event.Subscribe([&seen, mark](Platform::Unit) { seen += mark; })); };
    service.Start(); // nobody listens yet
    record(service.StartProgress(), 'S');
    record(service.Close(), 'C');
    record(service.StopProgress(), 'P');
    record(service.DisableLoadingStatus(), 'D');
    record(service.EnableLoadingStatus(), 'E');
    // Start raises S, Hide C, Stop P, HideLoadingStatus D and ShowLoadingStatus E; a call that
    // raised a second event would leave an extra mark.
    service.Start();
    service.Hide();
    service.Stop();
    service.HideLoadingStatus();
    service.ShowLoadingStatus();
    EXPECT_EQ(seen, "SCPDE");
}

} // namespace
