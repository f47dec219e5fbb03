/*
 * Feeds JSON to the feature flag service through the remote configuration's parse table and
 * compares all its answers at once. The cases run in order on one service, so each also shows what
 * is left of the one before.
 */
#include <gtest/gtest.h>

#include "Services/FeatureFlag/FeatureFlagService.h"
#include "Services/RemoteConfig/RemoteConfigParseTable.h"

#include <algorithm>

namespace
{

using Drapo::ApplicationLayer::FeatureFlag::FeatureFlagService;
using Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable;

// Every question, in slot order.
std::vector<bool> Answers(const FeatureFlagService& flags)
{
    // The expected lists match these slots by position, so a new question belongs at the end and
    // each list must grow with it.
    return {flags.IsEnabledStepStatusEventLogin(),  flags.IsEnabledStreakRepair(),
            flags.IsEnabledTrackingLoadingSteps(),  flags.IsEnableGooglePubSubEvents(),
            flags.IsEnabledIncentivizedAdsButton(), flags.IsEnabledUploadLookImage(),
            flags.IsEnabledFlashSale(),             flags.IsZendeskEnabled(),
            flags.IsFirstTutorialAnimationEnabled()};
}

TEST(FeatureFlagService, TheFeaturedKeysValueReplacesTheWholeModelWithDefaultsForWhatItOmits)
{
    auto flags = std::make_shared<FeatureFlagService>();
    const std::vector<bool> defaults{false, false, false, true, false, false, false, false, false};
    EXPECT_EQ(Answers(*flags), defaults) << "only Pub/Sub is on before the configuration arrives";

    RemoteConfigParseTable table;
    table.Attach<Drapo::Api::FeatureFlag::FeaturesFlagsModel>(flags);
    // Looked up by key, so the test does not depend on where the table puts the row.
    const auto row = std::find_if(table.Rows().begin(), table.Rows().end(),
                                  [](const auto& r) { return r.Key == "featureFlags"; });
    ASSERT_NE(row, table.Rows().end());

    struct Case
    {
        const char* name;
        const char* json;
        std::vector<bool> answers;
    };
    // Flash sale is slot 7. It is true after the first case and false after the second, which does
    // not name it, while Pub/Sub stays true there because that is its default.
    const Case cases[] = {
        {"flash sale on", R"({"EnableFlashSale": true})",
         {false, false, false, true, false, false, true, false, false}},
        {"another letter case, unknown members ignored", R"({"enablezendesk": true, "ENABLEREPAIR": true, "Other": 1})",
         {false, true, false, true, false, false, false, true, false}},
        {"Pub/Sub off, the earlier switches back at their defaults", R"({"EnableGooglePubSubEvents": false})",
         {false, false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RemoteConfigParseTable::Run(*row, c.json);
        EXPECT_EQ(Answers(*flags), c.answers);
    }

    // A value that does not parse leaves the model.
    EXPECT_ANY_THROW(RemoteConfigParseTable::Run(*row, R"({"EnableFlashSale": "yes"})"));
    // Valid JSON, but no model: it is refused like a wrong type.
    EXPECT_ANY_THROW(RemoteConfigParseTable::Run(*row, "null"));
    // All answers are off at this point, while the defaults have Pub/Sub on, so a failed parse
    // that reset the model would show.
    EXPECT_EQ(Answers(*flags), cases[2].answers);
}

} // namespace
