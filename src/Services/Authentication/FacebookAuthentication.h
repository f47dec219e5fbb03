#pragma once

#include "Api/Authentication/IFacebookAuthentication.h"

namespace Drapo::ApplicationLayer::Authentication
{

// Facebook login over the SDK, which holds the logged-in state.
class FacebookAuthentication final : public Api::Authentication::IFacebookAuthentication
{
public:
    static constexpr const char* PublicProfile = "public_profile";
    static constexpr const char* Email = "email";

    Platform::Task<bool> SignIn() override;
    void SignOut() override;
    // Fails with InvalidOperationException when nobody is logged in.
    std::string AccessToken() override;
};

} // namespace Drapo::ApplicationLayer::Authentication
