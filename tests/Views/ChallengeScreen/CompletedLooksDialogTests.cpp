// The full list of completed looks: it slides in from the right over the home screen, whose canvas
// goes off once it is in and comes back at the hide unless the router said not to; its recycling
// list shows every look and asks for one page of older looks per drag past its end until the next
// list; its block shows the player's average stars when there are some.

#include "CompletedLooksTestSupport.h"

#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/Text/CultureScope.h"
#include "Views/ChallengeScreen/CompletedLooks/AllCompletedButton.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLookCards.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksScore.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksTemplates.h"
#include "Views/Routing/ChallengeDialogs.h"

namespace HomeScreenTests
{
namespace
{

using Drapo::Challenges::Cards::CompletedLooksDialog;
using Drapo::PresentationLayer::Views::ChallengeScreen::CompleteLookCards::CompletedLookCards;

// Adds what the full list needs to the short list's fixture: its dialog prefab, a user profile
// source, more pictures and texts. The default member initialisers run before the constructor
// body, so userData already exists when it is bound there.
class CompletedLooksDialogTest : public CompletedLooksTest
{
protected:
    CompletedLooksDialogTest()
    {
        // Appended, not assigned: the base constructor has already put the enlarged look's prefab
        // into this list, and replacing the list would lose it.
        dialogPrefabs->prefabs.push_back(
            Framework::Dialogs::DialogPrefab::Of(Drapo::Challenges::Cards::CompletedLooksTemplates::Dialog()));
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserData>().FromInstance(userData);
        auto& texts = localization->sheet["En"];
        texts["Common/Looks"] = "Looks";
        texts["UI/CompletedLooksScore1"] = "Your score";
        texts["UI/CompletedLooksScore2"] = "out of 5";
        // Carries on from the base fixture's pictures for 1 to 8, so ids up to 16 have a small
        // icon. The green value runs from 100 at n = 9 to 240 at n = 16; from n = 17 it would no
        // longer fit a byte.
        for (int n = 9; n <= 16; ++n)
            pictures->Store(Drapo::ApplicationLayer::API::UrlPathUtils::SmallIconLookUrl(LookUid(n)),
                            {110, static_cast<unsigned char>(20 * n - 80), 150, 255}, 60, 90);
    }

    // Makes ids from `from` to `from + count - 1`, all calculated, viewed and without a reward
    // list, which is the state that shows stars. A look completed as many days ago as its id, so
    // the newest comes first; id 10 gets 2.0 + 0.1 * 10 = 3.0 stars.
    std::vector<LookPtr> Looks(int from, int count) const
    {
        std::vector<LookPtr> looks;
        for (int id = from; id < from + count; ++id)
            looks.push_back(LookOf({.id = id, .name = "Look " + std::to_string(id), .completionIn = Platform::TimeSpan::FromDays(-id),
                                    .calculated = true, .viewed = true, .stars = 2.0 + 0.1 * id}));
        return looks;
    }
    // Opens the list as the see-all entry does and lets it slide in.
    CompletedLooksDialog& Open()
    {
        // The task is checked only after the frames have run, since opening may need them. The
        // dialog is dereferenced without a null check, so a failed load crashes here instead of
        // reporting a failed expectation.
        auto shown = adapter->ShowCompletedLooksDialog();
        loop.Frames(30, 20);
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        return *dialogues->Loaded<CompletedLooksDialog>();
    }
    CompletedLookCards& List(CompletedLooksDialog& dialog) const { return *dialog.GetGameObject().GetComponent<CompletedLookCards>(); }
    // Raises the scroll event by hand instead of simulating a pointer. The list's end is the
    // vertical position 0, so -0.05 stands for a pull a little beyond it. The step lets the work
    // started by the event run.
    void DragPastTheEnd(CompletedLookCards& list)
    {
        list.scrollRect->OnValueChanged().Invoke({0.0f, -0.05f});
        loop.Step();
    }
    // A canvas that can't be found counts as hidden, the same as one that is found but inactive.
    bool HomeShows() const { return GameObject::Find("ChallengesCanvas") != nullptr && GameObject::Find("ChallengesCanvas")->ActiveSelf(); }

    // The container and the tests share this one object, so a test changes what the dialog reads
    // by setting its profile. Until then there is no profile.
    std::shared_ptr<Support::Fakes::FakeUserData> userData = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs> adapter =
        std::make_shared<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs>(
            std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues), Platform::DefaultLoggerShared(), nullptr);
};

TEST_F(CompletedLooksDialogTest, TheListHidesTheHomeScreenOnceInAndShowsItAgainAtTheHideUnlessTheRouterSaidNot)
{
    LoadScreen();
    // The see-all entry opens it, with a light touch.
    std::vector<LookPtr> five = Looks(1, 5);
    // Five looks are one more than the short list shows, which is what brings up the see-all entry
    // used below.
    ShowCompleted(five);
    loop.Step();
    GameObject& seeAll = *ShortList().seeAllButton;
    seeAll.GetComponent<Button>()->OnClick().Invoke();
    loop.Frames(30, 20);
    auto* dialog = dialogues->Loaded<CompletedLooksDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_EQ(vibration->calls.Count("LightTouch"), 1);
    EXPECT_FALSE(HomeShows()) << "the home screen goes off under the list";

    // The rest of the test drives the dialog through this handle and the adapter, as the router
    // does, and compares that with the dialog's own state.
    auto got = adapter->GetCompletedLooksDialog();
    ASSERT_TRUE(got.IsCompletedSuccessfully());
    auto handle = got.Result();
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->IsShowing());
    EXPECT_TRUE(adapter->HideCompletedLooksDialog().IsCompletedSuccessfully());
    // No frame runs between the hide and this check, so the home screen has to be back within the
    // hide call itself, while the dialog is still sliding.
    EXPECT_TRUE(HomeShows()) << "back before the slide out";
    loop.Frames(30, 20);
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_FALSE(handle->IsShowing());

    // A profile opened from the list keeps the home screen off until it closes.
    Open();
    // Set while the list is open, because it is the following hide that reads it. After that hide
    // and all its frames the canvas must still be off.
    handle->DontEnableChallengeScreenOnHide();
    EXPECT_TRUE(adapter->HideCompletedLooksDialog().IsCompletedSuccessfully());
    loop.Frames(30, 20);
    EXPECT_FALSE(HomeShows());
    handle->EnableChallengeScreenOnHide();
    Open();
    // Hides through the dialog itself this time, not the adapter, so both ways have to bring the
    // home screen back. The pointer dates from the first opening and is used again, so the test
    // counts on a reopened dialog being the same instance.
    dialog->Hide();
    EXPECT_TRUE(HomeShows());
    loop.Frames(30, 20);
}

TEST_F(CompletedLooksDialogTest, TwoDragsBeforeThePageArrivesAskForOnePageAndAnEmptyListLeavesTheRows)
{
    LoadScreen();
    // Held as a changeable list so that the test can lengthen it in place later and emit the same
    // pointer again, as paging does. The comparison with list.Data() below is one of pointers, not
    // of contents.
    auto looks = std::make_shared<CompletedList>(Looks(1, 10));
    cards->completed.OnNext(looks);
    // Keeps the fetch pending for as long as the test wants. The callback captures `page` by
    // reference, so assigning a new source further down changes the task that the next fetch
    // returns.
    Platform::TaskCompletionSource<> page;
    cards->onFetchMoreCompletedLooks = [&page] { return page.Task(); };
    CompletedLooksDialog& dialog = Open();
    CompletedLookCards& list = List(dialog);
    ASSERT_EQ(list.Data(), looks);
    EXPECT_EQ(list.listView->RowCount(), 10);
    ASSERT_NE(list.listView->GetRowItem(0), nullptr);
    EXPECT_EQ(list.listView->GetRowItem(0)->Model(), (*looks)[0]);

    DragPastTheEnd(list);
    DragPastTheEnd(list);
    EXPECT_EQ(cards->calls.Count("FetchMoreCompletedLooks"), 1);
    EXPECT_TRUE(list.loader->GetGameObject().ActiveSelf()) << "the loader spins while the page comes";

    // The page arrives: the same list, longer, here with a missing record (no row) and a look
    // sent twice (shown twice).
    for (auto& look : Looks(11, 4))
        looks->push_back(look);
    // Ten looks and four more make 14 entries; the null at index 11 and the repeat at the end make
    // 16. The null gets no row, so 15 rows remain: row 11 shows entry 12 and the last row, 14,
    // shows entry 15, which is the look at index 2 again.
    looks->insert(looks->begin() + 11, nullptr);
    looks->push_back((*looks)[2]);
    page.TrySetResult();
    cards->completed.OnNext(looks);
    loop.Step();
    EXPECT_FALSE(list.loader->GetGameObject().ActiveSelf());
    EXPECT_EQ(list.listView->RowCount(), 15);
    EXPECT_FALSE(list.Fetching());
    // A recycling list holds items only for rows near the view, so the last rows have to be
    // scrolled in before GetRowItem can return them. Reaching exactly 0 must not count as a drag
    // past the end.
    list.listView->SetVerticalNormalizedPosition(0.0f);
    loop.Step();
    ASSERT_NE(list.listView->GetRowItem(14), nullptr);
    EXPECT_EQ(list.listView->GetRowItem(14)->Model(), (*looks)[2]);
    ASSERT_NE(list.listView->GetRowItem(11), nullptr);
    EXPECT_EQ(list.listView->GetRowItem(11)->Model(), (*looks)[12]) << "the row after the missing one";
    EXPECT_EQ(cards->calls.Count("FetchMoreCompletedLooks"), 1) << "the list's end is not past it";

    // A page that brings nothing (paging is over) emits no list: the request stands.
    page = Platform::TaskCompletionSource<>();
    // This page is complete before anybody asks for it, so the first drag's fetch ends at once.
    // The second drag still asks for nothing: it is a new list that clears the request, not the
    // end of the task. The count goes from 1 to 2 and stays.
    page.TrySetResult();
    DragPastTheEnd(list);
    DragPastTheEnd(list);
    EXPECT_EQ(cards->calls.Count("FetchMoreCompletedLooks"), 2);
    cards->completed.OnNext(std::make_shared<CompletedList>());
    DragPastTheEnd(list);
    EXPECT_EQ(cards->calls.Count("FetchMoreCompletedLooks"), 2) << "an empty list neither clears the request";
    EXPECT_EQ(list.listView->RowCount(), 15) << "nor the rows";
}

TEST_F(CompletedLooksDialogTest, TheAverageStarsShowWhenThePlayerHasSome)
{
    LoadScreen();
    CompletedLooksDialog& dialog = Open();
    auto& score = *dialog.GetGameObject().GetComponentInChildren<Drapo::Challenges::Cards::CompletedLooksScore>();
    EXPECT_EQ(TextOf(score.titleLabel), "Looks");
    EXPECT_FALSE(Shows(score.scoreBlock)) << "no profile yet";
    EXPECT_FALSE(score.descriptionLabel->GetGameObject().ActiveSelf());

    // Set before the profile arrives, because the score's text is made at the update. German
    // writes a decimal comma, so 4.26 rounded to one decimal reads 4,3.
    Support::ScopedCulture german("de-DE");
    auto profile = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(5, false);
    profile->AverageStars = 4.26;
    userData->profile = profile;
    // The event carries no data, so the profile has to be in place before it is raised.
    userData->updated.OnNext(Platform::Unit{});
    EXPECT_EQ(TextOf(score.titleLabel), "Your score");
    EXPECT_EQ(TextOf(score.scoreLabel), "4,3") << "the device's format";
    EXPECT_EQ(TextOf(score.descriptionLabel), "out of 5");
    EXPECT_TRUE(Shows(score.scoreBlock));

    auto none = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(5, false);
    // An average of zero counts as having none: the block goes away and the title falls back to
    // the plain one, though a profile exists.
    none->AverageStars = 0.0;
    userData->profile = none;
    userData->updated.OnNext(Platform::Unit{});
    EXPECT_EQ(TextOf(score.titleLabel), "Looks");
    EXPECT_FALSE(Shows(score.scoreBlock));
}

TEST_F(CompletedLooksDialogTest, TheFullListAsThePlayerSeesIt)
{
    // The profile is set before the screen loads and no update event follows, so the dialog has to
    // read it by itself when it opens.
    auto profile = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(5, false);
    profile->AverageStars = 3.7;
    userData->profile = profile;
    LoadScreen();
    std::vector<LookPtr> looks = {
        LookOf({.id = 1, .name = "Garden party", .completionIn = Platform::TimeSpan::FromDays(-1), .calculated = true,
                .rewardsClaimed = std::vector<bool>{false}, .season = std::string("Spring")}),
        LookOf({.id = 2, .name = "City lights", .completionIn = Platform::TimeSpan::FromHours(7)}),
    };
    // Ids 3 to 7 follow the unclaimed look and the one in voting, so the picture holds all three
    // card states. All ids stay within 1 to 8, for which the base fixture has pictures.
    for (auto& look : Looks(3, 5))
        looks.push_back(look);
    ShowCompleted(looks);
    // A local of the test, so it is destroyed before the fixture's loop, whose engine it uses.
    FrameRenderer renderer(loop.Engine());
    Open();
    loop.Frames(10, 20);
    EXPECT_TRUE(Support::MatchesGolden(*renderer.CaptureFrame(), "completed-looks-dialog",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 60}));
}

} // namespace
} // namespace HomeScreenTests
