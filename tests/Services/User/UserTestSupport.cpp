/*
 * Gives each test its own settings folder, opening the global engine state on construction and
 * closing it on destruction, so stored values do not pass between tests.
 */
#include "User/UserTestSupport.h"

#include "Platform/Core/Logger.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"

namespace Support
{

// Reads the folder's path, so folder must stay declared before dataDir.
StoredSettingsTest::StoredSettingsTest() : dataDir("DRAPO_DATA_DIR", folder.Path().string())
{
    Platform::Engine::Application::Reset();
    Platform::Engine::PlayerPrefs::Open(folder.Path());
    storage = std::make_shared<Framework::Storage::PlayerPrefsStorage>(Platform::DefaultLoggerShared());
}

StoredSettingsTest::~StoredSettingsTest()
{
    // Runs before the members are destroyed, so the settings are closed while their folder object
    // still exists.
    Platform::Engine::PlayerPrefs::Close();
    Platform::Engine::Application::Reset();
}

} // namespace Support
