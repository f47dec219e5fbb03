// The broken-streak warning over the streak service, the device's stored settings in a temporary
// folder and the dialog system with the broken-streak dialog's template.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Services/Streaks/StreaksService.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/RewardViewTestSupport.h"
#include "Support/TempFolder.h"
#include "Views/ChallengeScreen/Streaks/StreakTemplates.h"
#include "Views/ChallengeScreen/Streaks/StreakWarningCommand.h"

namespace ViewTests
{
namespace
{

using Drapo::ApplicationLayer::Streaks::StreakRemotesService;
using Drapo::ApplicationLayer::Streaks::StreaksService;
using Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::StreakTemplates;
using Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::StreakWarningCommand;
using Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs::BrokenStreakDialog;
using Drapo::Shared::Models::Rewards::Responses::StreakModel;
using Drapo::Shared::Models::Rewards::Responses::UserStreakModel;
using Platform::Engine::PlayerPrefs;

// Fixture that runs the real StreaksService and StreakWarningCommand against settings kept in a
// folder of its own, so a stored status in one test cannot come from another or from the machine.
class BrokenStreakWarningTest : public RewardViewTest
{
protected:
    // The settings are opened on the temporary folder first, and the dialog's template is in the
    // installer before Install and Start, because the dialog system is resolved from the container
    // at the end.
    BrokenStreakWarningTest()
    {
        PlayerPrefs::Open(folder.Path());
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(StreakTemplates::BrokenDialog())};
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(installer);
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
    }
    // A destructor's body runs before the members are destroyed, so the settings are closed while
    // their folder still exists.
    ~BrokenStreakWarningTest() override { PlayerPrefs::Close(); }

    // A current streak that broke an hour ago, or breaks in an hour.
    void SetStreak(bool timedOut)
    {
        const Platform::DateTimeOffset now(Platform::Engine::WallClock::UtcNow());
        UserStreakModel streak;
        // The expiry is relative to the wall clock: timedOut gives now minus one hour, otherwise
        // now plus one hour. The level of 5 is the same in both.
        streak.CurrentStreak = StreakModel{5, now + Platform::TimeSpan::FromHours(timedOut ? -1 : 1)};
        service->UpdateLocalStreak(std::make_shared<const UserStreakModel>(streak));
    }

    // Runs five frames before it looks, so a dialog requested by the command has time to come up.
    // Result is read only after a successful Get, which makes a failed lookup count as not
    // showing.
    bool DialogShowing()
    {
        for (int i = 0; i < 5; ++i)
            loop.Step();
        auto got = dialogs->Get<BrokenStreakDialog>();
        return got.IsCompletedSuccessfully() && got.Result()->IsShowing();
    }

    Support::TempFolder folder;
    std::shared_ptr<StreaksService> service =
        std::make_shared<StreaksService>(std::make_shared<StreakRemotesService>(), nullptr);
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> flags =
        std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
    StreakWarningCommand command;
};

TEST_F(BrokenStreakWarningTest, TheDialogShowsOnlyWhenTheStreakWasSeenAliveAndHasTimedOutSince)
{
    struct Case
    {
        const char* name;
        // An empty optional means the key is absent from the settings, which is a different start
        // from a stored 0.
        std::optional<int> stored;
        bool timedOut;
        bool repair;
        bool shows;
        int storedAfter;
    };
    // A stored 0 stands for a streak last seen alive, 1 for one seen broken. Row three goes from 0
    // to 1 and shows the dialog; row one has no 0 to start from, so it stores 1 silently. With
    // repair on, the status still moves to 1 but the dialog stays away.
    const Case cases[] = {
        {"absent, timed out", std::nullopt, true, false, false, 1},
        {"absent, alive", std::nullopt, false, false, false, 0},
        {"seen alive, timed out", 0, true, false, true, 1},
        {"seen alive, still alive", 0, false, false, false, 0},
        {"seen broken, timed out", 1, true, false, false, 1},
        {"seen alive, timed out, repair on", 0, true, true, false, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this the second row would start from the 1 that the first row stored, and not
        // from an absent key.
        PlayerPrefs::DeleteAll();
        if (c.stored)
            PlayerPrefs::SetInt(StreaksService::BrokenStatusKey, *c.stored);
        SetStreak(c.timedOut);
        flags->streakRepair = c.repair;
        command.Run(service, dialogs, flags);
        EXPECT_EQ(DialogShowing(), c.shows);
        EXPECT_EQ(PlayerPrefs::TryGetInt(StreaksService::BrokenStatusKey), c.storedAfter);
        // The first run has already stored 1, so the second run, made while the dialog is up, must
        // not ask for another. After Hide, forty frames let the closing end before the dialog is
        // looked for again.
        if (c.shows)
        {
            command.Run(service, dialogs, flags);
            dialogs->Get<BrokenStreakDialog>().Result()->Hide();
            for (int i = 0; i < 40; ++i)
                loop.Step();
            EXPECT_FALSE(DialogShowing()) << "closed, and not shown again for the same break";
        }
    }
}

TEST_F(BrokenStreakWarningTest, TheBrokenStreakDialog)
{
    // The same start as the table's third row: seen alive, then timed out, which is the case that
    // brings the dialog up.
    PlayerPrefs::SetInt(StreaksService::BrokenStatusKey, 0);
    SetStreak(true);
    command.Run(service, dialogs, flags);
    for (int i = 0; i < 40; ++i)
        loop.Step();
    // Asserted before the picture is compared, since a picture without the dialog would say
    // nothing about its look.
    ASSERT_TRUE(DialogShowing());
    EXPECT_TRUE(LooksLike("BrokenStreakDialog"));
}

} // namespace
} // namespace ViewTests
