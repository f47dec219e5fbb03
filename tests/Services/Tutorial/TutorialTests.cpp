// The onboarding state: availability, the reload from the server, the cumulative checkpoint
// saves (a failed one sent again with the next), the two commands, the remote switches and
// where their defaults live.

#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Api/Server/IServerUsers.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Json.h"
#include "Services/Tutorial/OnTutorialRewardCommand.h"
#include "Services/Tutorial/SubmitTutorialCommand.h"
#include "Services/Tutorial/TutorialInstaller.h"
#include "Services/Tutorial/TutorialService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/CurrencyView/FakeCurrencyViewService.h"
#include "Support/Tasks/FrameLoop.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Drapo::ApplicationLayer::Tutorial;
using Drapo::ApplicationLayer::CurrencyView::CurrencyViewState;
using Drapo::ApplicationLayer::CurrencyView::ICurrencyViewService;
using Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Support
{

namespace Requests = Drapo::Shared::Models::Users::Requests;
namespace Responses = Drapo::Shared::Models::Users::Responses;

// The server's user operations; only the onboarding save is used here. Each save is recorded
// with its steps and answered by the test through its completion source.
class FakeServerUsers final : public Drapo::Shared::IServerUsers
{
public:
    Platform::Task<Responses::FirebaseLinkResponse>
    LinkFirebaseCredentials(std::optional<Requests::FirebaseLinkRequest>) override
    {
        return Unused<Responses::FirebaseLinkResponse>();
    }
    Platform::Task<> VerifyFirebaseProvider() override { return Unused<void>(); }
    Platform::Task<> UpdatePushToken(std::optional<Requests::UpdatePushTokenRequest>) override
    {
        return Unused<void>();
    }
    Platform::Task<Drapo::Shared::Models::Events::UserNameUpdateEvent>
    UpdateUserName(std::optional<Requests::UpdateUserNameRequest>) override
    {
        return Unused<Drapo::Shared::Models::Events::UserNameUpdateEvent>();
    }
    Platform::Task<Drapo::Shared::Models::Looks::UserLookResponse>
    UpdateUserLook(std::optional<Requests::UpdateUserLookRequest>) override
    {
        return Unused<Drapo::Shared::Models::Looks::UserLookResponse>();
    }
    Platform::Task<Responses::FullUserDetailsResponse>
    GetFullUserDetails(std::optional<Requests::FullUserDetailsRequest>) override
    {
        return Unused<Responses::FullUserDetailsResponse>();
    }
    Platform::Task<> SaveOnboardingSteps(std::optional<Requests::SaveOnboardingRequest> request) override
    {
        // Steps are kept as numbers so the expected lists stay short: 9 is the submitted look, 11
        // the rewards step, 12 the completed tutorial and 13 the dress code reminder. The request
        // must be present, because value() throws on an empty one.
        std::vector<int> steps;
        for (OnboardingSteps step : request.value().OnboardingSteps.Get())
            steps.push_back(static_cast<int>(step));
        saves.push_back(steps);
        // The returned task stays pending until the test settles this source, which lets a test
        // look at the state while a save is under way.
        answers.push_back(std::make_shared<Platform::TaskCompletionSource<void>>());
        return answers.back()->Task();
    }
    Platform::Task<Responses::OnboardingStatusResponse> GetOnboardingStatus() override
    {
        return Unused<Responses::OnboardingStatusResponse>();
    }
    Platform::Task<Responses::ShortUserLooksResponse>
    GetUserLooks(std::optional<Requests::ShortUserLooksRequest>) override
    {
        return Unused<Responses::ShortUserLooksResponse>();
    }
    Platform::Task<> DeleteAccount() override { return Unused<void>(); }

    // Grows in step with the answers: the save at an index is settled through the answer at the
    // same index.
    std::vector<std::vector<int>> saves;
    std::vector<std::shared_ptr<Platform::TaskCompletionSource<void>>> answers;

private:
    // Hands back a failed task instead of throwing, so an unexpected call shows up where its
    // result is read. The template also covers operations without a result, through void.
    template <typename T> static Platform::Task<T> Unused()
    {
        return Platform::Task<T>::FromException(std::make_exception_ptr(std::logic_error("not used here")));
    }
};

} // namespace Support

namespace
{

class TutorialTest : public Support::FrameLoopTest
{
protected:
    std::shared_ptr<Support::FakeServerUsers> server = std::make_shared<Support::FakeServerUsers>();
    std::shared_ptr<TutorialModel> model = std::make_shared<TutorialModel>();
    // Shares the server and the model with the test, which can therefore settle saves and push
    // remote settings after the service has been built. Both have to be declared above it.
    std::shared_ptr<TutorialService> tutorial = std::make_shared<TutorialService>(server, model);
};

TEST_F(TutorialTest, AFreshPlayerStartsAtTheConceptAndTheReloadDecides)
{
    EXPECT_TRUE(tutorial->Available());
    EXPECT_EQ(tutorial->OnboardingStep(), OnboardingSteps::GameConceptShow);
    // Completing a step on the device moves the current step at once, without any reply from the
    // server.
    tutorial->CompleteStep(OnboardingSteps::TutorialCardSelect);
    EXPECT_EQ(tutorial->OnboardingStep(), OnboardingSteps::TutorialCardSelect);

    // The list holds the completed tutorial, which is what ends availability, and it lacks the
    // card step completed above.
    tutorial->ReloadTutorialService({OnboardingSteps::GameConceptShow, OnboardingSteps::TutorialSubmitLook,
                                     OnboardingSteps::TutorialComplete});
    EXPECT_FALSE(tutorial->Available());
    EXPECT_EQ(tutorial->OnboardingStep(), OnboardingSteps::TutorialComplete);
    EXPECT_TRUE(tutorial->IsStepCompleted(OnboardingSteps::TutorialSubmitLook));
    EXPECT_FALSE(tutorial->IsStepCompleted(OnboardingSteps::TutorialCardSelect)); // replaced, not added to
    EXPECT_THAT(server->saves, IsEmpty());                                        // nothing is sent

    // The reloaded steps are the server's record too: the next save carries them.
    tutorial->SendCompleteStepToServer(OnboardingSteps::DressCodeReminder).Forget();
    // The concept step was in the reloaded list but is missing from the save, so only checkpoints
    // are sent: 9 and 12 from the reload, then the new 13.
    EXPECT_THAT(server->saves, ElementsAre(ElementsAre(9, 12, 13)));
}

TEST_F(TutorialTest, SavesCarryEveryCheckpointSoFarAndAFailedOneIsSentAgain)
{
    // Choosing a hair item is not a checkpoint: the task is finished at once, nothing is sent, and
    // the step does not turn up in the later saves either.
    Platform::Task<> hair = tutorial->SendCompleteStepToServer(OnboardingSteps::TutorialHairItemSelect);
    EXPECT_TRUE(hair.IsCompleted());
    EXPECT_THAT(server->saves, IsEmpty());

    Platform::Task<> submit = tutorial->SendCompleteStepToServer(OnboardingSteps::TutorialSubmitLook);
    // Fails the first save after it was sent. The caller sees the error, and step 9 must still be
    // remembered for the next save.
    server->answers[0]->TrySetException(std::make_exception_ptr(std::runtime_error("server unreachable")));
    EXPECT_THROW(submit.Result(), std::runtime_error);

    // Carries 9 again along with 12, so the server can catch up without a separate retry. The task
    // finishes when the server answers, not when the request goes out.
    Platform::Task<> complete = tutorial->SendCompleteStepToServer(OnboardingSteps::TutorialComplete);
    EXPECT_FALSE(complete.IsCompleted());
    server->answers[1]->TrySetResult();
    EXPECT_TRUE(complete.IsCompleted());
    EXPECT_THAT(server->saves, ElementsAre(ElementsAre(9), ElementsAre(9, 12)));
    EXPECT_FALSE(
        tutorial->IsStepCompleted(OnboardingSteps::TutorialComplete)); // the device's record is apart
}

TEST_F(TutorialTest, CompleteStepRaisesAndStartsTheAsynchronousHandlersWithoutWaiting)
{
    std::vector<int> heard;
    auto subscription = tutorial->OnStepComplete().Subscribe([&](const OnboardingSteps& step)
                                                             { heard.push_back(static_cast<int>(step)); });
    // Keeps the first handler's task open for as long as the test needs it.
    Platform::TaskCompletionSource<void> gate;
    std::vector<std::string> started;
    auto first = tutorial->OnStepCompleteAsync().Subscribe(
        [&](OnboardingSteps step) -> Platform::Task<>
        {
            started.push_back("first " + std::to_string(static_cast<int>(step)));
            return gate.Task();
        });
    auto second = tutorial->OnStepCompleteAsync().Subscribe(
        [&](OnboardingSteps step) -> Platform::Task<>
        {
            started.push_back("second " + std::to_string(static_cast<int>(step)));
            return Platform::Task<>::CompletedTask();
        });

    // Had the service awaited each handler in turn, the second could not have started while the
    // first was still held at the gate.
    tutorial->CompleteStep(OnboardingSteps::TutorialComplete);
    EXPECT_THAT(heard, ElementsAre(12));
    EXPECT_THAT(started, ElementsAre("first 12", "second 12")); // both started, the first still waits
    EXPECT_FALSE(tutorial->Available());
    // Lets the first handler finish before the subscriptions and the captured locals go away.
    gate.TrySetResult();
    first.Dispose();
    second.Dispose();
    subscription.Dispose();
}

TEST_F(TutorialTest, TheCommandsCompleteTheirStepsOnce)
{
    // Has to exist before the failing save further down, or the line that reports it would not be
    // captured.
    Support::LogCapture log;
    auto currencyView = std::make_shared<Support::Fakes::FakeCurrencyViewService>();
    std::vector<int> heard;
    auto subscription = tutorial->OnStepComplete().Subscribe([&](const OnboardingSteps& step)
                                                             { heard.push_back(static_cast<int>(step)); });

    SubmitTutorialCommand submit(tutorial, currencyView);
    submit.Execute(Platform::Unit{});
    // The second run finds step 9 already completed and does nothing: one save, one event and one
    // change of the currency view in total.
    submit.Execute(Platform::Unit{});
    EXPECT_THAT(server->saves, ElementsAre(ElementsAre(9)));
    EXPECT_THAT(heard, ElementsAre(9));
    EXPECT_THAT(currencyView->states, ElementsAre(CurrencyViewState::Full));
    // The save is not awaited: its failure goes to the unobserved-failure handler, which logs it.
    server->answers[0]->TrySetException(std::make_exception_ptr(std::runtime_error("server unreachable")));
    // Looks for the message inside any captured line, so other log output and text around the
    // message do not matter.
    const auto lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const Support::LoggedLine& line)
                            { return line.text.find("server unreachable") != std::string::npos; }));

    // The rewards step follows the same once-only rule but stays on the device, which is why the
    // save count remains at the one made by the submit command.
    OnTutorialRewardCommand reward(tutorial);
    reward.Execute(Platform::Unit{});
    reward.Execute(Platform::Unit{});
    EXPECT_THAT(heard, ElementsAre(9, 11));
    EXPECT_EQ(server->saves.size(), 1u); // nothing sent for the rewards step
    subscription.Dispose();
}

TEST_F(TutorialTest, PanelSwitchesAreOffUntilTheSettingArrives)
{
    // Nothing has reached the model yet, so these are its initial values.
    EXPECT_FALSE(tutorial->IsShowConceptPanelEnabled());
    EXPECT_FALSE(tutorial->IsTutorialChallengePanelEnabled());
    // The text names one switch only; the concept switch is absent from it and has to stay off.
    // The service reads the shared model on each question, so the change shows without a reload.
    model->UpdateModel(
        Platform::Text::Json::Deserialize<TutorialConfig>(R"({"IsTutorialChallengePanelEnabled":true})"));
    EXPECT_FALSE(tutorial->IsShowConceptPanelEnabled());
    EXPECT_TRUE(tutorial->IsTutorialChallengePanelEnabled());
    EXPECT_EQ(model->RemoteConfigKey(), "tutorial");
}

TEST_F(TutorialTest, TheFallbackConfigurationHoldsTheTutorialSwitchesOff)
{
    struct Fallback
    {
        // Both start on, the opposite of what is expected below, so the test cannot pass on
        // initial values alone.
        TutorialConfig tutorial{true, true};
        // Maps the one section this test needs, under the same name as the model's remote key.
        static constexpr auto JsonMembers()
        {
            using namespace Platform::Text::Json;
            return Members{Field("tutorial", &Fallback::tutorial)};
        }
    };
    std::ifstream file(Platform::Engine::Application::StreamingAssetsPath() +
                       "/Configs/Android.FallbackConfig.json");
    // Stops here if the asset cannot be opened, because parsing empty text afterwards would hide
    // the real cause.
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    const auto fallback = Platform::Text::Json::Deserialize<Fallback>(text.str());
    EXPECT_FALSE(fallback.tutorial.IsConceptShowPanelEnabled);
    EXPECT_FALSE(fallback.tutorial.IsTutorialChallengePanelEnabled);
}

TEST_F(TutorialTest, InstallerBindsTheModelAndTheService)
{
    Platform::DI::DiContainer container;
    // The service needs the server's user operations, and this test supplies them itself before
    // running the installer.
    container.Bind<Drapo::Shared::IServerUsers>().FromInstance(server);
    container.Install<TutorialInstaller>();
    auto byContract = container.Resolve<Drapo::Api::RemoteConfig::IRemoteConfig<TutorialConfig>>();
    // Written through the remote-config contract and read back through the service, so the value
    // arrives only if both were given the same model. The first flag is the concept panel's.
    byContract->UpdateModel(TutorialConfig{true, false});
    EXPECT_TRUE(container.Resolve<ITutorialService>()->IsShowConceptPanelEnabled());
    // Two requests must return one object, since completed steps are kept in the service and a
    // second instance would not know them.
    EXPECT_EQ(container.Resolve<ITutorialService>(), container.Resolve<ITutorialService>());
}

} // namespace
