/*
 * Checks how texts are looked up by key, filled with named, positional and plural parameters, and
 * translated again when the language changes. The tests work on the fixture's service, which reads
 * the current language from the static LocalizationManager. Changing the language through the
 * service also runs the LanguageHasChanged handlers and waits for them. Label components subscribe
 * to that event when they start, so a change reaches the screen through it, and the last test
 * compares whole rendered frames to show this.
 */
#include "LocalizationTestSupport.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/Localization/LocalizationUIComponent.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using Framework::Localization::LocalizationUIComponent;
using Language = Drapo::Shared::Models::Common::Bidirectional::Language;
using Args = Platform::Text::OrderedMap<std::string, std::string>;
using Platform::Sdk::Localization::LocalizationManager;

class LocalizationServiceTest : public Support::LocalizationTest
{
protected:
    // Sets the language in the manager directly, past the service's own list, so a test can speak
    // Japanese. A failed ASSERT_TRUE only leaves this helper; the calling test goes on.
    void Speak(const char* language) { ASSERT_TRUE(LocalizationManager::SetCurrentLanguage(language)); }
};

TEST_F(LocalizationServiceTest, NamedParametersReplaceEntryByEntryInTheMapsOrder)
{
    struct Case
    {
        const char* name;
        Args args;
        const char* text;
        const char* expected;
    };
    // In the first case {a} becomes {b}, giving "{b} and {b}", and the entry for b then turns both
    // into X. With the entries the other way round, b is done before {b} is put in, so that one
    // stays. Within one entry the search goes on after the inserted value, which keeps <{a}> from
    // growing without end.
    const Case cases[] = {
        {"a value put in by one entry is replaced by a later one", {{"a", "{b}"}, {"b", "X"}}, "{a} and {b}", "X and X"},
        {"an earlier entry does not see a later value", {{"b", "X"}, {"a", "{b}"}}, "{a} and {b}", "{b} and X"},
        {"every occurrence", {{"a", "x"}}, "{a}{a}-{a}", "xx-x"},
        {"a placeholder without an entry stays", {{"a", "1"}}, "{a}{c}", "1{c}"},
        {"names are case-sensitive", {{"A", "1"}}, "{a}", "{a}"},
        {"a value holding its own placeholder is put in once", {{"a", "<{a}>"}}, "{a}", "<{a}>"},
        {"a long value in every place", {{"a", "0123456789abcdef"}}, "{a}+{a}", "0123456789abcdef+0123456789abcdef"},
        {"a value shorter than its placeholder", {{"long", ""}}, "<{long}>{long}", "<>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(service->PathParameters(c.args, c.text), c.expected);
    }
    EXPECT_EQ(service->GetLocalizationWithParams("Named", {{"who", "Anna"}, {"what", "hi"}}), "Anna says hi");
}

TEST_F(LocalizationServiceTest, PluralFormsFollowTheMarkerOrTheNumberedNotation)
{
    struct Case
    {
        const char* language;
        const char* text;
        int value;
        const char* expected;
    };
    // The English text has the markers One and Plural, the Russian one One, Few and Many. In the
    // numbered notation a bracket lists the values its piece serves, and the last piece serves the
    // rest: 7 is listed nowhere and takes the piece of 5.
    const char* en = "[plural_One]{n} look[plural_Plural]{n} looks";
    const char* ru = "[plural_One]{n} образ[plural_Few]{n} образа[plural_Many]{n} образов";
    const char* numbered = "[1]{n} day\n[2,3,4]{n} days\n[5]{n} more days\n";
    // The language decides the category: 0 is plural in English but singular in French, and in
    // Russian 11 takes Many while 22 takes Few. The marker of that category is tried first, then
    // the numbered lists, then the last piece.
    const Case cases[] = {
        {"English", en, 1, "1 look"},
        {"English", en, 0, "0 looks"},
        {"English", en, 5, "5 looks"},
        {"French", en, 0, "0 look"},
        {"Russian", ru, 1, "1 образ"},
        {"Russian", ru, 3, "3 образа"},
        {"Russian", ru, 5, "5 образов"},
        {"Russian", ru, 11, "11 образов"},
        {"Russian", ru, 22, "22 образа"},
        // A language's category without a marker in the text falls to the numbered form's last
        // piece: the English text read in Russian.
        {"Russian", en, 3, "3 looks"},
        // The text between the markers, untrimmed; the last marker runs to the end.
        {"English", "[plural_One] one \n[plural_Plural] other ", 1, " one \n"},
        {"English", "[plural_One] one \n[plural_Plural] other ", 2, " other "},
        {"English", "[plural_One]", 1, ""},
        {"English", numbered, 1, "1 day"},
        {"English", numbered, 3, "3 days"},
        {"English", numbered, 5, "5 more days"},
        {"English", numbered, 7, "7 more days"},
        // Containment: for 1 a piece listing 11 matches first.
        {"English", "[11]{n} eleven[1]{n} one", 1, "1 eleven"},
        // No notation: after the first "]" if there is one, less one line break.
        {"English", "a]b {n}\n", 4, "b 4"},
        {"English", "plain {n}\r\n", 4, "plain 4"},
        {"English", "plain {n}", 4, "plain 4"},
        {"English", "{n}/{n}, {n} of them in all", 123456, "123456/123456, 123456 of them in all"},
        {"English", "{n}{n", 10, "10{n"},
        // A broken notation selects by the same rules and never throws.
        {"English", "[plural_One {n} look", 1, "plural_One 1 look"},
        {"English", "[plural_One]{n} look[plural_", 1, "1 look"},
        {"English", "[[[", 1, ""},
        {"English", "", 1, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.value) + " " + c.text);
        Speak(c.language);
        // The name is passed without braces and only a complete {n} is replaced, so "{n}{n" with
        // 10 gives "10{n". A bracket that is never closed is itself dropped, but the marker's name
        // behind it stays as text: "plural_One 1 look".
        EXPECT_EQ(service->PassPluralParams(c.text, "n", c.value), c.expected);
    }
}

TEST_F(LocalizationServiceTest, PositionalParametersTakeThePluralOfTheFirstNumericEntry)
{
    struct Case
    {
        const char* language;
        std::vector<std::string> entries;
        const char* expected;
    };
    // The plural follows the first entry that reads as a number, whichever placeholder it fills:
    // with 3 and 1 the 3 picks the plural form, giving "3 has 1 looks". Spaces and a plus sign are
    // accepted in the number, yet the entry goes into the text exactly as given.
    const Case cases[] = {
        {"English", {"Anna", "5"}, "Anna has 5 looks"},
        {"English", {"Anna", "1"}, "Anna has 1 look"},
        {"English", {"Anna", " +1 "}, "Anna has  +1  look"},
        {"English", {"3", "1"}, "3 has 1 looks"},
        {"French", {"Anna", "0"}, "Anna a 0 tenue"},
        {"Russian", {"Анны", "3"}, "У Анны 3 образа"},
        // Nothing reads as a 32-bit number: no plural is chosen at all.
        {"English", {"Anna", "2147483648"},
         "[plural_One]Anna has 2147483648 look[plural_Plural]Anna has 2147483648 looks"},
        {"English", {"Anna", "1.5"}, "[plural_One]Anna has 1.5 look[plural_Plural]Anna has 1.5 looks"},
    };
    for (const auto& c : cases)
    {
        // The trace reads the second entry, so each case needs at least two.
        SCOPED_TRACE(std::string(c.language) + " " + c.entries[1]);
        Speak(c.language);
        EXPECT_EQ(service->GetLocalizationWithDefaultParams("Looks", c.entries), c.expected);
    }
    Speak("English");
    EXPECT_EQ(service->GetLocalizationWithDefaultParams("Format", {"5"}), "Ends in 5");
    // The placeholder is named by its number here: 5 fills {1} and picks the plural, while {0}
    // gets no value and stays.
    EXPECT_EQ(service->GetLocalizationWithPluralParams("Looks", "1", 5), "{0} has 5 looks");
}

TEST_F(LocalizationServiceTest, AKeyWithoutTranslationGivesTheEmptyTextInEveryForm)
{
    Speak("German");
    EXPECT_EQ(service->GetLocalization("Greeting"), "Hallo");
    EXPECT_EQ(service->GetLocalization("Nowhere"), "");
    // Named has an English text, but the empty German cell is not filled from it; the result is
    // the same as for an unknown key.
    EXPECT_EQ(service->GetLocalization("Named"), "") << "an empty cell";
    EXPECT_EQ(service->GetLocalizationWithParams("Nowhere", {{"a", "1"}}), "");
    EXPECT_EQ(service->GetLocalizationWithDefaultParams("Nowhere", {"1", "2"}), "");
    EXPECT_EQ(service->GetLocalizationWithPluralParams("Nowhere", "value", 3), "");
}

TEST_F(LocalizationServiceTest, LanguagesMapToTheGamesWithRussianBeforeUkrainian)
{
    EXPECT_EQ(service->GetAllSupportLanguages(), (std::vector<Language>{Language::En, Language::Es, Language::Fr,
                                                                         Language::Pt, Language::De, Language::It,
                                                                         Language::Ru, Language::Uk}));
    EXPECT_EQ(service->GetCurrentLanguage(), Language::En);
    Speak("Ukrainian");
    EXPECT_EQ(service->GetCurrentLanguage(), Language::Uk);
    // The manager accepts Japanese, as Speak asserts, but the service has no game language for it
    // and reports English.
    Speak("Japanese");
    EXPECT_EQ(service->GetCurrentLanguage(), Language::En) << "a language the game does not have";
}

TEST_F(LocalizationServiceTest, ALanguageChangeWaitsForEveryHandlerAndFailsAfterAllWhenOneFails)
{
    // The two open tasks let the test decide when the first and third handlers end. The second
    // throws before it returns a task, and the third must be called all the same.
    Platform::TaskCompletionSource<> first;
    Platform::TaskCompletionSource<> third;
    std::vector<std::string> calls;
    auto& event = service->LanguageHasChanged();
    auto a = event.Subscribe(
        [&]
        {
            calls.push_back("first:" + service->GetLocalization("Greeting"));
            return first.Task();
        });
    auto b = event.Subscribe(
        [&]() -> Platform::Task<>
        {
            calls.push_back("second");
            throw Platform::InvalidOperationException("the second handler broke");
        });
    auto c = event.Subscribe(
        [&]
        {
            calls.push_back("third");
            return third.Task();
        });

    auto change = service->SetCurrentLanguage(Language::Fr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Bonjour", "second", "third"}))
        << "every handler is called, in order, after the language changed";
    EXPECT_FALSE(change.IsCompleted());
    // The later handler ends before the earlier one, so the change cannot pass by waiting for the
    // last handler alone.
    third.SetResult();
    EXPECT_FALSE(change.IsCompleted()) << "the first handler still runs";
    first.SetResult();
    ASSERT_TRUE(change.IsCompleted());
    EXPECT_THROW(change.Result(), Platform::InvalidOperationException);
    EXPECT_EQ(service->GetCurrentLanguage(), Language::Fr) << "the language stays changed";

    // The handlers hold references to this test's locals, so they are removed before those go
    // away; it also sets up the change without handlers below.
    a.Dispose();
    b.Dispose();
    c.Dispose();
    EXPECT_TRUE(service->SetCurrentLanguage(Language::De).IsCompletedSuccessfully()) << "no handler: at once";
}

TEST_F(LocalizationServiceTest, AValueThatIsNoGameLanguageFailsBeforeAnythingChanges)
{
    int raised = 0;
    auto subscription = service->LanguageHasChanged().Subscribe(
        [&]
        {
            ++raised;
            return Platform::Task<>::CompletedTask();
        });
    for (int value : {0, 9, 255})
    {
        // The error comes in the returned task, which is already completed, and not as an
        // exception from the call itself. A caller that does not look at the task does not see it.
        auto change = service->SetCurrentLanguage(static_cast<Language>(value));
        ASSERT_TRUE(change.IsCompleted());
        EXPECT_THROW(change.Result(), Platform::ArgumentOutOfRangeException);
    }
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    subscription.Dispose();
}

TEST_F(LocalizationServiceTest, ARestartReappliesTheLastImportedSheetWhateverTheSourceSays)
{
    // The sheet holds Greeting alone, so after the restart Greeting must come from it and Farewell
    // from the texts below it.
    service->UpdateLocalization("Key,English\nGreeting,Hi there\n");
    EXPECT_EQ(service->GetLocalization("Greeting"), "Hi there");
    EXPECT_THROW(service->UpdateLocalization("<html>oops</html>"), Platform::FormatException);
    EXPECT_EQ(service->GetLocalization("Greeting"), "Hi there");

    Restart();
    EXPECT_EQ(service->GetLocalization("Greeting"), "Hi there");
    EXPECT_EQ(service->GetLocalization("Farewell"), "Goodbye") << "the built-in texts under it";
    EXPECT_EQ(LocalizationManager::Sources().front()->GetUpdateFrequency(),
              Platform::Sdk::Localization::UpdateFrequency::Never)
        << "the source's own setting is put back";
}

// A label with the component, under `parent`, active unless asked.
LocalizationUIComponent& MakeLabel(Platform::Engine::Transform& parent, const char* key,
                                   const std::shared_ptr<Drapo::Api::Localization::ILocalization>& localization,
                                   float y = 0.0f)
{
    using namespace Platform::Engine;
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(key, &parent);
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    rect.SetSizeDelta({900.0f, 150.0f});
    rect.SetAnchoredPosition({0.0f, y});
    object.AddComponent<Label>().SetFontSize(90.0f);
    // Switched off before the component is added, so that it cannot start before its key and
    // localization are set. The object is returned inactive, and the caller activates it.
    object.SetActive(false);
    auto& component = object.AddComponent<LocalizationUIComponent>();
    component.key = key;
    component.Constructor(localization);
    return component;
}

TEST_F(LocalizationServiceTest, ALabelTranslatesWhenItStartsAndAgainOnEveryLanguageChange)
{
    using namespace Platform::Engine;
    GameObject& canvas = GameObject::CreateWithTransform<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    auto& greeting = MakeLabel(canvas.GetTransform(), "Greeting", service);
    auto& named = MakeLabel(canvas.GetTransform(), "Named", service);
    auto& idle = MakeLabel(canvas.GetTransform(), "Farewell", service);
    auto* greetingLabel = greeting.GetComponent<Label>();
    auto* namedLabel = named.GetComponent<Label>();

    greeting.GetGameObject().SetActive(true);
    named.GetGameObject().SetActive(true);
    // One step lets the two active labels start, which translates and subscribes them; idle is
    // still inactive and does neither.
    loop.Step();
    EXPECT_EQ(greetingLabel->Text(), "Hello");
    EXPECT_EQ(namedLabel->Text(), "{who} says {what}") << "no parameters: the plain lookup";
    // Parameters take effect at once, without another step, and are kept: the French text below is
    // filled with the same Anna and hi.
    named.UpdateParams({{"who", "Anna"}, {"what", "hi"}});
    EXPECT_EQ(namedLabel->Text(), "Anna says hi");

    auto change = service->SetCurrentLanguage(Language::Fr);
    EXPECT_TRUE(change.IsCompletedSuccessfully());
    EXPECT_EQ(greetingLabel->Text(), "Bonjour");
    EXPECT_EQ(namedLabel->Text(), "Anna dit hi");
    EXPECT_EQ(idle.GetComponent<Label>()->Text(), "") << "a label that never started is not subscribed";
    EXPECT_EQ(service->LanguageHasChanged().Handlers().size(), 2u);

    greeting.UpdateKey("Farewell");
    EXPECT_EQ(greetingLabel->Text(), "Au revoir");
    EXPECT_EQ(greeting.GetKey(), "Farewell");

    // The one handler left belongs to named. Without the unsubscribing, the event would go on
    // calling a destroyed component.
    Object::DestroyImmediate(&greeting.GetGameObject());
    EXPECT_EQ(service->LanguageHasChanged().Handlers().size(), 1u) << "a destroyed label unsubscribes";
}

// Frames as the player sees them: the same canvas of labels before and after a change to French,
// and a canvas of plain labels holding the French texts. DRAPO_CAPTURE_DIR=<folder> also writes
// them as PNG files.
TEST_F(LocalizationServiceTest, AHeadlessFrameShowsTheLabelsInTheNewLanguage)
{
    using namespace Platform::Engine;
    auto renderer = std::make_unique<FrameRenderer>(loop.Engine());
    auto frame = [&](const char* name)
    {
        // A step before the capture lets changes made since the last frame reach the picture.
        loop.Step();
        auto texture = renderer->CaptureFrame();
        if (const char* dir = std::getenv("DRAPO_CAPTURE_DIR"))
        {
            const auto png = texture->EncodeToPNG();
            std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return texture->GetPixels32();
    };

    GameObject& canvas = GameObject::CreateWithTransform<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    for (auto* label : {&MakeLabel(canvas.GetTransform(), "Greeting", service, 300.0f),
                        &MakeLabel(canvas.GetTransform(), "Farewell", service, -300.0f)})
        label->GetGameObject().SetActive(true);
    loop.Step();
    const auto english = frame("labels-english.png");
    ASSERT_TRUE(service->SetCurrentLanguage(Language::Fr).IsCompletedSuccessfully());
    const auto french = frame("labels-french.png");
    // Supports the comparison at the end: if no text were drawn at all, the frames would be equal
    // there too, but this check would fail.
    EXPECT_NE(english, french);

    // The old canvas goes first, or its labels would be drawn together with the plain ones.
    Object::DestroyImmediate(&canvas);
    GameObject& plain = GameObject::CreateWithTransform<RectTransform>("Canvas");
    plain.AddComponent<Canvas>();
    for (auto [text, y] : {std::pair{"Bonjour", 300.0f}, std::pair{"Au revoir", -300.0f}})
    {
        GameObject& object = GameObject::CreateWithTransform<RectTransform>(text, &plain.GetTransform());
        auto& rect = static_cast<RectTransform&>(object.GetTransform());
        // Size, position and font size repeat those in MakeLabel, because the frames are compared
        // pixel by pixel; a change there must be made here as well.
        rect.SetSizeDelta({900.0f, 150.0f});
        rect.SetAnchoredPosition({0.0f, y});
        auto& label = object.AddComponent<Label>();
        label.SetFontSize(90.0f);
        label.SetText(text);
    }
    EXPECT_EQ(frame("labels-reference.png"), french) << "the labels draw exactly the French texts";
}

} // namespace
