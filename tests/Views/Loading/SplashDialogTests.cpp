// The splash on stepped frames against fakes of the loading hub, the web error policy, the texts
// and support; and as the player sees it, drawn headless.

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/WebErrorHandler/FakeWebErrorHandle.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/LocalizationStub.h"
#include "Support/ViewTestSupport.h"
#include "Views/Loading/SplashDialog.h"
#include "Views/Loading/SplashDialogBuilder.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::Loading;
using Platform::Unit;

namespace
{

// Each call passes its signal straight to whoever is subscribed at that moment. The subjects
// replay nothing, so a Start made before the splash has subscribed would be lost.
class LoadingHub final : public Drapo::ApplicationLayer::Loading::ILoadingService
{
public:
    Platform::Rx::Observable<Unit> StartProgress() override { return start.AsObservable(); }
    Platform::Rx::Observable<Unit> Close() override { return close.AsObservable(); }
    Platform::Rx::Observable<Unit> StopProgress() override { return stop.AsObservable(); }
    Platform::Rx::Observable<Unit> DisableLoadingStatus() override { return disable.AsObservable(); }
    Platform::Rx::Observable<Unit> EnableLoadingStatus() override { return enable.AsObservable(); }
    void Start() override { start.OnNext(Unit{}); }
    void Hide() override { close.OnNext(Unit{}); }
    void Stop() override { stop.OnNext(Unit{}); }
    void HideLoadingStatus() override { disable.OnNext(Unit{}); }
    void ShowLoadingStatus() override { enable.OnNext(Unit{}); }

    Platform::Rx::Subject<Unit> start, close, stop, disable, enable;
};

// Answers with the key itself, which lets a test see which tip was picked. Both overloads with
// parameters ignore them and give the same text.
class Texts final : public Support::LocalizationStub
{
public:
    // "tip <key>", or `every` for all keys when set.
    std::string GetLocalization(const std::string& key) override { return every ? *every : "tip " + key; }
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

    // Empty by default; when set, it makes the shown text independent of the tip that is picked.
    std::optional<std::string> every;

private:
    Framework::Core::Extensions::AsyncEvent<> _changed;
};

// Records the place each request came from and completes at once, so a tap can be checked without
// waiting.
class HelpCenter final : public Drapo::Api::Support::IHelpCenterService
{
public:
    Platform::Task<> RequestHelp(Drapo::Api::Support::ContactPlace place) override
    {
        places.push_back(place);
        return Platform::Task<>::CompletedTask();
    }
    std::vector<Drapo::Api::Support::ContactPlace> places;
};

class ContactUs final : public Drapo::Api::Support::IContactUsService
{
public:
    void Feedback() override {}
};

class SplashDialogTest : public ViewTests::ViewTest
{
protected:
    // The services are declared before the splash, so they are already created when it is built
    // and can be handed to Construct.
    SplashDialogTest() : splash(SplashDialogBuilder::Build(Root()))
    {
        // A straight curve makes the bar proportional to time, which the tests' sums rely on: 1 s
        // into a 3.6 s fill is 100 / 3.6, about 27.8.
        splash.animationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        splash.Construct(hub, logger, texts, std::make_shared<ContactUs>(), webErrors, help);
        // Has to come before any hub call, since signals sent earlier would reach nobody.
        Step(); // the splash starts and subscribes
    }

    float Bar() const { return splash.progress->Value(); }
    std::string Tip() const { return splash.label->Text(); }
    // Looks at the cover's block, not at the splash object, which stays active and subscribed
    // while the cover is hidden.
    bool Showing() const { return splash.block->ActiveInHierarchy(); }

    std::shared_ptr<LoadingHub> hub = std::make_shared<LoadingHub>();
    std::shared_ptr<Texts> texts = std::make_shared<Texts>();
    std::shared_ptr<Support::Fakes::FakeWebErrorHandle> webErrors =
        std::make_shared<Support::Fakes::FakeWebErrorHandle>();
    std::shared_ptr<HelpCenter> help = std::make_shared<HelpCenter>();
    std::shared_ptr<Platform::ILogger> logger = Platform::DefaultLoggerShared();
    SplashDialog& splash;
};

TEST_F(SplashDialogTest, CyclesFillAndDrainUnderATipFromTheFiveKeys)
{
    EXPECT_FALSE(Showing()) << "the cover waits for a boot";
    EXPECT_EQ(splash.versionLabel->Text(), "ver " + Application::Version());
    hub->Start();
    EXPECT_TRUE(Showing());

    std::set<std::string> tips;
    std::vector<double> peaks, troughs;
    float last = Bar();
    bool rising = true;
    const double start = Now();
    for (int frame = 0; frame < 3000; ++frame) // 30 s: five cycles of 5.9 s
    {
        Step(10);
        tips.insert(Tip());
        const float now = Bar();
        // A turn is noted on the first frame that moves the other way, so its time can be a frame
        // late; the 0.03 s tolerances below allow for that. Equal readings change nothing.
        if (rising && now < last)
            peaks.push_back(Now() - start), rising = false;
        else if (!rising && now > last)
            troughs.push_back(Now() - start), rising = true;
        last = now;
    }
    ASSERT_GE(peaks.size(), 4u);
    ASSERT_GE(troughs.size(), 4u);
    EXPECT_NEAR(peaks[0], 3.6, 0.03) << "a fill takes 3.6 s";
    EXPECT_NEAR(troughs[0], 5.9, 0.03) << "a drain 2.3 s";
    EXPECT_NEAR(peaks[1] - peaks[0], 5.9, 0.03);
    // The prefix "tip UI/SplashDialog_" is 20 characters long, so the single digit at index 20,
    // from 0 to 4, is the tip's number.
    for (const auto& tip : tips)
        EXPECT_TRUE(tip.starts_with("tip UI/SplashDialog_") && tip.size() == 21 && tip[20] >= '0' && tip[20] <= '4') << tip;
    // Six cycles begin within the 30 s, at 0, 5.9, 11.8 s and so on. Picks may repeat, so two
    // different tips are all that is asked for.
    EXPECT_GE(tips.size(), 2u) << "a new pick every cycle";
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "one bar tween at a time";
}

TEST_F(SplashDialogTest, StopFreezesTheBarAndARetryStartsFromZero)
{
    hub->Start();
    Frames(100, 10); // 1 s into the fill
    const float frozen = Bar();
    // The fill moves about 27.8 a second, so a tolerance of 1 is worth roughly 36 ms, or three to
    // four frames.
    EXPECT_NEAR(frozen, 100.0f / 3.6f, 1.0f);
    // The stop comes from the web error policy here, and from the hub at the end of the test; both
    // must freeze the bar.
    webErrors->webError.OnNext(Unit{});
    Frames(100, 10);
    EXPECT_FLOAT_EQ(Bar(), frozen) << "stopped where it was";
    EXPECT_EQ(CountLogged("Loading progressing canceled"), 1);

    webErrors->retry.OnNext(Unit{});
    // Read before any frame is stepped: the retry itself puts the bar back to 0.
    EXPECT_FLOAT_EQ(Bar(), 0.0f) << "a retry starts a new cycle from 0";
    Frames(50, 10);
    EXPECT_NEAR(Bar(), 50.0f / 3.6f, 1.0f);
    EXPECT_TRUE(Showing()) << "the cover never went";

    hub->Stop();
    const float again = Bar();
    Frames(20, 10);
    EXPECT_FLOAT_EQ(Bar(), again);
}

TEST_F(SplashDialogTest, AStartAfterAHideRunsOneLoop)
{
    hub->Start();
    Frames(100, 10);
    hub->Hide();
    EXPECT_FALSE(Showing());
    // The first loop was 1 s into its fill when the cover was hidden. The new start must replace
    // it, not run beside it.
    hub->Start(); // a reboot's boot, while the hidden cycle still plays out
    EXPECT_TRUE(Showing());
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    // Checked on every frame, because a second tween might be alive only briefly around the turn
    // of a cycle.
    for (int frame = 0; frame < 1200; ++frame)
    {
        Step(10);
        ASSERT_LE(Tweens::ActiveCount(), 1) << "two loops drive the bar at frame " << frame;
    }
    Frames(50, 10); // 12.5 s after the start: the third cycle's fill, 0.7 s in
    // Two cycles take 11.8 s, so 12.5 s is 0.7 s into the third fill, about 19.4. The first loop's
    // timing, 1 s ahead, would give 1.7 s, about 47.2, well outside the tolerance.
    EXPECT_NEAR(Bar(), 70.0f / 3.6f, 1.5f) << "the new loop's timing alone";
}

TEST_F(SplashDialogTest, TheStatusHidesAndShowsUnderTheCoverAndSupportOpensForLoading)
{
    hub->Start();
    hub->HideLoadingStatus();
    EXPECT_TRUE(Showing()) << "the cover stays";
    // The parts have different types, so they are gathered as plain components to be checked in
    // one loop.
    for (Component* part : std::vector<Component*>{splash.label.Get(), splash.contactUsButton.Get(),
                                                   splash.versionLabel.Get(), splash.progress.Get()})
        EXPECT_FALSE(part->GetGameObject().ActiveSelf()) << part->GetGameObject().Name();
    hub->ShowLoadingStatus();
    for (Component* part : std::vector<Component*>{splash.label.Get(), splash.contactUsButton.Get(),
                                                   splash.versionLabel.Get(), splash.progress.Get()})
        EXPECT_TRUE(part->GetGameObject().ActiveSelf()) << part->GetGameObject().Name();

    // The parts have just been switched back on, so the layout is brought up to date before the
    // button's centre is read for the tap.
    Canvas::ForceUpdateCanvases();
    const Vector2 at = ViewTests::ScreenCentre(splash.contactUsButton->GetRectTransform());
    Down(at);
    Up(at);
    EXPECT_EQ(help->places, std::vector<Drapo::Api::Support::ContactPlace>{Drapo::Api::Support::ContactPlace::Loading});

    // The hub outlives the splash, so the splash's subscriptions must end with it; otherwise the
    // Start below would call into a destroyed object.
    Object::DestroyImmediate(splash.GetGameObject());
    hub->Start(); // nobody listens any more
}

TEST_F(SplashDialogTest, TheSplashAsThePlayerSeesIt)
{
    FrameRenderer renderer(loop.Engine());
    // The pick of a tip varies, so one fixed text for every key keeps the picture the same from
    // run to run.
    texts->every = "Mix two styles to stand out"; // whichever tip is drawn
    hub->Start();
    // 180 frames of 10 ms are 1.8 s of the 3.6 s fill, which puts the bar at 50.
    Frames(180, 10); // half the fill
    // The cover, the tip above the bar half filled, and the version at the foot.
    EXPECT_TRUE(Support::MatchesGolden(*renderer.CaptureFrame(), "splash",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

} // namespace
