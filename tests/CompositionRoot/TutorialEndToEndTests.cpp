// A new player's tutorial as the player plays it, in this process, against the local server as a
// process of its own, by taps found by name: the first boot shows the game's concept with the
// tutorial look and its rewards; its start leads to the tutorial challenge's card, whose tap goes
// through the card's description into the dress-up screen. There the overlays guide the player
// one control at a time: a tap outside an overlay's hole does not reach the control under it, a
// tap inside reaches the guided one. Dressed, the player submits through the submit dialog; the
// server keeps the look, gives its group's result at once and holds the submission's checkpoint;
// the tutorial scene shows the group's looks. The next start opens on those results: the tap on
// the info band under them opens the tutorial's gift dialog, whose Collect claims every reward once
// on the server (the clothes in the server's and the client's closets); the ranking follows, and
// its close leaves the home screen with the tutorial ended and its two checkpoints saved. The local
// server's remote settings switch on the concept and challenge panels (the packaged ones have them
// off). Neither run writes an error line.

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "DressUpScript.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "ServerDatabase.h"
#include "SubmitSteps.h"
#include "Support/ChildProgram.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Views/ChallengeResult/ChallengeResultDialog.h"
#include "Views/Gifts/Dialogs/CommonChallengeGiftDialog.h"
#include "Views/Tutorial/Microonboarding/Microonboarding.h"
#include "Views/Tutorial/TutorialPanels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::PresentationLayer::Views::ChallengeResult::ChallengeResultDialog;
using Drapo::PresentationLayer::Views::Gifts::Dialogs::TutorialChallengeGiftDialog;
using Drapo::PresentationLayer::Views::Tutorial::TutorialChallengePanel;
using Drapo::PresentationLayer::Views::Tutorial::TutorialGameConceptShowPanel;
using Drapo::PresentationLayer::Views::Tutorial::TutorialResultsPanel;
using Drapo::PresentationLayer::Views::Tutorial::Microonboarding::Microonboarding;
using Drapo::PresentationLayer::Views::Tutorial::Microonboarding::MicroonboardingState;
using Platform::DI::DiContainer;
using namespace Platform::Engine;
using Step = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;

constexpr int TutorialChallengeId = 1;
constexpr int Shoes = 7;

// What the player saw; outlives the player, which ends with the engine.
struct Seen
{
    int rewardCards = 0;
    bool conceptLookShown = false;
    // The overlays whose hole the player tapped, in order.
    std::vector<std::string> guided;
    // A tap outside the dress code's hole: the view stayed, the overlay took it.
    bool outsideTapHeld = false;
    bool insideTapReached = false;
    bool submitted = false;
    std::string picture;
    bool resultsShown = false;
    std::string checkpoints;
    // After the restart.
    bool restartOpenedOnResults = false;
    int groupLooks = 0;
    bool tutorialGiftDialogShown = false;
    bool rankingShown = false;
    bool home = false;
    std::string checkpointsAtHome;
    bool tutorialAvailableAtHome = true;
    // The tutorial's clothes rewards and whether the client owns each.
    std::vector<std::pair<int, bool>> rewardClothes;
    std::map<std::string, std::shared_ptr<Texture2D>> frames;
};

void Capture(Seen& seen, const std::string& name)
{
    if (auto* renderer = FrameRenderer::Current())
        seen.frames[name] = renderer->CaptureFrame();
}

template <typename T> T* Named(const char* name)
{
    auto* object = GameObject::Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

Vector2 Centre(const RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// A press and release at a point of the screen, as a finger would make them.
void TapAt(Vector2 at)
{
    auto& engine = Engine::Require();
    engine.QueuePlatformEvent(PlatformEvent::PointerDown(0, at));
    engine.QueuePlatformEvent(PlatformEvent::PointerUp(0, at));
}

bool TapAt(const Component* component)
{
    if (!Support::Shown(component))
        return false;
    const auto* rect = dynamic_cast<const RectTransform*>(&component->GetGameObject().GetTransform());
    if (rect == nullptr)
        return false;
    TapAt(Centre(*rect));
    return true;
}

// The first object named `name` under `root`, depth first.
GameObject* Child(Transform& root, std::string_view name)
{
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
    {
        GameObject& child = root.GetChild(i).GetGameObject();
        if (child.Name() == name)
            return &child;
        if (auto* found = Child(root.GetChild(i), name))
            return found;
    }
    return nullptr;
}

bool TapAt(const GameObject* object)
{
    return object != nullptr && TapAt(&object->GetTransform());
}

// The dress-up screen's overlay `name` while its body shows.
Microonboarding* ShownOverlay(const char* name)
{
    auto* overlay = Named<Microonboarding>(name);
    if (overlay == nullptr || !overlay->body || !overlay->body->ActiveInHierarchy() ||
        overlay->CurrentState() == MicroonboardingState::Deactivated)
        return nullptr;
    return overlay;
}

// The centre of an overlay's hole, once laid out.
bool HoleCentre(const Microonboarding& overlay, Vector2& centre)
{
    const RectTransform* hole = overlay.raycastCutout.Get();
    if (hole == nullptr)
        return false;
    const auto corners = hole->GetWorldCorners();
    if (corners[2].x - corners[0].x < 1.0f || corners[2].y - corners[0].y < 1.0f)
        return false;
    centre = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    return true;
}

ViewType View(DiContainer& container)
{
    return container.Resolve<Drapo::ApplicationLayer::UserServices::IDressUpViewService>()->GetViewType();
}

Drapo::ApplicationLayer::Tutorial::ITutorialService& Tutorial(DiContainer& container)
{
    return *container.Resolve<Drapo::ApplicationLayer::Tutorial::ITutorialService>();
}

class TutorialRun
{
public:
    TutorialRun() : _server({"--data-dir", ServerData().string(), "--remote-config", RemoteConfig().string()}) {}

    std::filesystem::path Database() const { return ServerData() / "devserver.sqlite"; }
    std::string Sql(const std::string& query) const { return Support::RunSql(Database(), query); }

    // From the first boot to the group's looks, then quits.
    Support::DressUpRun UpToTheResults(Seen& seen)
    {
        std::vector<Support::DressUpStep> atHome{
            {"SeeTheConcept",
             [&seen](DiContainer&)
             {
                 auto* panel = Named<TutorialGameConceptShowPanel>("ConceptPanel");
                 if (panel == nullptr || !panel->finishStepButton || !panel->finishStepButton->IsInteractable() ||
                     !panel->girlImage || !panel->girlImage->Sprite())
                     return false;
                 seen.conceptLookShown = true;
                 seen.rewardCards = 0;
                 if (auto* rewards = panel->rewardsContainer.Get())
                     for (const auto& card : rewards->rewardCards)
                         seen.rewardCards += Support::Shown(card.Get()) ? 1 : 0;
                 return true;
             },
             1.0},
            {"KeepTheConcept",
             [&seen](DiContainer&)
             {
                 Capture(seen, "concept-panel");
                 return true;
             },
             0.0},
            {"TapStart",
             [](DiContainer&)
             {
                 auto* panel = Named<TutorialGameConceptShowPanel>("ConceptPanel");
                 return panel != nullptr && TapAt(panel->finishStepButton.Get());
             },
             1.0},
        };
        std::vector<Support::DressUpStep> script{
            {"SeeTheDressCodeHint",
             [](DiContainer& container)
             {
                 auto* overlay = ShownOverlay("DressCodeOverlay");
                 Vector2 hole;
                 return View(container) == ViewType::DressCode && overlay != nullptr &&
                        overlay->CurrentState() == MicroonboardingState::Hint && HoleCentre(*overlay, hole);
             },
             1.0},
            // The dress code's total, which leads to the categories, lies under the overlay's shade.
            {"TapOutsideTheHole", [](DiContainer&) { return TapAt(GameObject::Find("DressCodeTotal")); }, 0.5},
            {"SeeTheTapHeld",
             [&seen](DiContainer& container)
             {
                 auto* overlay = ShownOverlay("DressCodeOverlay");
                 seen.outsideTapHeld = View(container) == ViewType::DressCode && overlay != nullptr &&
                                       overlay->CurrentState() == MicroonboardingState::Activated;
                 return true;
             },
             0.0},
            Guided(seen, "DressCodeOverlay"),
            {"SeeTheDressCodesClothes",
             [&seen](DiContainer& container)
             {
                 seen.insideTapReached =
                     View(container) == ViewType::DressUp &&
                     container.Resolve<Drapo::ApplicationLayer::UserServices::IDressUpViewService>()->CategoryType() == -1;
                 return true;
             },
             0.0},
            Guided(seen, "ItemOverlay"),
            Guided(seen, "BackOverlay"),
            // (Kept here rather than at the dress code, whose line pulses under its frame.)
            {"SeeTheHairHint",
             [](DiContainer&)
             {
                 auto* overlay = ShownOverlay("HairOverlay");
                 Vector2 hole;
                 return overlay != nullptr && overlay->CurrentState() == MicroonboardingState::Hint &&
                        HoleCentre(*overlay, hole);
             },
             1.0},
            {"KeepTheHint",
             [&seen](DiContainer&)
             {
                 Capture(seen, "hair-hint");
                 return true;
             },
             0.0},
            Guided(seen, "HairOverlay"),
            {"LeaveTheHair",
             [](DiContainer& container)
             {
                 auto* hair = GameObject::Find("HairGroups");
                 if (View(container) != ViewType::HairGroup || hair == nullptr)
                     return false;
                 auto* back = hair->GetComponentInChildren<Button>();
                 return Support::Tap(back);
             },
             1.0},
            Guided(seen, "ShoesOverlay"),
            // The tutorial's challenge is free: any pair will do.
            {"WearShoes", [](DiContainer& container) { return Support::WearFrom(container, Shoes) != nullptr; }, 1.5},
            {"TapTheChecker", [](DiContainer&) { return Support::SubmitSteps::TapTheChecker(); }, 1.5},
            {"SendFromTheDialog", [](DiContainer&) { return Support::SubmitSteps::SendFromTheDialog(); }, 0.0},
            {"SeeTheLookOnTheServer",
             [this, &seen](DiContainer&)
             {
                 seen.picture = Sql("SELECT picture FROM submitted_looks WHERE challenge = " +
                                    std::to_string(TutorialChallengeId));
                 return !seen.picture.empty();
             },
             0.0},
            {"ContinueInTheDialog", [](DiContainer&) { return Support::SubmitSteps::ContinueInTheDialog(); }},
            {"SeeTheResults",
             [this, &seen](DiContainer& container)
             {
                 auto* results = Named<TutorialResultsPanel>("ResultsPanel");
                 if (!Support::SubmitSteps::DialogGone() || results == nullptr ||
                     !Tutorial(container).IsStepCompleted(Step::TutorialSubmitLook))
                     return false;
                 seen.resultsShown = true;
                 seen.submitted = true;
                 seen.checkpoints = Sql("SELECT onboarding FROM accounts");
                 return true;
             },
             1.0},
        };
        return Run(4000,
                   [&](Support::DressUpScriptPlayer& player)
                   {
                       player.atHome = std::move(atHome);
                       player.open.findCard = []() -> Drapo::Challenges::Cards::CardChallengeView*
                       {
                           auto* panel = Named<TutorialChallengePanel>("ChallengePanel");
                           return panel != nullptr ? panel->cardChallengeView.Get() : nullptr;
                       };
                       player.script = std::move(script);
                   });
    }

    // The next start: the group's looks, their band's tap, the gift dialog's Collect, the
    // ranking's close, the home screen; then quits.
    Support::DressUpRun FromTheResultsHome(Seen& seen)
    {
        std::vector<Support::DressUpStep> atHome{
            {"SeeTheResultsAtStart",
             [&seen](DiContainer&)
             {
                 auto* results = Named<TutorialResultsPanel>("ResultsPanel");
                 if (results == nullptr || !results->tutorialLooksLoader)
                     return false;
                 int pictures = 0;
                 for (const auto& look : results->tutorialLooksLoader->imageLoadComponents)
                     pictures += look && look->image && look->image->Sprite() ? 1 : 0;
                 if (pictures < static_cast<int>(results->tutorialLooksLoader->imageLoadComponents.size()))
                     return false;
                 seen.restartOpenedOnResults = GameObject::Find("ConceptPanel") == nullptr &&
                                               GameObject::Find("ChallengePanel") == nullptr;
                 seen.groupLooks = pictures;
                 return true;
             },
             1.0},
            {"TapTheInfoBand",
             [](DiContainer&)
             {
                 auto* results = Named<TutorialResultsPanel>("ResultsPanel");
                 auto* menu = results != nullptr ? results->tutorialBottomMenu.Get() : nullptr;
                 auto* band = menu != nullptr ? Child(menu->GetTransform(), "InfoPanel") : nullptr;
                 return band != nullptr && TapAt(band);
             },
             0.5},
            {"CollectInTheGiftDialog",
             [&seen](DiContainer& container)
             {
                 auto* dialog = container.Resolve<Framework::Dialogs::DialoguesSystem>()->Loaded<TutorialChallengeGiftDialog>();
                 if (dialog == nullptr || !dialog->IsShowing() || !Support::Tap(dialog->collectButton.Get()))
                     return false;
                 seen.tutorialGiftDialogShown = true;
                 return true;
             },
             0.5},
            {"CloseTheRanking",
             [&seen](DiContainer& container)
             {
                 auto* ranking = container.Resolve<Framework::Dialogs::DialoguesSystem>()->Loaded<ChallengeResultDialog>();
                 if (ranking == nullptr || !ranking->IsShowing() || !Support::Tap(ranking->okButton.Get()))
                     return false;
                 seen.rankingShown = true;
                 return true;
             },
             0.5},
            {"SeeTheHome",
             [this, &seen](DiContainer& container)
             {
                 auto* list = Support::OpenChallengeSteps::FindList();
                 auto* ranking = container.Resolve<Framework::Dialogs::DialoguesSystem>()->Loaded<ChallengeResultDialog>();
                 if (list == nullptr || !Support::Shown(list) || Engine::Require().Scenes().IsLoaded("TutorialScene") ||
                     (ranking != nullptr && ranking->GetGameObject().ActiveSelf()))
                     return false;
                 seen.home = true;
                 seen.checkpointsAtHome = Sql("SELECT onboarding FROM accounts");
                 seen.tutorialAvailableAtHome = Tutorial(container).Available();
                 // The tutorial's clothes rewards in the client's closet.
                 const auto& data = Tutorial(container).GetTutorialData();
                 const auto& owned = container.Resolve<Drapo::DressUpServices::IUserClothesService>()->Owned();
                 if (data && !data->TutorialChallenge.IsNull() && data->TutorialChallenge->Rewards)
                     for (const auto& reward : *data->TutorialChallenge->Rewards)
                         if (!reward.Reward.IsNull() && reward.Reward->ClothesId)
                             seen.rewardClothes.emplace_back(*reward.Reward->ClothesId,
                                                             owned.contains(*reward.Reward->ClothesId));
                 return true;
             },
             1.0},
        };
        return Run(3000,
                   [&](Support::DressUpScriptPlayer& player)
                   {
                       player.atHome = std::move(atHome);
                       player.openChallenge = false;
                   });
    }

private:
    // A tap in the middle of the hole of the overlay `name` once it shows.
    static Support::DressUpStep Guided(Seen& seen, const char* name)
    {
        return {std::string("Guided") + name,
                [&seen, name](DiContainer&)
                {
                    auto* overlay = ShownOverlay(name);
                    Vector2 hole;
                    if (overlay == nullptr || !HoleCentre(*overlay, hole))
                        return false;
                    TapAt(hole);
                    seen.guided.push_back(name);
                    return true;
                },
                1.0};
    }

    Support::DressUpRun Run(int frames, const std::function<void(Support::DressUpScriptPlayer&)>& setUp)
    {
        Support::DressUpRun result;
        result.run = Support::RunWholeGameAt("http://127.0.0.1:" + std::to_string(_server.Port()), frames,
                                             _folder.Path() / "client", {},
                                             [&](Engine&, const std::filesystem::path&)
                                             {
                                                 auto& object = GameObject::Create("TutorialPlayer");
                                                 Object::DontDestroyOnLoad(object);
                                                 auto& player = object.AddComponent<Support::DressUpScriptPlayer>();
                                                 setUp(player);
                                                 result.progress = player.progress;
                                             });
        return result;
    }

    // The packaged remote settings with the tutorial's concept and challenge panels switched on.
    std::filesystem::path RemoteConfig() const
    {
        std::string text = Support::ReadText(Application::StreamingAssetsPath() + "/Configs/Android.FallbackConfig.json");
        for (const std::string name : {"\"IsConceptShowPanelEnabled\"", "\"IsTutorialChallengePanelEnabled\""})
        {
            const auto at = text.find(name + ": false");
            if (at != std::string::npos)
                text.replace(at, name.size() + 7, name + ": true");
        }
        const auto file = _folder.Path() / "remote-config.json";
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path ServerData() const
    {
        const auto folder = _folder.Path() / "devserver";
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        return folder;
    }

    Support::TempFolder _folder;
    Support::DevServerProcess _server;
};

TEST(TutorialEndToEndTest, ANewPlayerIsGuidedFromTheConceptToTheSubmissionAndTheNextStartFromItsResultsHome)
{
    TutorialRun tutorial;
    Seen seen;
    const auto first = tutorial.UpToTheResults(seen);
    const std::string& log = first.run.log;
    EXPECT_EQ(first.run.exitCode, 0);
    ASSERT_TRUE(first.progress);
    ASSERT_TRUE(first.progress->done) << "stopped at " << first.progress->stage << ": " << log;

    // The concept: the tutorial look and its clothes rewards.
    EXPECT_TRUE(seen.conceptLookShown);
    EXPECT_EQ(seen.rewardCards, 4);
    EXPECT_EQ(first.progress->challengeId, TutorialChallengeId);

    // The guided dress-up: held outside the hole, let through inside it, every overlay in turn.
    EXPECT_TRUE(seen.outsideTapHeld);
    EXPECT_TRUE(seen.insideTapReached);
    EXPECT_EQ(seen.guided, (std::vector<std::string>{"DressCodeOverlay", "ItemOverlay", "BackOverlay", "HairOverlay",
                                                      "ShoesOverlay"}));

    // The submission: the look and its picture on the server, the checkpoint saved, the group's
    // result given at once; the tutorial scene shows the results.
    const auto picture = Platform::Crypto::Base64Decode(seen.picture);
    ASSERT_GE(picture.size(), 8u);
    EXPECT_EQ(std::string(picture.begin(), picture.begin() + 4), "\x89PNG");
    EXPECT_TRUE(seen.resultsShown);
    EXPECT_EQ(seen.checkpoints, "[9]");
    EXPECT_EQ(tutorial.Sql("SELECT COUNT(*) FROM challenge_entries WHERE challenge = 1 AND result IS NOT NULL "
                           "AND claimed = 0"),
              "1");

    // (The group's looks are not compared: the server gives the rivals' looks new identifiers,
    // and so other pictures, in every run.)
    for (const char* name : {"concept-panel", "hair-hint"})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(seen.frames.contains(name) && seen.frames.at(name));
        EXPECT_TRUE(Support::MatchesGolden(*seen.frames.at(name), name,
                                           {.maxChannelDifference = 24, .maxDifferingPixels = 3000}));
    }
    EXPECT_TRUE(Support::LinesWith(log, " ERROR ").empty()) << log;

    // The next start opens on the group's looks; the band's tap opens the tutorial's gift dialog,
    // whose Collect claims the result once on both sides, and the home screen follows.
    const auto second = tutorial.FromTheResultsHome(seen);
    const std::string& secondLog = second.run.log.substr(log.size());
    EXPECT_EQ(second.run.exitCode, 0);
    ASSERT_TRUE(second.progress);
    ASSERT_TRUE(second.progress->done) << "stopped at " << second.progress->stage << ": " << secondLog;
    EXPECT_TRUE(seen.restartOpenedOnResults);
    EXPECT_EQ(seen.groupLooks, 9);
    EXPECT_TRUE(seen.tutorialGiftDialogShown);
    EXPECT_TRUE(seen.rankingShown);
    EXPECT_TRUE(seen.home);
    EXPECT_FALSE(seen.tutorialAvailableAtHome);
    EXPECT_EQ(seen.checkpointsAtHome, "[9,12]");
    // Every reward claimed once on the server; the clothes in both closets.
    EXPECT_EQ(tutorial.Sql("SELECT COUNT(*) FROM challenge_rewards WHERE challenge = 1 AND claimed = 1"), "4");
    EXPECT_EQ(tutorial.Sql("SELECT COUNT(*) FROM challenge_rewards WHERE challenge = 1 AND claimed = 0"), "0");
    EXPECT_EQ(tutorial.Sql("SELECT claimed || ',' || viewed FROM challenge_entries WHERE challenge = 1"), "1,1");
    ASSERT_EQ(seen.rewardClothes.size(), 4u);
    for (const auto& [clothes, owned] : seen.rewardClothes)
    {
        SCOPED_TRACE(clothes);
        EXPECT_TRUE(owned);
        EXPECT_EQ(tutorial.Sql("SELECT COUNT(*) FROM ledger_clothes WHERE clothes = " + std::to_string(clothes)), "1");
    }
    EXPECT_TRUE(Support::LinesWith(secondLog, " ERROR ").empty()) << secondLog;
}

} // namespace
