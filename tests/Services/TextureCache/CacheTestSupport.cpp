/*
 * Sets up and tears down the surroundings of each cache test and gives the tests their waiting and
 * file helpers. The constructor clears the engine's static state, opens the stored settings over
 * the temporary folder, then makes the file store and the service built on it. Waits go through
 * Pump, which steps the engine's frames while real time passes.
 */
#include "TextureCache/CacheTestSupport.h"

#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Firebase/FirebaseServiceLocator.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Sdk/Firebase/Crashlytics.h"
#include "Support/GlobalResets.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace Support
{

namespace
{

const GlobalReset servicesReset{[]
                                {
                                    Drapo::ApplicationLayer::ImageLoader::ResetPool();
                                    Framework::Firebase::FirebaseServiceLocator::Reset();
                                    Platform::Sdk::Firebase::Crashlytics::Reset();
                                }};

} // namespace

// dataDir is built from folder.Path(), which works because the class declares folder first;
// members are constructed in declaration order, whatever order is written here.
CacheTest::CacheTest() : dataDir("DRAPO_DATA_DIR", folder.Path().string())
{
    Platform::Engine::Application::Reset();
    Platform::Sdk::Firebase::Crashlytics::Reset();
    Platform::Engine::PlayerPrefs::Open(folder.Path());
    store = MakeStore();
    service = std::make_shared<Drapo::ApplicationLayer::TextureCache::Api::TextureCacheService>(
        store, Platform::DefaultLoggerShared());
}

CacheTest::~CacheTest()
{
    // This body runs before the members are destroyed, so the pool is emptied and the settings are
    // closed while the service, the loop and the folder still exist.
    Drapo::ApplicationLayer::ImageLoader::ResetPool();
    Platform::Engine::PlayerPrefs::Close();
    Platform::Engine::Application::Reset();
}

std::shared_ptr<Drapo::ApplicationLayer::TextureCache::Mobile::ImageCacheLoader> CacheTest::MakeStore()
{
    // Each store gets its own locker, so two stores over one folder share the files but no lock
    // and no size counter.
    return std::make_shared<Drapo::ApplicationLayer::TextureCache::Mobile::ImageCacheLoader>(
        Platform::DefaultLoggerShared(), std::make_shared<FixedMemoryInfo>(),
        std::make_shared<Framework::Core::Async::SemaphoreSlimAsyncLocker>());
}

bool CacheTest::Pump(const std::function<bool()>& predicate, std::chrono::milliseconds realTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + realTimeout;
    while (!predicate())
    {
        // The predicate is tested before the deadline, so a condition that already holds returns
        // true without stepping a frame.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        loop.Step();
    }
    return true;
}

bool CacheTest::Logged(const std::string& text) const
{
    for (const auto& line : log.Lines())
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

std::filesystem::path CacheTest::ImagePath(const std::string& fileName) const
{
    return std::filesystem::path(store->ImageDirectoryPath()) / fileName;
}

std::filesystem::path CacheTest::MetaPath(const std::string& fileName) const
{
    return std::filesystem::path(store->MetaDirectoryPath()) / fileName;
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Truncating replaces the whole content, so a shorter text leaves no tail of the old one.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

std::vector<uint8_t> PngBytes(int width, int height)
{
    Platform::Engine::Texture2D texture(width, height);
    return texture.EncodeToPNG();
}

} // namespace Support
