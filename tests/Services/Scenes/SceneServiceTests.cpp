// The record of loaded scenes and the two commands that load and unload a scene, against the
// engine's scenes on the stepped loop.

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Scenes/LoadSceneAdditiveCommand.h"
#include "Services/Scenes/SceneLoader.h"
#include "Services/Scenes/SceneService.h"
#include "Services/Scenes/UnloadSceneCommand.h"
#include "Support/Engine/EngineLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Drapo::ApplicationLayer::Scenes;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Pairs the record of scenes with the engine's own, so tests can compare the two. Focus changes
// are collected in order, which lets them check both what was raised and what was not.
class SceneServiceTest : public Support::EngineLoopTest
{
protected:
    SceneServiceTest()
    {
        subscription = scenes->OnSceneFocusChange().Subscribe([this](const TypedScene& scene) { raised.push_back(scene); });
        // Profile and StarPass are left unregistered; the failure test needs StarPass to have no
        // setup.
        for (const char* name : {"DressUp", "Voting"})
            loop.Scenes().RegisterScene(name, {});
    }

    // Follows a command's stream: `ended` once it completes or fails, `ok` when it completed.
    static void Follow(Platform::Rx::Observable<Platform::Unit> stream, bool& ended, bool& ok)
    {
        // A failure sets `ended` but not `ok`, so a wait on `ended` stops either way and `ok`
        // tells the outcomes apart. Both flags are captured by reference and must outlive the
        // stream.
        stream
            .Subscribe([](Platform::Unit) {}, [&ended](std::exception_ptr) { ended = true; },
                       [&ended, &ok]
                       {
                           ended = true;
                           ok = true;
                       })
            .LivesAsLongAsItsSource();
    }

    std::shared_ptr<SceneService> scenes = std::make_shared<SceneService>();
    std::shared_ptr<SceneLoader> loader = std::make_shared<SceneLoader>();
    std::vector<TypedScene> raised;
    Platform::Rx::Disposable subscription;
};

TEST_F(SceneServiceTest, TheLastRecordedSceneIsCurrentAndOnlyChangesRaise)
{
    EXPECT_EQ(scenes->CurrentScene(), TypedScene::Root) << "an empty record reports the root scene";

    scenes->Load(TypedScene::DressUp);
    scenes->Load(TypedScene::Voting);
    // A scene already recorded is not moved to the end, so Voting stays current and nothing is
    // raised.
    scenes->Load(TypedScene::DressUp); // recorded already
    EXPECT_EQ(scenes->CurrentScene(), TypedScene::Voting);
    scenes->Unload(TypedScene::Profile); // never recorded
    scenes->Unload(TypedScene::Voting);
    EXPECT_EQ(scenes->CurrentScene(), TypedScene::DressUp);
    scenes->Unload(TypedScene::DressUp);
    EXPECT_EQ(scenes->CurrentScene(), TypedScene::Root);
    // The repeated load of DressUp and the unload of the unrecorded Profile leave no entry. The
    // third value comes from unloading Voting, which uncovers DressUp, and the last from emptying
    // the record.
    EXPECT_THAT(raised, ElementsAre(TypedScene::DressUp, TypedScene::Voting, TypedScene::DressUp, TypedScene::Root));

    raised.clear();
    scenes->Load(TypedScene::StarPass);
    scenes->Load(TypedScene::Profile);
    // Drops the two changes raised by the loads, so whatever is left below could come from
    // ClearAll alone.
    raised.clear();
    scenes->ClearAll();
    EXPECT_THAT(raised, IsEmpty()) << "clearing raises nothing";
    EXPECT_EQ(scenes->CurrentScene(), TypedScene::Root);
}

TEST_F(SceneServiceTest, CommandsRecordOnlyWhatTheEngineLoadedAndUnloaded)
{
    auto load = std::make_shared<LoadSceneAdditiveCommand>(TypedScene::DressUp, loader, scenes);
    bool ended = false;
    bool ok = false;
    Follow(load->Execute(Platform::Unit{}), ended, ok);
    // Execute has started the load but the loop has not been stepped yet, so the record must still
    // be empty.
    EXPECT_EQ(scenes->CurrentScene(), TypedScene::Root) << "recorded once the engine has loaded it";
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    EXPECT_TRUE(loop.Scenes().IsLoaded("DressUp"));
    EXPECT_EQ(scenes->CurrentScene(), TypedScene::DressUp);

    // The static form returns a task instead of a stream and takes the record before the loader,
    // the reverse of the constructor's order.
    auto voting = LoadSceneAdditiveCommand::Run(TypedScene::Voting, scenes, loader);
    ASSERT_TRUE(RunUntil([&] { return voting.IsCompleted(); }));
    EXPECT_EQ(scenes->CurrentScene(), TypedScene::Voting);

    auto unload = std::make_shared<UnloadSceneCommand>(scenes);
    // Both flags are reused, so they must be reset or the wait below would end at once on the
    // load's result.
    ended = ok = false;
    Follow(unload->Execute(TypedScene::Voting), ended, ok);
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(loop.Scenes().IsLoaded("Voting"));
    // One entry per finished command: two loads, then the unload of Voting, which brings DressUp
    // back into focus.
    EXPECT_THAT(raised, ElementsAre(TypedScene::DressUp, TypedScene::Voting, TypedScene::DressUp));
}

TEST_F(SceneServiceTest, AFailedLoadOrUnloadFailsTheCommandAndLeavesTheRecord)
{
    // Gives the record something to lose: if a failing command touched it, the current scene would
    // no longer be Profile.
    scenes->Load(TypedScene::Profile); // recorded, but not loaded in the engine
    raised.clear();
    struct Case
    {
        const char* what;
        std::function<Platform::Rx::Observable<Platform::Unit>()> run;
    };
    // The lambdas drop their command as soon as Execute returns, so the stream has to reach its
    // end without the caller holding on to the command.
    const std::vector<Case> cases{
        {"a scene the build lacks",
         [&] { return std::make_shared<LoadSceneAdditiveCommand>(static_cast<TypedScene>(9), loader, scenes)->Execute(Platform::Unit{}); }},
        {"a scene without a setup",
         [&] { return std::make_shared<LoadSceneAdditiveCommand>(TypedScene::StarPass, loader, scenes)->Execute(Platform::Unit{}); }},
        {"unloading a scene that is not loaded",
         [&] { return std::make_shared<UnloadSceneCommand>(scenes)->Execute(TypedScene::Profile); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        bool failed = false;
        // The failure is expected through the stream's error callback, not as an exception thrown
        // by Execute.
        c.run()
            .Subscribe([](Platform::Unit) {}, [&](std::exception_ptr) { failed = true; })
            .LivesAsLongAsItsSource();
        EXPECT_TRUE(RunUntil([&] { return failed; }, 5));
        EXPECT_EQ(scenes->CurrentScene(), TypedScene::Profile);
        EXPECT_THAT(raised, IsEmpty());
    }

    // DressUp is registered and loads in the test above, so it is the Single mode that is refused
    // here. The task is faulted on return, with no step of the loop.
    auto single = loader->LoadSceneAsync("DressUp", Platform::Engine::LoadSceneMode::Single);
    EXPECT_TRUE(single.IsFaulted());
}

} // namespace
