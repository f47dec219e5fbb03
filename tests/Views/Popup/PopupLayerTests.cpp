// The popup layer as the player meets it: the real layer view with its presenter, the popup hub
// and the pooled popup views made from their templates, on the virtual clock stepped frame by
// frame. The floats' times are read off the layer's float slot; the buttons are tapped where the
// player would tap them.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Services/Popup/PopupServicesInstaller.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/ViewTestSupport.h"
#include "Views/Popup/PopupTemplates.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Popup;
using Drapo::Api::Popups::IPopupService;
using Drapo::Api::Popups::PopupBlockerModel;
using Drapo::Api::Popups::PopupCallback;
using Drapo::Api::Popups::PopupModel;
using Drapo::Api::Popups::PopupSettings;
using Color = Drapo::Api::Popups::PopupBaseModel::PopupColor;

// How a callback ended, as its raiser hears it.
struct Heard
{
    int actions = 0;
    int closes = 0;
};

// The fixture drives the layer through `popups`, as the game would, and lets time pass with Watch.
// Results land in maps keyed by a name the test chooses: `heard` for what a callback raised,
// `came` and `left` for the float slot. A name used twice shares its entries.
class PopupLayerTest : public ViewTest
{
protected:
    // The members, `settings` among them, are initialised before this body runs. The popup
    // templates go into the pool before the layer exists, so a popup cannot be asked for before
    // the pool knows how to make it.
    PopupLayerTest()
    {
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        Drapo::ApplicationLayer::Popup::PopupServicesInstaller hub;
        hub.settings = settings;
        container.Install(hub);
        auto pools =
            std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(Instantiator(container));
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        pools->Bind(PopupTemplates::Float());
        pools->Bind(PopupTemplates::Blocker());
        pools->Bind(PopupTemplates::GameProcessing());
        pools->Bind(PopupTemplates::ChallengeOver());
        layer = &Instantiator(container).InstantiateTemplateForComponent(PopupTemplates::Layer(), nullptr);
        popups = container.Resolve<IPopupService>();
        // The layer starts (and listens) on its first frame.
        Step();
    }

    // The two schemes differ in each of their three colours, so a popup painted from the wrong
    // scheme fails whichever colour is compared.
    static std::shared_ptr<PopupSettings> Settings()
    {
        auto made = std::make_shared<PopupSettings>();
        made->YellowScheme = {{1.0f, 0.83f, 0.25f, 1.0f}, {0.2f, 0.1f, 0.1f, 1.0f}, {0.3f, 0.1f, 0.2f, 1.0f}};
        made->BlackScheme = {{0.1f, 0.1f, 0.1f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.83f, 0.25f, 1.0f}};
        return made;
    }

    // Raises a float and keeps what its raiser hears under its description.
    void Float(const std::string& description, PopupModel::Emergence emergence = PopupModel::Emergence::Top)
    {
        // The description doubles as the key in `heard`. ShownFloat returns the same text, so one
        // name finds both a float's callback counts and its times.
        Listen(description, popups->Show(PopupModel(description, "Open", emergence, Color::Yellow)));
    }
    // An assertion that fails here ends this helper, not the test that called it. The name is
    // captured by value because the callback may be raised long after the call. An entry in
    // `heard` first appears when something is raised or when a test reads it with [], and then
    // counts from zero.
    void Listen(const std::string& name, const std::shared_ptr<PopupCallback>& callback)
    {
        ASSERT_NE(callback, nullptr) << "the layer listens";
        callbacks[name] = callback;
        callback->OnAction([this, name] { ++heard[name].actions; }).LivesAsLongAsItsSource();
        callback->OnClose([this, name] { ++heard[name].closes; }).LivesAsLongAsItsSource();
    }

    // An empty string stands for an empty slot, so a float watched by Watch needs a description
    // that is not empty.
    std::string ShownFloat() const
    {
        auto* popup = layer->ShownFloat();
        return popup != nullptr && popup->FloatModel() ? popup->FloatModel()->Description() : "";
    }

    // Steps frames for `seconds`, noting when each float took the float slot and left it.
    void Watch(double seconds)
    {
        // The slot is read after each frame, so times are exact to one frame, and the watch can
        // run past its end by up to a frame. Watch(0.0) steps no frame at all.
        const double until = Now() + seconds;
        while (Now() < until)
        {
            Step();
            const std::string shown = ShownFloat();
            if (shown == _lastShown)
                continue;
            // When one float directly replaces another, both branches run in the same pass. The
            // clock moves only in Step, so the leaving and the coming get the same time.
            if (!_lastShown.empty())
                left[_lastShown] = Now();
            if (!shown.empty())
                came[shown] = Now();
            _lastShown = shown;
        }
    }
    // A float that never came, or is still in the slot, gives -1.0. No expected stay is near that,
    // so the comparison fails instead of passing on half a measurement.
    double ShownFor(const std::string& name) const
    {
        auto from = came.find(name);
        auto to = left.find(name);
        return from == came.end() || to == left.end() ? -1.0 : to->second - from->second;
    }

    // The tap goes to the place where the button's transform puts it, not to the button itself.
    // The popup must therefore have finished sliding in before its button is tapped.
    void TapButton(Platform::Engine::Ref<Button> button)
    {
        ASSERT_TRUE(button);
        // The cast is unchecked: it relies on a UI button always standing on a RectTransform.
        Tap(static_cast<const RectTransform&>(button->GetTransform()));
    }

    // Shared with the installer by pointer, so a test can still change a value after the layer is
    // built. The slide test sets FloatPopupIndent this way.
    std::shared_ptr<PopupSettings> settings = Settings();
    Platform::DI::DiContainer container;
    PopupDialog* layer = nullptr;
    std::shared_ptr<IPopupService> popups;
    // Holds each callback until the test ends or its name is listened to again.
    std::map<std::string, std::shared_ptr<PopupCallback>> callbacks;
    std::map<std::string, Heard> heard;
    std::map<std::string, double> came;
    std::map<std::string, double> left;

private:
    // Kept between watches, so a change made between two of them is noted on the first frame of
    // the next. After a tap that swaps "a" for "b", `came["b"]` is set one frame into the
    // following Watch.
    std::string _lastShown;
};

// The countdown ends at its first 0.1-second tick past its time.
constexpr double Tick = 0.13;

// A float gets 4 seconds if nothing waits behind it when it shows and 2 seconds if something does.
// With three at once, "a" shows before the others are raised and gets 4, "b" shows with "c"
// waiting and gets 2, and "c" is alone again and gets 4.
TEST_F(PopupLayerTest, FloatsShowOneAtATimeForTheTimeChosenWhenEachShows)
{
    struct Case
    {
        const char* name;
        // Floats raised at once, then after `later` seconds the second group.
        std::vector<std::string> first;
        double later;
        std::vector<std::string> second;
        // Seconds each float stays, in the order raised.
        std::vector<double> stays;
    };
    // In the last case "a" keeps its 4 seconds although four more arrive after one second: a time
    // already chosen is not shortened.
    const Case cases[] = {
        // The second has not arrived when the first shows, and is alone when its turn comes.
        {"two at once", {"a", "b"}, 0.0, {}, {4.0, 4.0}},
        {"three at once", {"a", "b", "c"}, 0.0, {}, {4.0, 2.0, 4.0}},
        {"four at once", {"a", "b", "c", "d"}, 0.0, {}, {4.0, 2.0, 2.0, 4.0}},
        {"four arriving while one shows", {"a"}, 1.0, {"b", "c", "d", "e"}, {4.0, 2.0, 2.0, 2.0, 4.0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases reuse the names "a", "b" and so on, so old times would spoil the next
        // measurement. The counts in `heard` may stay, as they have to be zero through every case.
        came.clear();
        left.clear();
        for (const auto& name : c.first)
            Float(name);
        Watch(c.later);
        for (const auto& name : c.second)
            Float(name);
        // Long enough for the longest case: of its 14 seconds one has passed already, and each
        // countdown may overrun by a tick. The slot is then empty when the next case begins.
        Watch(16.5);
        std::vector<std::string> all = c.first;
        all.insert(all.end(), c.second.begin(), c.second.end());
        ASSERT_EQ(all.size(), c.stays.size());
        for (std::size_t i = 0; i < all.size(); ++i)
        {
            EXPECT_NEAR(ShownFor(all[i]), c.stays[i], Tick) << all[i];
            // One leaving, the next in its place in the same frame.
            if (i > 0)
            {
                // Exact equality is right here, because Watch takes both times from the clock in
                // the same pass.
                EXPECT_DOUBLE_EQ(came[all[i]], left[all[i - 1]]) << all[i];
            }
            EXPECT_EQ(heard[all[i]].actions + heard[all[i]].closes, 0)
                << "a float that times out raises nothing";
        }
        EXPECT_EQ(layer->ShownFloat(), nullptr);
    }
}

TEST_F(PopupLayerTest, ClosingAFloatShowsTheNextAtOnceAndRaisesOnlyItsClose)
{
    Float("a");
    Float("b");
    // One second is past the slide in and well inside the 4 seconds, so "a" goes by the tap and
    // not by its countdown.
    Watch(1.0);
    ASSERT_EQ(ShownFloat(), "a");
    // Its slide in is over: it sits where the player sees it.
    TapButton(layer->ShownFloat()->closeButton);
    EXPECT_EQ(ShownFloat(), "b");
    EXPECT_EQ(heard["a"].closes, 1);
    EXPECT_EQ(heard["a"].actions, 0);

    // The closed one slides out while the next slides in.
    Watch(5.0);
    EXPECT_NEAR(ShownFor("b"), 4.0, Tick) << "alone when shown";
    // Checked again after the slide out, so hiding the closed view at its end must not raise a
    // second close.
    EXPECT_EQ(heard["a"].closes, 1);
    EXPECT_EQ(heard["b"].actions + heard["b"].closes, 0);
}

TEST_F(PopupLayerTest, ABlockerPausesTheFloatsTimeWhichRunsOnWhenItCloses)
{
    Float("a");
    Watch(1.0);
    Listen("blocker", popups->Show(PopupBlockerModel("Offline", "Check", "Retry", Color::Yellow)));
    ASSERT_NE(layer->ShownBlocker(), nullptr);
    // A float raised under the blocker waits: the paused float still holds its slot.
    Float("b");
    // "a" has about 3 seconds left, so 6 seconds under the blocker would have removed it had its
    // countdown gone on.
    Watch(6.0);
    EXPECT_EQ(ShownFloat(), "a") << "the float stays while its time is paused";

    TapButton(layer->ShownBlocker()->actionButton);
    EXPECT_EQ(heard["blocker"].actions, 1);
    EXPECT_EQ(layer->ShownBlocker(), nullptr);
    const double closed = Now();
    // Long enough for the 3 seconds left and the tolerance, so both the leaving of "a" and the
    // coming of "b" fall inside this watch.
    Watch(4.0);
    // The time it had as of the countdown's last tick before the blocker, to the next tick.
    EXPECT_NEAR(left["a"] - closed, 3.0, 2 * Tick) << "the time it still had";
    EXPECT_DOUBLE_EQ(came["b"], left["a"]) << "then the one that waited";
}

TEST_F(PopupLayerTest, ANewerBlockingPopupReplacesTheOneOnScreenWhoseCallbackNeverRaises)
{
    Listen("maintenance",
           popups->ShowGameProcessing(PopupBlockerModel("Pause", "Soon back", "OK", Color::Yellow)));
    // All blocking popups share one slot and come back as BlockerPopup. The cast tells which kind
    // holds it.
    ASSERT_NE(dynamic_cast<GameProcessingPopup*>(layer->ShownBlocker()), nullptr);

    Listen("offline", popups->Show(PopupBlockerModel("Offline", "Check", "Retry", Color::Yellow)));
    BlockerPopup* shown = layer->ShownBlocker();
    // Needed before the cast below, since a cast of null also gives null and an empty slot would
    // pass as "not game processing".
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(dynamic_cast<GameProcessingPopup*>(shown), nullptr);
    EXPECT_EQ(shown->BlockerModel()->Description(), "Offline");

    TapButton(shown->closeButton);
    EXPECT_EQ(heard["offline"].closes, 1);
    EXPECT_EQ(heard["maintenance"].actions + heard["maintenance"].closes, 0);
    // The replaced popup does not return to the screen when the newer one closes.
    EXPECT_EQ(layer->ShownBlocker(), nullptr);
}

TEST_F(PopupLayerTest, TheChallengeOverPopupsBackButtonClosesIt)
{
    Listen("over",
           popups->ShowChallengeOver(PopupBlockerModel("Over", "Not submitted", "OK", Color::Yellow)));
    auto* shown = dynamic_cast<ChallengeOverNotificationPopup*>(layer->ShownBlocker());
    ASSERT_NE(shown, nullptr);
    // This button belongs to the derived popup, hence the cast above. It counts as a close, not as
    // an action.
    TapButton(shown->backButton);
    EXPECT_EQ(heard["over"].closes, 1);
    EXPECT_EQ(heard["over"].actions, 0);
    EXPECT_EQ(layer->ShownBlocker(), nullptr);
}

TEST_F(PopupLayerTest, AResetHidesBothRaisesNothingAndTheNextFloatShowsAtOnce)
{
    // Sets up what a reset has to clear: "a" in the slot, "b" queued behind it, and a blocker over
    // both with the countdown paused.
    Float("a");
    Float("b");
    Listen("blocker", popups->Show(PopupBlockerModel("Offline", "Check", "Retry", Color::Black)));
    Watch(0.5);
    // Taken before the reset, because the layer gives null afterwards. The view itself lives on,
    // so its object can be asked below whether it was deactivated.
    auto* blocker = layer->ShownBlocker();
    ASSERT_NE(blocker, nullptr);

    popups->Reset();
    EXPECT_EQ(layer->ShownFloat(), nullptr);
    EXPECT_EQ(layer->ShownBlocker(), nullptr);
    EXPECT_EQ(layer->GetPresenter()->QueuedFloats(), 0u);
    // A countdown left over from "a" would cut into the time of the next float. "c" has its full 4
    // seconds below.
    EXPECT_FALSE(layer->GetPresenter()->FloatTimer().IsWork());
    Watch(1.0);
    EXPECT_FALSE(blocker->GetGameObject().ActiveSelf());

    Float("c");
    EXPECT_EQ(ShownFloat(), "c");
    Watch(5.0);
    EXPECT_NEAR(ShownFor("c"), 4.0, Tick);
    // Nothing in this test reads `heard` with [], so an entry exists only if a callback was
    // raised. With no raise the loop has nothing to visit, and any entry fails.
    for (const auto& [name, ended] : heard)
        EXPECT_EQ(ended.actions + ended.closes, 0) << name;
}

TEST_F(PopupLayerTest, AFloatSlidesInFromItsEdgeByTheIndentAndOutAgain)
{
    settings->FloatPopupIndent = 30.0f;
    struct Case
    {
        PopupModel::Emergence emergence;
        float edge;
        // Where it starts and where it stops (vertical anchored positions).
        float from;
        float to;
    };
    // The indent is applied on both sides of the edge. With 30, a float at the top starts 30 above
    // its anchor and stops 30 below it; at the bottom the signs turn round.
    const Case cases[] = {
        {PopupModel::Emergence::Top, 1.0f, 30.0f, -30.0f},
        {PopupModel::Emergence::Bottom, 0.0f, -30.0f, 30.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.emergence));
        Float("slide", c.emergence);
        FloatPopup* popup = layer->ShownFloat();
        ASSERT_NE(popup, nullptr);
        RectTransform& rect = *popup->rectTransform;
        ExpectNear(rect.AnchorMin(), {0.0f, c.edge});
        ExpectNear(rect.AnchorMax(), {1.0f, c.edge});
        // Read before any frame is stepped: the start position must be set by the show itself, or
        // the float would flash in the wrong place.
        EXPECT_NEAR(rect.AnchoredPosition().y, c.from, 1e-3f);
        Watch(0.2);
        // Dividing by the signed distance makes one check serve both directions. From 30 to -30,
        // more than 0.3 of the way means below 12; from -30 to 30 it means above -12.
        EXPECT_GT((rect.AnchoredPosition().y - c.from) / (c.to - c.from), 0.3f) << "under way";
        Watch(0.25);
        EXPECT_NEAR(rect.AnchoredPosition().y, c.to, 1e-3f);

        // `popup` and `rect` are still read after the close, which works because the view is
        // deactivated and not destroyed. The slot is free again for the next case.
        TapButton(popup->closeButton);
        Watch(0.45);
        EXPECT_NEAR(rect.AnchoredPosition().y, c.from, 1e-3f) << "back out";
        EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    }
}

TEST_F(PopupLayerTest, TheModelsColourPicksTheSchemeOfABlockerAndTheOthersKeepTheirOwn)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<PopupCallback>(PopupBlockerModel)> show;
        Color color;
        // Null marks the kinds that take no scheme and keep the panel colour of their template.
        const Drapo::Api::Popups::ColorScheme* scheme;
    };
    const Case cases[] = {
        {"yellow blocker", [this](PopupBlockerModel m) { return popups->Show(std::move(m)); }, Color::Yellow,
         &settings->YellowScheme},
        {"black blocker", [this](PopupBlockerModel m) { return popups->Show(std::move(m)); }, Color::Black,
         &settings->BlackScheme},
        {"game processing", [this](PopupBlockerModel m) { return popups->ShowGameProcessing(std::move(m)); },
         Color::Black, nullptr},
        {"challenge over", [this](PopupBlockerModel m) { return popups->ShowChallengeOver(std::move(m)); },
         Color::Yellow, nullptr},
    };
    // Read from a separate instance, since the layer's own blockers are repainted by the first two
    // cases. The colour is also what the other two kinds are compared with, so their templates
    // must share the blocker's panel colour.
    const Platform::Engine::Color templatePanel =
        Instantiator(container)
            .InstantiateTemplateForComponent(PopupTemplates::Blocker(), nullptr)
            .bg->Color();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous popup is not closed first; each case relies on a newer blocker replacing
        // the one shown.
        Listen(c.name, c.show(PopupBlockerModel("Title", "Why", "", c.color)));
        BlockerPopup* shown = layer->ShownBlocker();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->description->Text(), "Title");
        EXPECT_EQ(shown->explanation->Text(), "Why");
        EXPECT_EQ(shown->action->Text(), "") << "an empty text is an empty label";
        if (c.scheme != nullptr)
        {
            EXPECT_EQ(shown->bg->Color(), c.scheme->Background);
            EXPECT_EQ(shown->description->Color(), c.scheme->Description);
            EXPECT_EQ(shown->action->Color(), c.scheme->Action);
        }
        else
        {
            EXPECT_EQ(shown->bg->Color(), templatePanel);
        }
    }

    // A change of the shown model shows at once.
    auto model = std::const_pointer_cast<PopupBlockerModel>(layer->ShownBlocker()->BlockerModel());
    // The view hands out its model as const, so the cast is needed to change it. No frame is
    // stepped before the label is read, so the change must reach it directly.
    model->SetExplanation("Later");
    EXPECT_EQ(layer->ShownBlocker()->explanation->Text(), "Later");
}

class PopupFramesTest : public PopupLayerTest
{
protected:
    // A pale screen of the game under the popups.
    PopupFramesTest() { Add<Image>(Root()).SetColor({0.93f, 0.9f, 0.95f, 1.0f}); }

    // Built after the base fixture, whose loop supplies the engine.
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());

    // One frame is stepped before the capture, so a popup shown just before the call is drawn.
    testing::AssertionResult LooksLike(const std::string& name)
    {
        Step();
        return Support::MatchesGolden(*renderer->CaptureFrame(), name,
                                      {.maxChannelDifference = 8, .maxDifferingPixels = 60});
    }
    // The renderer works on the engine of the base fixture's loop, so it has to go before that
    // loop does.
    ~PopupFramesTest() override { renderer.reset(); }
};

TEST_F(PopupFramesTest, AFloatFromTheTopAndTheYellowBlocker)
{
    settings->FloatPopupIndent = 40.0f;
    popups->Show(PopupModel("A new version is out: update for the new looks", "Update",
                            PopupModel::Emergence::Top, Color::Black));
    // Past the slide in and still within the float's time, so the picture shows it at rest.
    Watch(0.5);
    EXPECT_TRUE(LooksLike("float-from-the-top"));

    // Clears the float so that it is not in the second picture; the wait gives it time to slide
    // out.
    popups->Reset();
    Watch(0.5);
    popups->Show(PopupBlockerModel("No connection", "Check your internet connection and try again", "Retry",
                                   Color::Yellow));
    EXPECT_TRUE(LooksLike("yellow-blocker"));
}

} // namespace
} // namespace ViewTests
