/*
 * Restarts the game in place: clean-up steps run one after another, then the derived class boots a
 * new game. RebootAsync goes through the shared coordinator, so a second request gets the task
 * already running instead of a second clean-up. RunAsync drives PrepareAsync and the boot, and an
 * exception pointer in its frame collects the first clean-up failure. That failure is raised only
 * at the very end, after the boot was tried and the coordinator released.
 */
#include "Services/Boot/ApplicationReboot.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/WhenAll.h"

#include <functional>

namespace Drapo::ApplicationLayer::Boot
{
namespace
{

// Runs one clean-up step; its failure is logged and kept when it is the first.
void RunStep(Platform::ILogger* logger, std::exception_ptr* firstFailure, const char* name,
             const std::function<void()>& step)
{
    // Nothing thrown by the step leaves this function, so the caller goes on with its next step.
    // If popups and pools both fail, both are logged and the popups' exception is the one kept.
    try
    {
        step();
    }
    catch (...)
    {
        auto failure = std::current_exception();
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger, BaseApplicationReboot::LogTag, failure,
                                                                 std::string("Reboot step failed: ") + name);
        if (!*firstFailure)
            *firstFailure = failure;
    }
}

} // namespace

const std::vector<std::string>& BaseApplicationReboot::Scenes()
{
    static const std::vector<std::string> scenes = {
        ApplicationLayer::Scenes::TypedSceneName(ApplicationLayer::Scenes::TypedScene::Challenges),
        ApplicationLayer::Scenes::TypedSceneName(ApplicationLayer::Scenes::TypedScene::DressUp),
        ApplicationLayer::Scenes::TypedSceneName(ApplicationLayer::Scenes::TypedScene::Voting),
        ApplicationLayer::Scenes::TypedSceneName(ApplicationLayer::Scenes::TypedScene::Profile),
        ApplicationLayer::Scenes::TypedSceneName(ApplicationLayer::Scenes::TypedScene::StarPass),
        ApplicationLayer::Scenes::TypedSceneName(ApplicationLayer::Scenes::TypedScene::TutorialScene),
    };
    return scenes;
}

Platform::Task<> BaseApplicationReboot::RebootAsync()
{
    // The lambda passes self by value into RunAsync's frame, so this object lives until the reboot
    // ends even if its owner lets go of it during the clean-up.
    auto self = shared_from_this();
    return _services.coordinator->Join([self]() { return RunAsync(self); });
}

Platform::Task<> BaseApplicationReboot::RunAsync(std::shared_ptr<BaseApplicationReboot> self)
{
    std::exception_ptr firstFailure;
    co_await PrepareAsync(self, &firstFailure);

    std::exception_ptr bootFailure;
    try
    {
        co_await self->BootNewGame();
    }
    catch (...)
    {
        bootFailure = std::current_exception();
    }
    // Comes before the rethrows, which would skip it and leave the coordinator holding the ended
    // task. When both the clean-up and the boot failed, the caller gets the clean-up's exception.
    self->_services.coordinator->Finished();
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    if (bootFailure)
        std::rethrow_exception(bootFailure);
}

// `firstFailure` lives in RunAsync's frame, which awaits this task to its end.
Platform::Task<> BaseApplicationReboot::PrepareAsync(std::shared_ptr<BaseApplicationReboot> self,
                                                     std::exception_ptr* firstFailure)
{
    const Services& services = self->_services;
    Platform::ILogger* logger = services.logger.get();
    logger->Log(LogTag, "Reboot initiated");
    RunStep(logger, firstFailure, "analytics", [&] { services.events->TrackReload(); });
    RunStep(logger, firstFailure, "reboot listeners", [&] { services.observer->OnAppReboot(); });
    RunStep(logger, firstFailure, "router", [&] {
        if (auto disposable = std::dynamic_pointer_cast<Platform::IDisposable>(services.router))
            disposable->Dispose();
    });
    RunStep(logger, firstFailure, "account progress tutorial listener",
            [&] { services.accountProgressTutorialListener->Get()->Dispose(); });

    std::vector<Platform::Task<>> unloads;
    // Unloads are only started here, without waiting for one another, and awaited below, as
    // RunStep takes a plain function that cannot suspend. If starting one throws, those already in
    // the list are still awaited. Without an engine the list stays empty.
    RunStep(logger, firstFailure, "scenes", [&] {
        auto* engine = Platform::Engine::Engine::Current();
        if (!engine)
            return;
        for (const auto& name : Scenes())
            if (engine->Scenes().IsLoaded(name))
                unloads.push_back(engine->Scenes().UnloadSceneAsync(name));
    });
    std::exception_ptr unloadFailure;
    try
    {
        co_await Platform::WhenAll(std::move(unloads));
    }
    catch (...)
    {
        unloadFailure = std::current_exception();
    }
    // Throws the awaited failure again inside RunStep, so that it is logged and ranked like the
    // failure of any other step.
    if (unloadFailure)
        RunStep(logger, firstFailure, "scenes", [&] { std::rethrow_exception(unloadFailure); });

    RunStep(logger, firstFailure, "navigation",
            [&] { services.navigation->ConfirmChange(Api::Navigation::NavigationState::Home); });
    RunStep(logger, firstFailure, "popups", [&] { services.popups->Reset(); });
    RunStep(logger, firstFailure, "selected challenge", [&] { services.challenges->SetSelectedChallenge(nullptr); });
    RunStep(logger, firstFailure, "scene record", [&] { services.scenes->ClearAll(); });
    RunStep(logger, firstFailure, "dialogs", [&] { services.dialogs->ClearAll(); });
    RunStep(logger, firstFailure, "special offers", [&] { services.specialOffers->ResetOffers(); });
    // Runs after the scenes, popups and dialogs are torn down, so that assets only they used can
    // count as unused.
    RunStep(logger, firstFailure, "assets", [&] { services.assets->UnloadUnused(); });
    RunStep(logger, firstFailure, "tweens", [&] {
        // Completing comes before clearing; the other way round there would be nothing left to
        // complete.
        int completed = Platform::Engine::Tweens::CompleteAll();
        logger->Log(LogTag, "Completed tweens: " + std::to_string(completed));
        Platform::Engine::Tweens::Clear();
    });
    RunStep(logger, firstFailure, "pools", [&] { services.pools->ClearAll(); });
    logger->Log(LogTag, "Cleanup complete, ready to boot");
}

} // namespace Drapo::ApplicationLayer::Boot
