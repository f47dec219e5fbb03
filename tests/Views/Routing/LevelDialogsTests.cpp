// The level-reward transition's level-up dialog through the dialog system.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Levels/LevelViewTestSupport.h"
#include "Views/Levels/LevelDialogTemplates.h"
#include "Views/Routing/LevelDialogs.h"

namespace ViewTests
{
namespace
{

using Drapo::Api::Rewards::GiftDialogModel;
using Drapo::PresentationLayer::Views::Levels::LevelDialogTemplates;
using Drapo::PresentationLayer::Views::Levels::LevelUpDialog;
using Drapo::PresentationLayer::Views::Routing::LevelDialogs;

// Puts the real dialog system under LevelDialogs. Each test calls Start itself, because whether
// the dialog has a template must be settled before the installer runs.
class LevelDialogsTest : public LevelViewTest
{
protected:
    // With `withTemplate` false the prefab map stays empty, so the dialog cannot be made and its
    // show fails. The container is started before the dialog system is resolved from it.
    void Start(bool withTemplate)
    {
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        if (withTemplate)
            prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(LevelDialogTemplates::LevelUp())};
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(installer);
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
        levelDialogs = std::make_unique<LevelDialogs>(dialogs, Platform::DefaultLoggerShared());
    }

    static GiftDialogModel Level(int level)
    {
        GiftDialogModel model;
        model.Level = level;
        model.Gifts.push_back({Coins(250), -1});
        return model;
    }

    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
    std::unique_ptr<LevelDialogs> levelDialogs;
};

// Follows one dialog from show to close, then waits again on the hidden one.
TEST_F(LevelDialogsTest, TheWaitEndsWhenThePlayerHasCollectedTheShownLevel)
{
    Start(true);
    auto shown = levelDialogs->ShowLevelUpDialog(Level(7));
    ASSERT_GT(SecondsUntil(shown), 0.0) << "the show completes once the dialog's show tweens have played";
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    auto got = dialogs->Get<LevelUpDialog>();
    ASSERT_TRUE(got.IsCompletedSuccessfully());
    LevelUpDialog& dialog = *got.Result();
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.levelLabel->Text(), "7");

    // The wait is asked for while the dialog is showing; asked for after the hide, it would
    // complete at once and prove nothing about the player.
    auto closed = levelDialogs->WaitLevelUpDialogClose();
    loop.Frames(10, 10);
    EXPECT_FALSE(closed.IsCompleted()) << "open until the player collects";
    dialog.TryHide();
    ASSERT_TRUE(loop.RunUntil([&] { return closed.IsCompleted(); }, 300, 10));
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
    // The comparison is with the whole list, so a level removed twice would fail as well.
    EXPECT_EQ(levelUps->removed, std::vector<int>{7}) << "the level has left the queue when the wait ends";

    auto again = levelDialogs->WaitLevelUpDialogClose();
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "a hidden dialog is waited for at once";
}

TEST_F(LevelDialogsTest, AFailingShowIsLoggedAndCompletes)
{
    // Names the error this test provokes on purpose, before anything can log it.
    expectedErrors = {"LevelUpDialog"};
    Start(false);
    auto shown = levelDialogs->ShowLevelUpDialog(Level(3));
    ASSERT_TRUE(loop.RunUntil([&] { return shown.IsCompleted(); }, 50, 10));
    // The failure is swallowed after it is logged: the task ends successfully, not faulted, so a
    // caller awaiting it is not stopped.
    EXPECT_TRUE(shown.IsCompletedSuccessfully()) << "the transition goes on";
    int logged = 0;
    for (const auto& line : logs.Lines())
        logged += line.text.find("Failed to show LevelUpDialog dialog") != std::string::npos ? 1 : 0;
    EXPECT_GE(logged, 1);
}

} // namespace
} // namespace ViewTests
