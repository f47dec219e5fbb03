#pragma once

#include "Platform/Engine/SceneManager.h"
#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::ApplicationLayer::Scenes
{

// Loads an engine scene by name; the task ends when the scene is loaded, and fails with the
// engine's error (a name the build lacks, a scene loaded already). Main thread only.
class ISceneLoader
{
public:
    virtual ~ISceneLoader() = default;

    virtual Platform::Task<> LoadSceneAsync(std::string sceneName, Platform::Engine::LoadSceneMode loadMode) = 0;
};

} // namespace Drapo::ApplicationLayer::Scenes
