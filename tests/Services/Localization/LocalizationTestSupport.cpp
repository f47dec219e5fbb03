/*
 * Builds and tears down the process-wide state under each localization test: environment
 * variables, the localization manager, the stored settings and a new service. The folders and the
 * sheet must be in place before the manager is reset and the service initialized, since loading
 * reads them.
 */
#include "LocalizationTestSupport.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Support/GlobalResets.h"

#include <fstream>
#include <thread>

namespace Support
{

namespace
{

const GlobalReset localizationReset{[] { Platform::Sdk::Localization::LocalizationManager::Reset(); }};

} // namespace

// Empty cells pad each row to nine languages: "Looks" has three texts and six empty cells, "Named"
// two and seven.
const char* const LocalizationTestSheet =
    "Key,English,French,Russian,Ukrainian,Spanish,Portuguese,German,Italian,Japanese\n"
    "Greeting,Hello,Bonjour,Привет,Привіт,Hola,Olá,Hallo,Ciao,こんにちは\n"
    "Farewell,Goodbye,Au revoir,Пока,Бувай,Adiós,Tchau,Tschüss,Ciao ciao,さようなら\n"
    "Looks,\"[plural_One]{0} has {1} look[plural_Plural]{0} has {1} looks\","
    "\"[plural_One]{0} a {1} tenue[plural_Plural]{0} a {1} tenues\","
    "\"[plural_One]У {0} {1} образ[plural_Few]У {0} {1} образа[plural_Many]У {0} {1} образов\",,,,,,\n"
    "Named,{who} says {what},{who} dit {what},,,,,,,\n"
    "Format,Ends in {0},Se termine dans {0},,,,,,,\n";

// The header declares the two folders before the environment members, so their paths exist when
// these initializers use them.
LocalizationTest::LocalizationTest(const char* builtInSheet)
    : assetsDir("DRAPO_ASSETS_DIR", assets.Path().string()), dataDir("DRAPO_DATA_DIR", data.Path().string()),
      lcAll("LC_ALL", std::nullopt), lcMessages("LC_MESSAGES", std::nullopt), lang("LANG", std::nullopt)
{
    // An ofstream does not create folders, and a failed open here would go unnoticed.
    std::filesystem::create_directories(assets.Path() / "Localization");
    std::ofstream(assets.Path() / Platform::Sdk::Localization::LocalizationManager::BuiltInSheetPath) << builtInSheet;
    Platform::Engine::Application::Reset();
    Platform::Sdk::Localization::LocalizationManager::Reset();
    Platform::Engine::PlayerPrefs::Open(data.Path());
    service = std::make_shared<Framework::Localization::GlossoLocalizationService>();
    service->Initialize();
}

LocalizationTest::~LocalizationTest()
{
    // Runs before the members are destroyed, so the settings close while their folder still
    // exists.
    Platform::Sdk::Localization::LocalizationManager::Reset();
    Platform::Engine::PlayerPrefs::Close();
    Platform::Engine::Application::Reset();
}

// The old service object is replaced, so anything built over it must be built again after a
// restart.
void LocalizationTest::Restart()
{
    Platform::Sdk::Localization::LocalizationManager::Reset();
    Platform::Engine::PlayerPrefs::Close();
    Platform::Engine::PlayerPrefs::Open(data.Path());
    service = std::make_shared<Framework::Localization::GlossoLocalizationService>();
    service->Initialize();
}

std::filesystem::path LocalizationTest::CacheFile() const
{
    return data.Path() / Platform::Sdk::Localization::LocalizationManager::CacheFileName;
}

bool LocalizationTest::Pump(const std::function<bool()>& predicate, std::chrono::milliseconds realTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + realTimeout;
    while (!predicate())
    {
        // Measured on the real clock, because the loop's own time is virtual. The predicate is
        // tested once more after the last step before giving up.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        loop.Step();
    }
    return true;
}

int LocalizationTest::CountErrors(const std::string& fragment) const
{
    int count = 0;
    // Counts over the whole test, so callers compare with an earlier count or a running total.
    for (const auto& line : log.Lines())
        if (line.type == Platform::LogType::Error && line.text.find(fragment) != std::string::npos)
            ++count;
    return count;
}

} // namespace Support
