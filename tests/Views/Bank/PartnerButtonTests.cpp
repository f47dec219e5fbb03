// The free-gems menu's partner buttons made from their templates in a host, over the real
// services on fake providers: each shows only while its wall can open and a tap opens it.

#include "Services/TapResearch/TapResearchService.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Bank/FakeTapResearchProvider.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/Bank/PartnerButtonTemplates.h"

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Bank;
using Drapo::ApplicationCore::Service::TapResearch::TapResearchModel;
using Drapo::ApplicationCore::Service::TapResearch::TapResearchService;
using SurveyStatus = Support::Fakes::FakeTapResearchProvider::Status;

constexpr const char* SurveyTag = "0123456789abcdef0123456789abcdef";

class PartnerButtonTest : public RewardViewTest
{
protected:
    PartnerButtonTest()
    {
        rewards.localization->sheet["En"][PartnerButtonTemplates::SurveyKey] = "Answer surveys";
        Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse details(42, false);
        details.Level = 3;
        user->profile = std::make_shared<decltype(details)>(details);
        surveyModel->UpdateModel({true, 3});
        surveySettings->androidAppKey = "5f0c1e2d";
        surveySettings->bankPlacementIdAndroid = SurveyTag;
        container.Bind<TapResearchService>().FromInstance(surveys);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
    }

    std::shared_ptr<Support::Fakes::FakeUserData> user = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<Support::Fakes::FakeTapResearchProvider> surveyProvider =
        std::make_shared<Support::Fakes::FakeTapResearchProvider>();
    std::shared_ptr<TapResearchModel> surveyModel = std::make_shared<TapResearchModel>();
    std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings> surveySettings =
        std::make_shared<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings>();
    std::shared_ptr<TapResearchService> surveys =
        std::make_shared<TapResearchService>(surveyProvider, user, profile, surveyModel, surveySettings, nullptr);
};

TEST_F(PartnerButtonTest, TheSurveyButtonShowsWhileASurveyIsReadyAndATapOpensTheWall)
{
    TapResearchButtonView& view = Make(PartnerButtonTemplates::TapResearchButton());
    view.GetGameObject().SetActive(true);
    Step();
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "no survey is ready yet";
    surveyProvider->Raise(SurveyStatus::PlacementOnContentReady);
    ASSERT_TRUE(view.GetGameObject().ActiveSelf());
    Step();
    Tap(RectOf(view.GetGameObject()));
    EXPECT_EQ(surveyProvider->calls.Of("ShowContent"), std::vector<std::string>{std::string("ShowContent(") + SurveyTag + ")"});
    EXPECT_EQ(events->calls.Of("TrackTapResearchClick"), std::vector<std::string>{"TrackTapResearchClick(FreeGems)"});
    surveyProvider->Raise(SurveyStatus::PlacementContentUnavailable);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace ViewTests
