/*
 * Checks the order in which a view's stages play their animations and tell their listeners.
 * ViewStageAnimations looks up the TweenGroup stored for a stage, and subscribing follows the show
 * while unsubscribing comes before the hide. The fixture's stage and its recording tweeners write
 * to one shared log, so the order of entries shows the order of calls. Tests clear that log
 * between steps because ElementsAre compares its whole content.
 */
#include "Support/RecordingTweener.h"
#include "Support/ViewTestSupport.h"
#include "Views/ViewStages/BaseStage.h"
#include "Views/ViewStages/ViewStageAnimations.h"

#include <gmock/gmock.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::ViewStages;
using Drapo::PresentationLayer::Views::Common::Tweeners::TweenGroup;
using testing::ElementsAre;

// A stage that waits for the player's choice and writes what it hears.
class ChoiceStage final : public BaseStage<int>
{
public:
    std::shared_ptr<std::vector<std::string>> log;

    // A call puts a fresh source into the base class's slot and hands out its task, the one the
    // hide test later finds cancelled.
    Platform::Task<int> WaitForChoice()
    {
        InputCompletionSource.emplace();
        return InputCompletionSource->Task();
    }

protected:
    void Subscribe() override { log->push_back("subscribe"); }
    void Unsubscribe() override { log->push_back("unsubscribe"); }
};

class ViewStageTest : public ViewTest
{
protected:
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    RectTransform& view = Inactive(MakeRect("View", Root()));
    ViewStageAnimations& stages = Add<ViewStageAnimations>(view);
    ChoiceStage& stage = Add<ChoiceStage>(view);

    TweenGroup& GroupFor(ViewStage viewStage, const std::string& name, float seconds)
    {
        RectTransform& holder = MakeRect(name, view);
        Add<RecordingTweener>(holder, log, name, seconds);
        auto& group = Add<TweenGroup>(holder);
        // The tweener is already on the holder when OnValidate runs, so it is there to be found.
        group.OnValidate();
        stages.animations.Set(viewStage, Ref<TweenGroup>(group));
        return group;
    }

    ViewStageTest()
    {
        stage.log = log;
        GroupFor(ViewStage::Show, "show", 0.5f);
        GroupFor(ViewStage::Hide, "hide", 0.5f);
        GroupFor(ViewStage::Collect, "collect", 0.2f);
        // The view was made inactive and is switched on here, once the log and the three groups
        // are in place. The log is cleared last, so a test does not see what the setup wrote.
        view.GetGameObject().SetActive(true);
        stages.Initialize(stage);
        log->clear();
    }
};

TEST_F(ViewStageTest, AStageSubscribesAfterItsShowAndUnsubscribesBeforeItsHideWhichCancelsTheWait)
{
    auto shown = stages.Play(ViewStage::Show);
    EXPECT_THAT(*log, ElementsAre("show.Stop", "show.Run")) << "nothing before the animation";
    EXPECT_NEAR(SecondsUntil(shown), 0.5, 0.011);
    EXPECT_THAT(*log, ElementsAre("show.Stop", "show.Run", "subscribe"));

    auto choice = stage.WaitForChoice();
    log->clear();
    auto collected = stages.Play(ViewStage::Collect);
    EXPECT_GT(SecondsUntil(collected), 0.0);
    EXPECT_THAT(*log, ElementsAre("collect.Stop", "collect.Run")) << "Collect leaves subscriptions alone";
    EXPECT_FALSE(choice.IsCompleted());

    log->clear();
    auto hidden = stages.Play(ViewStage::Hide);
    EXPECT_THAT(*log, ElementsAre("unsubscribe", "hide.Stop", "hide.Run"));
    EXPECT_FALSE(choice.IsCompleted()) << "the wait ends after the hide has played";
    EXPECT_NEAR(SecondsUntil(hidden), 0.5, 0.011);
    EXPECT_TRUE(choice.IsCanceled());
}

TEST_F(ViewStageTest, GroupsInitialiseInTheMapsOrderAndResetInReverseAndAMissingStageFails)
{
    stages.InitializeAllTween();
    EXPECT_THAT(*log, ElementsAre("show.Init", "hide.Init", "collect.Init"));
    log->clear();
    stages.ResetAllTween();
    EXPECT_THAT(*log, ElementsAre("collect.Reset", "hide.Reset", "show.Reset"));
    // Load has no group in the map: the two direct calls throw, while Play hands the failure back
    // in its task.
    EXPECT_THROW(stages.InitializeTweenBy(ViewStage::Load), Platform::KeyNotFoundException);
    EXPECT_THROW(stages.ResetTweenBy(ViewStage::Load), Platform::KeyNotFoundException);
    EXPECT_TRUE(stages.Play(ViewStage::Load).IsFaulted());
}

TEST_F(ViewStageTest, ASingleListenerReplacesTheList)
{
    auto& other = Add<ChoiceStage>(view);
    other.log = std::make_shared<std::vector<std::string>>();
    auto listeners = std::make_shared<ViewStageListeners>(
        ViewStageListeners{Ref<IViewStageListener>(stage), Ref<IViewStageListener>(other)});
    stages.Initialize(listeners);
    // Passing one listener drops the list of two set just before. The second stage has a log of
    // its own, so the entries show which of the two was told.
    stages.Initialize(other);
    EXPECT_NEAR(SecondsUntil(stages.Play(ViewStage::Show)), 0.5, 0.011);
    EXPECT_THAT(*other.log, ElementsAre("subscribe"));
    EXPECT_THAT(*log, ElementsAre("show.Stop", "show.Run")) << "the first stage is no longer told";
}

} // namespace
} // namespace ViewTests
