// The profile id handed to the attribution service.
#include "Platform/DI/DiContainer.h"
#include "Services/User/UserProfile.h"
#include "Services/UserServices/AppsFlyerAnalyticBridge.h"
#include "Services/UserServices/UserServicesInstallerExtensions.h"
#include "User/UserTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace
{

using Drapo::ApplicationLayer::UserServices::AppsFlyerAnalyticBridge;
using Drapo::ApplicationLayer::UserServices::UserProfile;
using testing::ElementsAre;

// The bridge reads the same profile object that the tests update, so a later UpdateInfo is visible
// to it without rebuilding. The profile gets its storage and logger through Construct in the
// constructor body, and it holds no user details until a test supplies them.
class AppsFlyerAnalyticBridgeTest : public Support::StoredSettingsTest
{
protected:
    AppsFlyerAnalyticBridgeTest()
    {
        profile->Construct(storage, std::make_shared<Support::RecordingCrashlyticsLogger>());
    }

    std::shared_ptr<UserProfile> profile = std::make_shared<UserProfile>();
    AppsFlyerAnalyticBridge bridge{profile};
};

TEST_F(AppsFlyerAnalyticBridgeTest, RaisesTheLoadedProfilesIdAsDecimalTextAndNothingWithoutAProfile)
{
    std::vector<std::string> heard;
    auto subscription = bridge.ProfileIdReceived([&heard](const std::string& id) { heard.push_back(id); });

    bridge.SetAppsFlyerCustomerUserId();
    EXPECT_TRUE(heard.empty()) << "no profile yet: no id, and no failure";
    EXPECT_FALSE(bridge.ProfileId());

    // The id is one above the smallest 32-bit int, so the sign and ten digits have to survive the
    // conversion to text. The list below has exactly one entry, so the update and the call
    // together raise the id once.
    profile->UpdateInfo(Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse(-2147483647, false));
    bridge.SetAppsFlyerCustomerUserId();
    EXPECT_THAT(heard, ElementsAre("-2147483647"));
    EXPECT_EQ(bridge.ProfileId(), "-2147483647");

    subscription.Dispose();
    // With the handler disposed, the second id changes what ProfileId returns, from "-2147483647"
    // to "42", while the list of heard ids stays at one.
    profile->UpdateInfo(Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse(42, false));
    bridge.SetAppsFlyerCustomerUserId();
    EXPECT_EQ(heard.size(), 1u) << "without handlers the id is only kept";
    EXPECT_EQ(bridge.ProfileId(), "42");
}

TEST_F(AppsFlyerAnalyticBridgeTest, TheExtensionBindsOneBridgeForTheRun)
{
    Platform::DI::DiContainer container;
    // The profile is bound under its interface before the bridge is resolved, because the
    // container has to supply it when it builds the bridge.
    container.Bind<Drapo::ApplicationLayer::UserServices::IUserData>().FromInstance(profile);
    Drapo::ApplicationLayer::UserServices::UserServicesInstallerExtensions::BindAppsFlyerAnalyticBridge(
        container);
    auto first = container.Resolve<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, container.Resolve<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge>());
}

} // namespace
