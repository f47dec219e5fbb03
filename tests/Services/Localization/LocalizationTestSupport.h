#pragma once

// What the localization tests share: the localization package over a small built-in sheet of the
// test's own streaming assets (with a ninth language the game does not have), a private data
// folder with the engine's stored settings, a running engine on the virtual clock, and the
// service over the package, started as the container starts it. The locale variables are cleared,
// so a first start is English.

#include "Services/Localization/GlossoLocalizationService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Support
{

// Columns: English, French, Russian, Ukrainian, Spanish, Portuguese, German, Italian, Japanese.
extern const char* const LocalizationTestSheet;

class LocalizationTest : public testing::Test
{
protected:
    explicit LocalizationTest(const char* builtInSheet = LocalizationTestSheet);
    ~LocalizationTest() override;

    // A new run over the same folders: the package starts again and a new service is made and
    // initialized.
    void Restart();
    std::filesystem::path CacheFile() const;
    // Lines logged at error level (not the exceptions logged with them) that contain `fragment`.
    int CountErrors(const std::string& fragment) const;

    // Steps frames (pausing a little real time for the network) until `predicate` holds; false
    // after `realTimeout`.
    bool Pump(const std::function<bool()>& predicate,
              std::chrono::milliseconds realTimeout = std::chrono::seconds(15));
    // The finished task's value (rethrows its failure); fails the test when it does not end.
    template <typename T> T Await(const Platform::Task<T>& task)
    {
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); })) << "the task did not end";
        if constexpr (std::is_void_v<T>)
            task.Result();
        else
            return task.Result();
    }

    TempFolder assets;
    TempFolder data;
    ScopedEnvironment assetsDir;
    ScopedEnvironment dataDir;
    ScopedEnvironment lcAll;
    ScopedEnvironment lcMessages;
    ScopedEnvironment lang;
    LogCapture log;
    EngineLoop loop;
    std::shared_ptr<Framework::Localization::GlossoLocalizationService> service;
};

} // namespace Support
