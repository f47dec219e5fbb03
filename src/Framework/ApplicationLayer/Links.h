#pragma once

#include <string>

namespace Drapo::ApplicationLayer
{

// The web addresses the settings and support screens open. They are the maker's pages, set per
// build; the values here are neutral placeholders.
class Links
{
public:
    static constexpr const char* PrivacyPolicyUrl = "https://www.example.com/privacy-policy";
    static constexpr const char* TermsUrl = "https://www.example.com/terms-of-service";
    static constexpr const char* Facebook = "https://www.example.com/social/facebook";
    static constexpr const char* Instagram = "https://www.example.com/social/instagram";
    static constexpr const char* SupportEMail = "support@example.com";
    static constexpr const char* StoreLinkGooglePlay = "market://details?id=com.example.game";
    static constexpr const char* Faq = "https://www.example.com/faq";
    static constexpr const char* AppLink = "https://play.google.com/store/apps/details?id=com.example.game";
};

} // namespace Drapo::ApplicationLayer
