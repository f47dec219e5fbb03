// The home screen's voting entry and the voting screen's way home: the sample pictures drawn
// without repeats, the entry's button and the home button.

#include "Platform/Engine/Random.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/ChallengeScreen/VotingEntry/VotingEntry.h"
#include "Views/ChallengeScreen/VotingEntry/VotingEntryTemplates.h"
#include "Views/Common/TemplateParts.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::ChallengeScreen::VotingEntry;

// Builds small view trees from templates in a container of fakes, lets some frames pass, and
// checks what the views drew or asked for. The constructor binds the router, vibration and
// navigation fakes and stores eight sample pictures, so a test only has to instantiate a row or a
// column of buttons. Picture tests seed the shared random generator before each row, because every
// row draws from it. Button tests invoke the click handlers directly and read the calls the fakes
// recorded.
class VotingEntryTest : public RewardViewTest
{
protected:
    VotingEntryTest()
    {
        // The fakes are bound as instances, so the views resolve the same objects the tests
        // inspect. Their member initialisers have already run here, although they are declared
        // further down.
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(router);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        container.Bind<Drapo::Api::Navigation::INavigationService>().FromInstance(navigation);
        container.Start();
        auto looks = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        // This base is the prefix of the keys stored below; with another one the pictures would
        // not be found under their addresses.
        looks->BaseUrl = "pic://";
        Drapo::ApplicationLayer::API::UrlPathUtils::SetLooksMetadata(looks);
        // The first byte differs for each picture, from 30 to 240. A ninth would give 270, which
        // no longer fits an unsigned char.
        for (int number = 1; number <= 8; ++number)
            rewards.pictures->Store("pic://voting/sample_0" + std::to_string(number) + ".png",
                                    {static_cast<unsigned char>(30 * number), 90, 160, 255});
    }

    // A row of `count` sample pictures, started.
    FakedVotingGirls& Row(int count)
    {
        const Template row = Template::WithTransform<RectTransform>(
            "Row",
            [count](GameObject& root)
            {
                using namespace Drapo::PresentationLayer::Views::Common::TemplateParts;
                auto& girls = root.AddComponent<FakedVotingGirls>();
                for (int index = 0; index < count; ++index)
                {
                    RectTransform& picture = Child("Picture", RectOf(root));
                    Fill(picture, Color::White());
                    girls.girls.emplace_back(picture.GetGameObject().AddComponent<VotingGirlImage>());
                }
            });
        GameObject& made = Instantiator(container).InstantiateTemplate(row, &Root());
        // Gives the views frames to draw their numbers and load the pictures before a caller reads
        // them.
        Frames(5);
        return *made.GetComponent<FakedVotingGirls>();
    }

    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation =
        std::make_shared<Support::Fakes::FakeNavigationService>();
};

TEST_F(VotingEntryTest, TheSamplePicturesAreEightDifferentOnesDrawnAtRandom)
{
    Platform::Engine::Random::InitState(7);
    FakedVotingGirls& all = Row(8);
    std::vector<int> drawn = all.Drawn();
    // Sorting drops the random order, so the comparison fails on a repeated or a missing number
    // but not on the sequence.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "each of the eight once";
    for (const auto& girl : all.girls)
        EXPECT_TRUE(girl->Image()->Enabled()) << "shown once loaded";

    // The same seed draws the same pictures; another seed another order.
    Platform::Engine::Random::InitState(7);
    // The first row used up draws, hence the new seed just before. Here the order is compared
    // unsorted, and the first row still stands beside the new one.
    EXPECT_EQ(Row(8).Drawn(), all.Drawn());
    Platform::Engine::Random::InitState(8);
    // Both rows hold the same eight numbers, so only their order can differ. This relies on seeds
    // 7 and 8 giving different orders.
    EXPECT_NE(Row(8).Drawn(), all.Drawn());
    Platform::Engine::Random::InitState(7);
    const std::vector<int> three = Row(3).Drawn();
    // The set drops duplicates: a draw such as 2, 5, 5 would leave a size of 2.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
}

TEST_F(VotingEntryTest, TheEntrysButtonOpensVotingWithATouchAndTheHomeButtonAsksForHome)
{
    const Template screen = Template::WithTransform<RectTransform>(
        "Column",
        [](GameObject& root)
        {
            VotingEntryTemplates::AddEntry(RectOf(root));
            // The home button sits on the root itself, so it is reached below with GetComponent on
            // the instance, while the entry's button has to be searched for by name.
            auto& home = root.AddComponent<Button>();
            root.AddComponent<DefaultHomeButton>();
            (void)home;
        });
    GameObject& made = Instantiator(container).InstantiateTemplate(screen, &Root());
    Frames(3);
    GameObject* open = nullptr;
    for (auto* transform : made.GetComponentsInChildren<Transform>())
        if (transform->GetGameObject().Name() == "OpenVotingButton")
            open = &transform->GetGameObject();
    ASSERT_NE(open, nullptr);
    open->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(vibration->touches, 1);
    // The whole call list is compared, so a second or a different route would fail too.
    EXPECT_EQ(router->calls.All(), (std::vector<std::string>{"OpenVotingScreen()"}));

    made.GetComponent<Button>()->OnClick().Invoke();
    // Also covers the earlier click: had the entry's button requested a state, the list would hold
    // more than this one.
    EXPECT_EQ(navigation->requested, (std::vector<Drapo::Api::Navigation::NavigationState>{
                                          Drapo::Api::Navigation::NavigationState::Home}));
}

} // namespace
} // namespace ViewTests
