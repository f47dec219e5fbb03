/*
 * Runs the show, hide and wait commands through an executor built on the fixture's container and
 * checks how their result streams end. An Outcome subscribes as it is constructed and its text is
 * read straight after, with no step of the engine loop between, so the checks also require that
 * the commands finish synchronously. The effect on a dialog is then read from the registry.
 */
#include "DialogTestSupport.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Core/Commands/CommandExtensions.h"
#include "Framework/Dialogs/Commands/HideDialogCommand.h"
#include "Framework/Dialogs/Commands/ShowDialogCommand.h"
#include "Framework/Dialogs/Commands/ShowDialogWithArgsCommand.h"
#include "Framework/Dialogs/Commands/WaitDialogCloseCommand.h"

#include <gtest/gtest.h>

namespace DialogTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Commands;

// What a command's stream told: "done", or "failed: <message>".
struct Outcome
{
    // Stays empty until the stream ends, which is how a test sees that a command is still waiting.
    std::string text;
    Platform::Rx::Disposable subscription;

    template <typename T> explicit Outcome(const Platform::Rx::Observable<T>& stream)
    {
        // The handlers hold `this`, so an Outcome has to stay where it was constructed; the
        // destructor ends the subscription before a late result could write to a dead object.
        subscription = stream.Subscribe([](const T&) {},
                                        [this](std::exception_ptr error)
                                        { text = "failed: " + Platform::DescribeException(error); },
                                        [this] { text = "done"; });
    }
    ~Outcome() { subscription.Dispose(); }
};

class DialogCommandTest : public DialogTest
{
protected:
    std::unique_ptr<Framework::Core::Commands::CommandExecutor> executor;

    void SetUp() override
    {
        // The executor is given the container, so the bindings and the registry have to be in
        // place first.
        Start();
        executor = std::make_unique<Framework::Core::Commands::CommandExecutor>(container);
    }
};

TEST_F(DialogCommandTest, AShowWithoutTemplateIsLoggedAndTheChainGoesOn)
{
    // Without this entry the logged error would fail the test in TearDown.
    expectedErrors = {"MissingDialog"};
    Outcome show(executor->Execute<ShowDialogCommand<MissingDialog>>());
    EXPECT_EQ(show.text, "done");
    EXPECT_GE(CountLogged("Failed to show MissingDialog dialog"), 1) << "the error line, then its trace";

    Outcome shown(executor->Execute<ShowDialogCommand<FirstDialog>>());
    EXPECT_EQ(shown.text, "done");
    EXPECT_TRUE(Got<FirstDialog>().IsShowing());
}

TEST_F(DialogCommandTest, AShowWithAModelFailsTheCommandOnAnyError)
{
    // The map is shared with the installer by pointer, so a template removed after Start is
    // missing for the registry as well. The fixture lists the model dialog last.
    prefabs->prefabs.pop_back(); // the model dialog's template
    Outcome failed(executor->Execute<ShowDialogWithArgsCommand<ModelDialog, std::string>>(std::string("m")));
    EXPECT_NE(failed.text.find("failed: System.Exception: SettingsDialoguesSystem: Failed to find dialog"),
              std::string::npos)
        << failed.text;
}

TEST_F(DialogCommandTest, WaitingForAClosedDialogEndsAtOnceAndForAShownOneAtItsNextHide)
{
    Outcome notShowing(executor->Execute<WaitDialogCloseCommand<FirstDialog>>());
    EXPECT_EQ(notShowing.text, "done") << "no wait for a later show";

    dialogs->Show<FirstDialog>().Forget();
    // The wait has to begin while the dialog is showing; begun earlier it would end at once, as in
    // the case above.
    Outcome waiting(executor->Execute<WaitDialogCloseCommand<FirstDialog>>());
    EXPECT_EQ(waiting.text, "");
    EXPECT_TRUE(dialogs->HideLast());
    EXPECT_EQ(waiting.text, "done") << "any hide counts: here the back key";
}

TEST_F(DialogCommandTest, HidingMakesANeverLoadedDialogWithoutHidingItAndSparesAHiddenOneASecondClose)
{
    Outcome hide(executor->Execute<HideDialogCommand<SecondDialog>>());
    EXPECT_EQ(hide.text, "done");
    EXPECT_EQ(Got<SecondDialog>().closes, 0) << "made and registered, not hidden";

    dialogs->Show<SecondDialog>().Forget();
    Outcome hideShown(executor->Execute<HideDialogCommand<SecondDialog>>());
    EXPECT_EQ(Got<SecondDialog>().closes, 1);
    Outcome again(executor->Execute<HideDialogCommand<SecondDialog>>());
    EXPECT_EQ(Got<SecondDialog>().closes, 1);
    // The registry's Hide closes an already hidden dialog again, taking the count from 1 to 2,
    // whereas the command left it at 1.
    dialogs->Hide<SecondDialog>().Forget();
    EXPECT_EQ(Got<SecondDialog>().closes, 2) << "unlike the registry's Hide";
}

} // namespace
} // namespace DialogTests
