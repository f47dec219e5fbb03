// An opened challenge in the whole game, in this process, against the local server for a player
// whose tutorial is done: a tap on an open card slides in its full description; a tap on the
// description sends it away into the dress-up screen's category selection; with the server's
// clock moved to a second before the challenge's voting date (and the game back from a pause),
// the challenge-over popup shows, the game leaves for the home screen and the challenge's card is
// gone from the open cards once the lists are fetched again.

#include "Api/DressUp/IDressUpViewService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "ServerClock.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "OpenChallengeSteps.h"
#include "WholeGameRun.h"
#include "Views/ChallengeScreen/Cards/CardChallengeListView.h"
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"
#include "Views/ChallengeScreen/Cards/ChallengeFullDescriptionCardView.h"
#include "Views/Popup/BlockerPopup.h"
#include "Views/Popup/PopupDialog.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::Challenges::Cards::CardChallengeListView;
using Drapo::Challenges::Cards::ChallengeFullDescriptionCardView;
using namespace Platform::Engine;

// What the watcher saw; outlives the component, which ends with the engine.
struct Seen
{
    // Zero means that no card has been tapped yet; the test takes it as the sign that no open card
    // was found.
    int challengeId = 0;
    bool cardShown = false;
    bool sentAway = false;
    // Empty until the description has been sent away, so a run that never got there can't be
    // mistaken for one that saw some view.
    std::optional<ViewType> viewTypeWhenDressing;
    std::string popupText;
    // Set in the same stage as the flag below but before it, so a run that stalls shows whether
    // the way home or the refreshed list was missing.
    bool leftForHome = false;
    bool cardGoneFromTheList = false;
};

// A stage machine polled from Update: a stage whose condition does not hold yet returns and is
// tried again at the next update, and the stages only move forward. Quit is called at the end of
// the last stage alone, with what was seen left in the shared record for the test to check.
class DeadlineWatcher final : public Behaviour
{
public:
    // Borrowed from the test's server, which has to outlive the run; it must be set before the
    // first stage ends, where it is dereferenced.
    DevServer::ServerClock* serverClock = nullptr;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        switch (_stage)
        {
        case Stage::OpenTheChallenge: {
            const bool sentAway = _open.Step(*container);
            // Recorded on each pass, before the early return, so a run stuck in this stage still
            // reports how far it came.
            if (_open.TappedChallenge())
                seen->challengeId = _open.TappedChallenge()->Id;
            seen->cardShown = _open.CardShown();
            if (!sentAway)
                return;
            _challenge = _open.TappedChallenge();
            seen->sentAway = true;
            seen->viewTypeWhenDressing =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IDressUpViewService>()->GetViewType();
            // With the server at 12:00:00 and a voting date of 12:10:00 this moves the clock on by
            // 9 min 59 s. The last second runs out by itself, so the challenge ends while the
            // player is dressing.
            serverClock->FastForward(_challenge->VotingDate - serverClock->UtcNow() - Platform::TimeSpan::FromSeconds(1));
            // Started after the clock's move, since a validation begun earlier could finish with
            // the old time. The task is kept and polled by the next stage.
            _validating.emplace(
                container->Resolve<Framework::Core::TimeSynchronizer::ITimeSync>()->ValidateAndSetTime());
            _stage = Stage::PauseAndResume;
            return;
        }
        case Stage::PauseAndResume:
            if (!_validating->IsCompleted())
                return;
            // The order matters: the resume has to come last, or the game would be left paused.
            engine.QueuePlatformEvent(PlatformEvent::Pause(true));
            engine.QueuePlatformEvent(PlatformEvent::Pause(false));
            _stage = Stage::WaitForThePopup;
            return;
        case Stage::WaitForThePopup: {
            auto* layer = GameObject::Find("PopupCanvas");
            auto* popups = layer != nullptr ? layer->GetComponent<Drapo::PresentationLayer::Views::Popup::PopupDialog>() : nullptr;
            auto* blocker = popups != nullptr ? popups->ShownBlocker() : nullptr;
            // Each link of this chain may still be null while the popup is on its way, and the
            // text can be read only once the blocker has its model.
            if (blocker == nullptr || !blocker->BlockerModel())
                return;
            seen->popupText = blocker->BlockerModel()->Description();
            _stage = Stage::WaitForHome;
            return;
        }
        case Stage::WaitForHome: {
            auto selected = container->Resolve<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>()
                                ->SelectedChallenge();
            auto* card = Card(*container);
            // Home counts as reached when no challenge is selected, the dress-up scene is unloaded
            // and the description card exists but is switched off. A card not found means not yet,
            // not gone.
            if (selected || engine.Scenes().IsLoaded("DressUp") || card == nullptr || card->GetGameObject().ActiveSelf())
                return;
            seen->leftForHome = true;
            auto* list = FindList();
            // An empty list is waited out: it holds no card for the challenge either, and would
            // pass for the card's removal before the lists had arrived.
            if (list == nullptr || list->Cards().empty() || list->ActiveCard(seen->challengeId) != nullptr)
                return;
            seen->cardGoneFromTheList = true;
            Application::Quit();
            return;
        }
        }
    }

private:
    enum class Stage
    {
        OpenTheChallenge,
        PauseAndResume,
        WaitForThePopup,
        WaitForHome,
    };

    static CardChallengeListView* FindList() { return Support::OpenChallengeSteps::FindList(); }
    static ChallengeFullDescriptionCardView* Card(Platform::DI::DiContainer& container)
    {
        return Support::OpenChallengeSteps::Description(container);
    }

    Stage _stage = Stage::OpenTheChallenge;
    Support::OpenChallengeSteps _open;
    std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel> _challenge;
    // Empty until the first stage fills it; the pause stage dereferences it unchecked, so it must
    // be set before the stage changes.
    std::optional<Platform::Task<>> _validating;
};

TEST(ChallengeDeadlineFlowTest, AnOpenedChallengeEndsWhileDressingWithThePopupAndTheWayHome)
{
    DevServer::ServerOptions options;
    options.TutorialDone = true;
    // Declared before the run so that the clock the watcher points to lives until the engine has
    // ended.
    Support::InProcessDevServer server(options);
    std::shared_ptr<Seen> seen;
    const auto run = Support::RunWholeGame(server, 6000,
                                           [&](Engine&, const std::filesystem::path&)
                                           {
                                               auto& object = GameObject::Create("DeadlineWatcher");
                                               // The watcher has to survive the scene changes into
                                               // the dress-up screen and back, or its stages would
                                               // stop halfway.
                                               Object::DontDestroyOnLoad(object);
                                               auto& watcher = object.AddComponent<DeadlineWatcher>();
                                               watcher.serverClock = &server.Server().Clock();
                                               // Shares ownership of the record, which stays
                                               // readable here after the component is destroyed.
                                               seen = watcher.seen;
                                           });
    EXPECT_EQ(run.exitCode, 0);
    const std::string& log = run.log;
    // Null when the set-up callback never ran; the checks below dereference it.
    ASSERT_TRUE(seen);
    ASSERT_NE(seen->challengeId, 0) << "no open card: " << log;
    EXPECT_TRUE(seen->cardShown) << log;
    ASSERT_TRUE(seen->sentAway) << "the tap did not send the card away: " << log;
    ASSERT_TRUE(seen->viewTypeWhenDressing.has_value());
    // Either view is accepted; on a failure the view's number is printed.
    EXPECT_TRUE(*seen->viewTypeWhenDressing == ViewType::CategorySelect || *seen->viewTypeWhenDressing == ViewType::DressCode)
        << static_cast<int>(*seen->viewTypeWhenDressing);
    // The text stays empty when no popup came, so this also fails for a missing popup.
    EXPECT_EQ(seen->popupText, "This challenge is over") << log;
    EXPECT_TRUE(seen->leftForHome) << log;
    EXPECT_TRUE(seen->cardGoneFromTheList) << log;
    // The prepared look (the player's default make-up, hair and skin tone) is drawn without an error.
    EXPECT_TRUE(Support::LinesWith(log, " ERROR ").empty()) << log;
}

} // namespace
