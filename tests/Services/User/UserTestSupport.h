#pragma once

// What the player-data tests share: a private data folder with the engine's stored settings open
// in it and the typed store over them, a crash-report sink that records the user ids it is given,
// and small builders of catalogue records.

#include "Framework/Logger/ICrashlyticsLogger.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Support
{

class RecordingCrashlyticsLogger final : public Framework::Logger::ICrashlyticsLogger
{
public:
    void SetUserId(const std::string& id) override { userIds.push_back(id); }
    bool Enable() override { return true; }

    std::vector<std::string> userIds;
};

class StoredSettingsTest : public testing::Test
{
protected:
    StoredSettingsTest();
    ~StoredSettingsTest() override;

    TempFolder folder;
    ScopedEnvironment dataDir;
    std::shared_ptr<Framework::Storage::PlayerPrefsStorage> storage;
};

// A record of the catalogue with its id (and the other members at their defaults).
template <typename T> std::shared_ptr<T> Record(int id)
{
    auto item = std::make_shared<T>();
    item->Id = id;
    return item;
}

} // namespace Support
