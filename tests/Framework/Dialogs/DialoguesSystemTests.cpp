/*
 * Takes the dialog registry through loading, showing, hiding, choosing the dialog for a back step,
 * clearing, and injection from a scene's container. Each test calls Start once before it uses a
 * dialog; those that need other templates change the map before that. Looking a dialog up with Got
 * also lists it, so the popup counts and log texts below include the tests' own look-ups.
 * Destruction and scene loading go through the engine loop, which is why some tests step it.
 */
#include "DialogTestSupport.h"
#include "Framework/Dialogs/DialogSystemSceneContainerSetter.h"
#include "Framework/Dialogs/SiblingIndexSetter.h"

#include <gtest/gtest.h>

namespace DialogTests
{
namespace
{

TEST_F(DialogTest, TheRegistryMakesOneInstancePerTypeUntilClearAllDisposesThem)
{
    Start();
    FirstDialog& first = Got<FirstDialog>();
    EXPECT_FALSE(first.GetGameObject().ActiveSelf()) << "a freshly loaded dialog is inactive";
    EXPECT_EQ(&first.GetTransform().Parent()->GetGameObject(), &dialogs->DialogCanvas());
    EXPECT_EQ(&Got<FirstDialog>(), &first);
    EXPECT_EQ(dialogs->OpenPopupCount(), 2u) << "every Get lists the dialog again";

    auto shown = dialogs->Show<FirstDialog>();
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(first.IsShowing());
    EXPECT_TRUE(first.GetGameObject().ActiveSelf());

    // ClearAll disposes the dialog, but its object lasts until the loop steps. `first` can
    // therefore still be read for its count just below, while after the step only this handle may
    // be asked.
    Ref<FirstDialog> old(first);
    dialogs->ClearAll();
    EXPECT_EQ(first.disposed, 1);
    EXPECT_EQ(dialogs->OpenPopupCount(), 0u);
    loop.Step();
    EXPECT_FALSE(old) << "destroyed";
    FirstDialog& again = Got<FirstDialog>();
    EXPECT_NE(Ref<FirstDialog>(again), old);
    EXPECT_EQ(again.disposed, 0);
}

TEST_F(DialogTest, HidingADialogNeverLoadedMakesListsAndClosesIt)
{
    Start();
    // Hide loads the dialog in order to close it. That is one list entry, and the look-up below
    // adds the second.
    auto hidden = dialogs->Hide<SecondDialog>();
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    SecondDialog& second = Got<SecondDialog>();
    EXPECT_EQ(second.closes, 1);
    EXPECT_FALSE(second.GetGameObject().ActiveSelf());
    EXPECT_EQ(dialogs->OpenPopupCount(), 2u);
}

TEST_F(DialogTest, CloseWaitsBegunBeforeAHideEndAtItAndLaterOnesAtTheNext)
{
    Start();
    FirstDialog& first = Got<FirstDialog>();
    auto a = first.WaitForClosed();
    auto b = first.WaitForClosed();
    // The dialog was never shown, yet its Hide still raises the close and ends both waits. A wait
    // begun after it must not be satisfied by a close already past.
    first.Hide();
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_TRUE(b.IsCompletedSuccessfully());
    auto c = first.WaitForClosed();
    EXPECT_FALSE(c.IsCompleted());
    first.Hide();
    EXPECT_TRUE(c.IsCompletedSuccessfully());
}

TEST_F(DialogTest, HideLastHidesTheTopMostListedDialogAfterDroppingInactiveAndDestroyedOnes)
{
    Start();
    {
        SCOPED_TRACE("only inactive and destroyed entries: false, and the list is emptied");
        // Three entries come from two dialogs: one look-up of First and two of Second, the last of
        // them inside the destroy call. First was loaded but not shown, so it is inactive, and the
        // cleanup drops all three.
        Got<FirstDialog>();
        Got<SecondDialog>();
        Object::DestroyImmediate(Got<SecondDialog>().GetGameObject());
        EXPECT_FALSE(dialogs->HideLast());
        EXPECT_EQ(dialogs->OpenPopupCount(), 0u);
        EXPECT_EQ(CountLogged("DialoguesSystem: Cleanup open Popups \nOpenPopupCount = 3\n"), 1);
        EXPECT_EQ(CountLogged("Popups Left after cleanup \nOpenPopupCount = 0\n"), 1);
    }
    {
        SCOPED_TRACE("the top-most of the active ones, by sibling index");
        // Starts from new instances, since one of the old ones was destroyed behind the registry's
        // back.
        dialogs->ClearAll();
        loop.Step();
        dialogs->Show<FirstDialog>().Forget();
        dialogs->Show<SecondDialog>().Forget();
        // The two shows list First and Second, and these look-ups list Second and First again. All
        // four entries are active, so the cleanup keeps the duplicates, and the log text below
        // names them in that order.
        SecondDialog& second = Got<SecondDialog>();
        FirstDialog& first = Got<FirstDialog>();
        // Second was shown later and would be on top. Moving First above it shows that the sibling
        // index decides, not the order of the shows.
        first.GetTransform().SetAsLastSibling();
        EXPECT_TRUE(dialogs->HideLast());
        EXPECT_FALSE(first.IsShowing());
        EXPECT_TRUE(second.IsShowing());
        EXPECT_EQ(CountLogged("DialoguesSystem: Initiated Hiding First"), 1);
        EXPECT_EQ(
            CountLogged("Popups Left after cleanup \nOpenPopupCount = 4\nFirst| IsHidden : False| Active: "
                        "TrueSecond| IsHidden : False| Active: TrueSecond| IsHidden : False| Active: "
                        "TrueFirst| IsHidden : False| Active: True"),
            1);
    }
    {
        SCOPED_TRACE("a top-most dialog that ignores navigation refuses, and nothing else is tried");
        dialogs->Show<GuardedDialog>().Forget();
        // The template sets ignoreNavigation on this dialog. On top, it makes HideLast return
        // false instead of passing on to Second underneath.
        Got<GuardedDialog>().GetTransform().SetAsLastSibling();
        EXPECT_FALSE(dialogs->HideLast());
        EXPECT_TRUE(Got<SecondDialog>().IsShowing());
        EXPECT_TRUE(Got<GuardedDialog>().IsShowing());
    }
    {
        SCOPED_TRACE("a target dialog hidden but still active (animating out) can still be chosen");
        Got<GuardedDialog>().Hide();
        dialogs->Show<ModelDialog>(std::string("model")).Forget();
        ModelDialog& model = Got<ModelDialog>();
        model.GetTransform().SetAsLastSibling();
        // The hide empties the model but leaves the object active. HideLast goes by the active
        // object and not by IsShowing, so it picks this dialog once more and reports true.
        model.Hide();
        EXPECT_TRUE(model.GetGameObject().ActiveSelf());
        EXPECT_EQ(model.Model(), "");
        EXPECT_TRUE(dialogs->HideLast());
        EXPECT_EQ(CountLogged("Initiated Hiding Model"), 1);
    }
}

TEST_F(DialogTest, HideAllHidesTheShowingOnesInRegistrationOrder)
{
    Start();
    dialogs->Show<FirstDialog>().Forget();
    // Loaded but never shown, so HideAll has to pass it over.
    Got<SecondDialog>();
    dialogs->HideAll();
    EXPECT_FALSE(Got<FirstDialog>().IsShowing());
    EXPECT_EQ(Got<FirstDialog>().closes, 1);
    EXPECT_EQ(Got<SecondDialog>().closes, 0) << "not showing: not hidden";
}

TEST_F(DialogTest, BadTemplatesFailWithTheirTexts)
{
    Start();
    // The failure is kept in the task and not thrown by Get, so it comes out only at Result(). A
    // failed load must also leave no entry in the popup list, which is checked below.
    auto missing = dialogs->Get<MissingDialog>();
    ASSERT_TRUE(missing.IsFaulted());
    try
    {
        (void)missing.Result();
    }
    catch (const Platform::Exception& error)
    {
        EXPECT_EQ(error.Message(), "SettingsDialoguesSystem: Failed to find dialog by "
                                   "'DialogTests.MissingDialog' type in DialogSettings!");
    }
    EXPECT_EQ(dialogs->OpenPopupCount(), 0u);

    // These look-ups go straight to a map, without the registry. Two templates of one type are an
    // error rather than first wins, and an entry without a template is an error rather than
    // skipped.
    DialoguesPrefabMap twice;
    twice.prefabs = {DialogPrefab::Of(DialogTemplate<FirstDialog>("A")),
                     DialogPrefab::Of(DialogTemplate<FirstDialog>("B"))};
    EXPECT_THROW(twice.GetPrefabByType(typeid(FirstDialog)), Platform::ArgumentException);
    DialoguesPrefabMap empty;
    empty.prefabs = {DialogPrefab{}};
    EXPECT_THROW(empty.GetPrefabByType(typeid(FirstDialog)), Platform::NullReferenceException);
}

struct SceneService
{
    std::string where;
};

class SceneDialog final : public BaseNoTargetDialog
{
public:
    std::shared_ptr<SceneService> service;
    // The container calls this through InjectMethod; the service is kept so that a test can read
    // which container supplied it.
    void Construct(std::shared_ptr<SceneService> injected) { service = std::move(injected); }
    using InjectMethod = Platform::DI::Method<&SceneDialog::Construct, Framework::Dialogs::BaseDialog>;
};

// A second type is needed because a loaded dialog keeps its service: only one first loaded after
// the unload can show where injection goes then.
class OtherSceneDialog final : public BaseNoTargetDialog
{
public:
    std::shared_ptr<SceneService> service;
    void Construct(std::shared_ptr<SceneService> injected) { service = std::move(injected); }
    using InjectMethod = Platform::DI::Method<&OtherSceneDialog::Construct, Framework::Dialogs::BaseDialog>;
};

TEST_F(DialogTest, DialogsLoadedWhileASceneIsSetUpAreInjectedFromItsContainer)
{
    prefabs->prefabs.push_back(DialogPrefab::Of(DialogTemplate<SceneDialog>("Scene")));
    prefabs->prefabs.push_back(DialogPrefab::Of(DialogTemplate<OtherSceneDialog>("Other")));
    Start([](Platform::DI::DiContainer& c)
          { c.Bind<SceneService>().FromInstance(std::make_shared<SceneService>(SceneService{"root"})); });
    // The first callback binds the scene's own service, which must win over the root's. The second
    // puts the setter into the scene, and with it the registry learns of the scene's container.
    loop.Scenes().RegisterScene(
        "Challenges",
        {[](Platform::DI::DiContainer& c)
         { c.Bind<SceneService>().FromInstance(std::make_shared<SceneService>(SceneService{"scene"})); },
         [](Scene&, Platform::DI::DiContainer&) {
             GameObject::Create("Setter")
                 .AddComponent<Framework::Dialogs::DialogSystemSceneContainerSetter>();
         }});
    auto load = loop.Scenes().LoadSceneAsync("Challenges");
    ASSERT_TRUE(loop.RunUntil([&] { return load.IsCompleted(); }));
    ASSERT_NE(dialogs->SceneContainer(), nullptr);
    EXPECT_EQ(Got<SceneDialog>().service->where, "scene");

    auto unload = loop.Scenes().UnloadSceneAsync("Challenges");
    ASSERT_TRUE(loop.RunUntil([&] { return unload.IsCompleted(); }));
    // With the scene gone the registry holds no scene container, and a dialog loaded from now on
    // is injected from the root.
    EXPECT_EQ(dialogs->SceneContainer(), nullptr);
    EXPECT_EQ(Got<OtherSceneDialog>().service->where, "root");
    EXPECT_EQ(Got<SceneDialog>().service->where, "scene") << "it stays registered";
}

TEST_F(DialogTest, TheContainersHooksMakeTheRegistryAndClearItAtTheEnd)
{
    Start();
    FirstDialog& first = Got<FirstDialog>();
    Ref<FirstDialog> handle(first);
    // No ClearAll is called here: disposing the container has to bring it about. The count is read
    // before the loop steps, while the object still exists.
    container.Dispose();
    EXPECT_EQ(first.disposed, 1);
}

TEST_F(DialogTest, ASiblingIndexSetterPlacesItsDialogWhenItsObjectBecomesActive)
{
    // The first entry is First's, replaced before Start so that the dialog is built with the
    // setter.
    prefabs->prefabs[0] = DialogPrefab::Of(DialogTemplate<FirstDialog>(
        "First",
        [](FirstDialog& d)
        {
            auto& setter = d.GetGameObject().AddComponent<Framework::Dialogs::SiblingIndexSetter>();
            // An index of 0 is set together with isLast to show that isLast wins: going by the
            // index, First would be at 0 again at the end, not at 1.
            setter.siblingIndex = 0;
            setter.isLast = true;
        }));
    Start();
    // The setter is made with the dialog, so its index only matters once there is more than one.
    dialogs->Show<FirstDialog>().Forget();
    // Second is added behind First, which stays at 0 because its object did not become active
    // again. Only the hide and the new show move it to the end.
    Got<SecondDialog>();
    EXPECT_EQ(Got<FirstDialog>().GetTransform().GetSiblingIndex(), 0);
    Got<FirstDialog>().Hide();
    dialogs->Show<FirstDialog>().Forget();
    EXPECT_EQ(Got<FirstDialog>().GetTransform().GetSiblingIndex(), 1) << "last when it became active again";
}

} // namespace
} // namespace DialogTests
