/*
 * Tries the small shared view components one by one on real scene objects, with fakes for
 * localization and vibration. The usual path is to add the component under an inactive view, fill
 * in its fields, hand it its service and only then activate the view, so that it wakes with
 * everything in place. A language change goes through the fake localization, which switches its
 * sheet and then raises the event that the components answer by translating again. The last test
 * follows items through a pool: cards are spawned, report clicks, and fall silent once despawned.
 */
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Core/Extensions/DelegateExtensions.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/DI/DiContainer.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/LocalizationStub.h"
#include "Support/ViewTestSupport.h"
#include "Views/Common/AngleLayoutGroup.h"
#include "Views/Common/ChallengeCardTimerView.h"
#include "Views/Common/DotLoader.h"
#include "Views/Common/HapticButton.h"
#include "Views/Common/ItemsBlock.h"
#include "Views/Common/LineDrawer.h"
#include "Views/Common/Localization/Localizer.h"
#include "Views/Common/Lock/LockView.h"
#include "Views/Common/NamingService.h"
#include "Views/Common/RaycastFilters/RectCutoutImage.h"

#include <gtest/gtest.h>
#include <map>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Common;

// Translations by language; "{name}" and "{i}" placeholders replaced as the real service does.
class FakeLocalization final : public Support::LocalizationStub
{
public:
    // Language first, then key, then text. Looking up a missing key gives an empty string and adds
    // an empty entry, so a mistyped key shows up as blank text and not as an error.
    std::map<std::string, std::map<std::string, std::string>> sheet;
    std::string language = "En";

    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _changed; }
    std::string GetLocalization(const std::string& key) override { return sheet[language][key]; }
    std::string
    GetLocalizationWithParams(const std::string& key,
                              const Platform::Text::OrderedMap<std::string, std::string>& map) override
    {
        // A copy, so filling in the placeholders leaves the sheet's own text intact for the next
        // call.
        std::string text = GetLocalization(key);
        // Names are matched with their braces: "who" set to "Ann" turns "{who} won" into "Ann
        // won".
        for (const auto& [name, value] : map)
            Replace(text, "{" + name + "}", value);
        return text;
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key,
                                                 const std::vector<std::string>& values) override
    {
        std::string text = GetLocalization(key);
        // The position in the list is the placeholder's number, so the first value replaces "{0}".
        for (std::size_t i = 0; i < values.size(); ++i)
            Replace(text, "{" + std::to_string(i) + "}", values[i]);
        return text;
    }
    // The language is switched before the event is raised, because listeners fetch their texts
    // again while handling it. The check demands that they finish within the call, and the tests
    // read the labels straight afterwards.
    void Change(const std::string& to)
    {
        language = to;
        auto raised = Framework::Core::Extensions::DelegateExtensions::InvokeAsync(_changed);
        EXPECT_TRUE(raised.IsCompletedSuccessfully());
    }

private:
    static void Replace(std::string& text, const std::string& what, const std::string& with)
    {
        // The search goes on behind the inserted text, so a value that itself contains the
        // placeholder cannot loop for ever. With "Win {0} coins" and "5", the match is at 4, the
        // text becomes "Win 5 coins" and the search resumes at 5.
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
            text.replace(at, what.size(), with);
    }
    Framework::Core::Extensions::AsyncEvent<> _changed;
};

class SmallComponentTest : public ViewTest
{
protected:
    std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
    // Starts inactive, so components added to it do not wake until Show() is called.
    RectTransform& view = Inactive(MakeRect("View", Root()));

    SmallComponentTest()
    {
        localization->sheet["En"] = {
            {"Common/UnlocksAt", "Unlocks at level {0}"}, {"Prize", "Win {0} coins"}, {"Named", "{who} won"}};
        // "Named" exists in English only, so the tests use it only while that language is set.
        localization->sheet["Fr"] = {{"Common/UnlocksAt", "Niveau {0}"}, {"Prize", "Gagnez {0} pièces"}};
    }
    void Show() { view.GetGameObject().SetActive(true); }
};

TEST_F(SmallComponentTest, TheLockShowsItsLevelAboveZeroAndItsHintAlwaysAndFollowsTheLanguage)
{
    auto& lock = Add<Lock::LockView>(view);
    auto& level = Add<Label>(MakeRect("Level", view));
    auto& hint = Add<Label>(MakeRect("Hint", view));
    auto& badge = Add<Image>(MakeRect("Badge", view));
    lock.text = Ref<Label>(level);
    lock.hintText = Ref<Label>(hint);
    lock.graphics = {Ref<Graphic>(badge)};
    // Colour and level together: the colour goes to the graphics and 7 to both labels.
    lock.lockModel = {Color{1, 0, 0, 1}, 7};
    lock.Construct(localization);
    Show();
    EXPECT_EQ(level.Text(), "7");
    EXPECT_EQ(hint.Text(), "Unlocks at level 7");
    EXPECT_EQ(badge.Color(), (Color{1, 0, 0, 1}));
    lock.SetLevel(0);
    EXPECT_FALSE(level.GetGameObject().ActiveSelf()) << "no number for level 0";
    EXPECT_EQ(hint.Text(), "Unlocks at level 0") << "but the hint still says it";
    // The hint is built anew from the level last set, so 0 must be remembered, not the 7 from the
    // model.
    localization->Change("Fr");
    EXPECT_EQ(hint.Text(), "Niveau 0");
    // Unlocking switches off the whole object that carries the lock, not just its labels.
    lock.Unlock();
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
}

TEST_F(SmallComponentTest, TheLocalizerKeepsItsParametersAcrossLanguageChanges)
{
    auto& localizer = Add<Drapo::Common::Installers::Localization::Localizer>(view);
    localizer.key = "Prize";
    localizer.Constructor(localization);
    // No parameters have been given yet, so the placeholder stays visible in the text.
    EXPECT_EQ(localizer.Text(), "Win {0} coins") << "read before it woke: translated at that moment";
    Show();
    localizer.UpdateParams(std::vector<std::string>{"5"});
    EXPECT_EQ(localizer.Text(), "Win 5 coins");
    // Nobody passes the "5" again: the localizer has to apply the stored value to the new
    // language's text.
    localization->Change("Fr");
    EXPECT_EQ(localizer.Text(), "Gagnez 5 pièces");
    localization->Change("En");
    // A list refilling the one before, the one-parameter form, and either after named entries.
    localizer.UpdateParams(std::vector<std::string>{"12"});
    EXPECT_EQ(localizer.Text(), "Win 12 coins");
    localizer.UpdateParam("a great many");
    EXPECT_EQ(localizer.Text(), "Win a great many coins");
    // UpdateKey returns the localizer, so the key and its parameters can be set in one chain. This
    // moves from numbered to named parameters.
    localizer.UpdateKey("Named").UpdateParams(
        Platform::Text::OrderedMap<std::string, std::string>{{"who", "Ann"}});
    EXPECT_EQ(localizer.Text(), "Ann won");
    // The stored "who" must give way to the numbered value, or "{0}" would stay in the text.
    localizer.UpdateKey("Prize").UpdateParam("7");
    EXPECT_EQ(localizer.Text(), "Win 7 coins");
    // Goes back to named parameters, so that the list form is also tried after them and not only
    // the one-parameter form.
    localizer.UpdateKey("Named").UpdateParams(
        Platform::Text::OrderedMap<std::string, std::string>{{"who", "Bo"}});
    localizer.UpdateKey("Prize").UpdateParams(std::vector<std::string>{"8"});
    EXPECT_EQ(localizer.Text(), "Win 8 coins");
}

TEST_F(SmallComponentTest, TheDotLoaderRunsOneLoopAndPutsTheDotsBackWhenHidden)
{
    auto& loader = Add<DotLoader>(view);
    std::vector<Image*> dots;
    for (int i = 0; i < 3; ++i)
    {
        // The loader gets references and the test keeps raw pointers to the same dots, to look at
        // them later.
        dots.push_back(&Add<Image>(MakeRect("Dot", view)));
        loader.dotsImages.emplace_back(dots.back());
    }
    // The count covers every running tween, so the test compares against this starting value and
    // not against zero.
    const int before = Tweens::ActiveCount();
    loader.ShowProgress(1.0f);
    // The second call has to end the loop of the first. Two loops would both drive the same dots,
    // and hiding might stop only one.
    loader.ShowProgress(1.0f);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(Tweens::ActiveCount(), before + 1) << "one loop, started by the second call";
    EXPECT_FLOAT_EQ(dots[0]->Color().a, 0.4f);
    // The condition is never true, so this simply runs all 100 frames of 10 ms, one second in
    // total.
    loop.RunUntil([] { return false; }, 100, 10);
    EXPECT_NEAR(dots[0]->GetTransform().LocalScale().x, 1.2f, 1e-3f) << "dot 0 at its peak after 1 s";
    // Dot 2 is 0.2 s into a growth of one second. A quadratic ease-out has then covered 1 - 0.8 *
    // 0.8 = 0.36 of the way, and 0.36 of the extra 0.2 gives 1.072.
    EXPECT_NEAR(dots[2]->GetTransform().LocalScale().x, 1.072f, 1e-3f)
        << "dot 2 began at 0.8 s (default ease)";
    loader.HideProgress();
    EXPECT_EQ(Tweens::ActiveCount(), before);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    // The loop was stopped in the middle of a growth, so the scales must be put back, or the next
    // show would start from uneven dots.
    for (Image* dot : dots)
        ExpectNear(dot->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(SmallComponentTest, ALineSpansItsPointsWhicheverWayTheyAreGiven)
{
    RectTransform& a = MakeRect("A", view, {1, 1}, {0, 0});
    RectTransform& b = MakeRect("B", view, {1, 1}, {100, 100});
    RectTransform& lineRect = MakeRect("Line", view);
    auto& line = Add<LineDrawer>(lineRect);
    line.rectTransform = Ref<RectTransform>(lineRect);
    const struct
    {
        RectTransform* first;
        RectTransform* second;
    } orders[] = {{&a, &b}, {&b, &a}};
    // Both orders must give the same line. From b to a the plain direction would be -135 degrees,
    // so the expected 45 shows that the order of the points is evened out.
    for (const auto& order : orders)
    {
        line.point1 = Ref<RectTransform>(order.first);
        line.point2 = Ref<RectTransform>(order.second);
        line.DrawLine();
        // The length is the distance between the points: the root of 100 * 100 + 100 * 100 is
        // about 141.421. The line's centre lies halfway, at 50, 50.
        EXPECT_NEAR(lineRect.SizeDelta().x, 141.421f, 1e-2f);
        EXPECT_FLOAT_EQ(lineRect.SizeDelta().y, 5.0f);
        ExpectNear(lineRect.LocalPosition(), {50.0f, 50.0f, 0.0f});
        EXPECT_NEAR(lineRect.Rotation().EulerAngles().z, 45.0f, 1e-3f);
    }
    // Both points now coincide, so there is a length of zero and no direction to take an angle
    // from.
    b.SetAnchoredPosition({0.0f, 0.0f});
    line.DrawLine();
    EXPECT_FLOAT_EQ(lineRect.SizeDelta().x, 0.0f);
    EXPECT_NEAR(lineRect.Rotation().EulerAngles().z, 0.0f, 1e-3f) << "equal points: no turn";
    // The horizontal distance is zero here, so an angle worked out from height divided by width
    // would have no value.
    b.SetAnchoredPosition({0.0f, 80.0f});
    line.DrawLine();
    EXPECT_NEAR(lineRect.Rotation().EulerAngles().z, 90.0f, 1e-3f) << "a vertical line stands upright";
}

TEST_F(SmallComponentTest, SmallHelpersKeepTheirRules)
{
    EXPECT_EQ(NamingService::CreateNameLabel("ann"), "@ann");
    auto& name = Add<Label>(MakeRect("Name", view));
    name.SetText(RichText::Escape(NamingService::CreateNameLabel("<b>boss</b><size=200>")));
    std::string shown;
    // The runs are what is left after the label has parsed its tags. Had the tags been read as
    // markup, they would be missing from this joined text.
    for (const auto& run : name.Runs())
        shown += run.text;
    EXPECT_EQ(shown, "@<b>boss</b><size=200>") << "a name full of tags shows as text once escaped";

    auto& timer = Add<ChallengeCardTimerView>(view);
    auto& label = Add<Label>(MakeRect("Timer", view));
    timer.timerText = Ref<Label>(label);
    timer.SetText("01:00");
    // The revision tells whether the label was written to, which comparing its text could not
    // show, since the text is the same either way.
    const auto revision = label.Revision();
    timer.SetText("01:00");
    EXPECT_EQ(label.Revision(), revision) << "the same text leaves the label untouched";
    timer.SetText(std::nullopt);
    EXPECT_EQ(label.Text(), "");

    // The list hangs under the view, which has to be active before the layout can run on it.
    Show();
    RectTransform& list = MakeRect("List", view, {400.0f, 600.0f});
    auto& tilted = Add<Drapo::PresentationLayer::Views::AngleLayoutGroup>(list);
    for (int i = 0; i < 3; ++i)
        MakeRect("Row", list, {400.0f, 100.0f});
    // The frame lets the layout group place its rows. The first child counts as the footer until
    // told otherwise.
    Step();
    EXPECT_NEAR(list.GetChild(0).Rotation().EulerAngles().z, 0.0f, 1e-3f) << "the footer stays upright";
    EXPECT_NEAR(list.GetChild(2).Rotation().EulerAngles().z, 15.0f, 1e-3f);
    tilted.SetIsContainFooter(false);
    // Rebuilds at once, so the changed setting can be checked without another frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_NEAR(list.GetChild(0).Rotation().EulerAngles().z, 15.0f, 1e-3f);
}

TEST_F(SmallComponentTest, ACutoutImageLetsTouchesThroughItsHolesOnly)
{
    Show();
    RectTransform& overlayRect = MakeRect("Overlay", view, {1000.0f, 1000.0f});
    auto& overlay =
        Add<Sources::Drapo::PresentationLayer::Views::Common::RaycastFilters::RectCutoutImage>(overlayRect);
    const Vector2 centre = ScreenCentre(overlayRect);
    EXPECT_TRUE(overlay.IsRaycastLocationValid(centre)) << "no cutouts: a plain image";
    // The offset is in screen pixels and the size in canvas units. Half of 1000 units must cover
    // less than 300 pixels for this to hold, so a different canvas scale would need other offsets
    // here and below.
    EXPECT_FALSE(overlay.IsRaycastLocationValid({centre.x + 300.0f, centre.y})) << "outside its rectangle";
    RectTransform& hole = MakeRect("Hole", overlayRect, {200.0f, 200.0f});
    overlay.cutoutRaycastRects = {Ref<RectTransform>(hole)};
    // The hole sits at the overlay's centre, so the point that was accepted above is now let
    // through.
    EXPECT_FALSE(overlay.IsRaycastLocationValid(centre));
    // Beside the hole but still on the overlay, so the touch is blocked again.
    EXPECT_TRUE(overlay.IsRaycastLocationValid({centre.x + 100.0f, centre.y}));
}

TEST_F(SmallComponentTest, AHapticButtonTouchesLightlyWhileEnabled)
{
    RectTransform& rect = MakeRect("Haptic", view, {300.0f, 150.0f});
    // The image gives the button a graphic that a touch can hit.
    Add<Image>(rect);
    auto& button = Add<Button>(rect);
    auto& haptic = Add<HapticButton>(rect);
    auto vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
    haptic.button = Ref<Button>(button);
    haptic.Construct(vibration);
    Show();
    Tap(rect);
    EXPECT_EQ(vibration->touches, 1);
    haptic.SetEnabled(false);
    Tap(rect);
    // Still 1: the second tap added nothing while the component was switched off.
    EXPECT_EQ(vibration->touches, 1);
}

using Item = std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel>;

// Has just the calls that ItemsBlock needs from a card, and counts them. It is pooled, so
// OnRelease is where it learns that it has been given back.
class FakeCard final : public Behaviour,
                       public Drapo::ApplicationLayer::ViewPool::IPoolingGameObject,
                       public Drapo::ApplicationLayer::ViewPool::IView<Item>
{
public:
    Item item;
    int refreshed = 0;
    int released = 0;

    // Keeps the shared pointer itself, so the card and the caller's list refer to the same model.
    void Show(const Item& model) override { item = model; }
    void UpdateView() { ++refreshed; }
    // Handed out by reference, so the block listens to this card's own event and the test can
    // raise that same event.
    UIEvent<const Item&>& Click() { return _click; }
    void OnRelease() override { ++released; }

private:
    UIEvent<const Item&> _click;
};

TEST_F(SmallComponentTest, AnItemsBlockShowsPooledCardsThatReportTheirItemUntilDespawned)
{
    // Declared before the pools, which create cards through it, so it is destroyed after them.
    Platform::DI::DiContainer container;
    auto pools =
        std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(Instantiator(container));
    pools->Bind(TypedTemplate<FakeCard>(Template::WithTransform<RectTransform>(
        "Card", [](GameObject& root) { root.AddComponent<FakeCard>(); })));
    auto& block = Add<ItemsBlock<FakeCard>>(view);
    block.Construct(pools);
    Show();
    // No list at all gives no value, which a caller can tell apart from a list of cards.
    EXPECT_FALSE(block.SpawnItems(nullptr, {}).has_value());
    std::vector<Item> items;
    for (int id : {3, 4})
    {
        auto model = std::make_shared<Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel>();
        model->Id = id;
        items.push_back(model);
    }
    std::vector<int> clicked;
    auto cards = block.SpawnItems(&items, [&](const Item& item) { clicked.push_back(item->Id); });
    ASSERT_TRUE(cards.has_value());
    ASSERT_EQ(cards->size(), 2u);
    EXPECT_EQ((*cards)[1]->item->Id, 4);
    EXPECT_EQ((*cards)[0]->refreshed, 1);
    // Spawned cards are placed directly under the object that carries the block.
    EXPECT_EQ(&(*cards)[0]->GetTransform().Parent()->GetGameObject(), &view.GetGameObject());
    (*cards)[1]->Click().Invoke((*cards)[1]->item);
    EXPECT_EQ(clicked, std::vector<int>{4});
    // Kept as a raw pointer because despawning returns the card to the pool without destroying it,
    // so it can still be read below.
    FakeCard* first = (*cards)[0];
    block.Despawn();
    EXPECT_EQ(first->released, 1);
    // A pooled card may be handed out again, so the block must have taken its listener off;
    // otherwise an old callback would answer for a new owner.
    first->Click().Invoke(first->item);
    EXPECT_EQ(clicked, std::vector<int>{4}) << "no longer listened to";
    // Empties the pools while the container and the scene are still there.
    pools->ClearAll();
}

} // namespace
} // namespace ViewTests
