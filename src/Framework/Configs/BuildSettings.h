#pragma once

// The build settings: what a phone build would carry inside the application (partner keys, cloud
// credentials, signing secrets) and this repository never holds. They are read from one JSON file
// outside the repository, found in this order:
//   1. the path given on the command line (`drapo --settings PATH`);
//   2. the environment variable DRAPO_SETTINGS_FILE;
//   3. $XDG_CONFIG_HOME/drapo/settings.json;
//   4. ~/.config/drapo/settings.json.
//
// The file is one JSON object with a section (an object) per service, each with its own keys:
//
//   {
//     "<section>": { "<key>": "<text>", ... },
//     ...
//   }
//
// Sections read so far (a feature that needs settings adds its section here, with its keys):
//   "Firebase"         the outside services' stand-ins (Framework/Firebase/FirebaseSettings.h):
//                      "RemoteConfigUrl" (the remote configuration document) and
//                      "AuthenticationUrl" (the sign-in exchange's base address); each defaults
//                      to the game server the client was started with.
//   "SignInWithApple"  token revocation at sign-out: "RevokeTokenHost" (host[:port] of the
//                      secure revocation address), "ClientId", "ClientSecret"; without all three
//                      the revocation is skipped.
//   "AppsFlyer"        the attribution service's keys (Framework/Analytics/AppsFlyerAnalytics/
//                      AppsFlyerSettings.h): "DevKey" and "AppID"; without both the attribution
//                      sink is off.
//   "GooglePubSub"     the analytics events' topic (Framework/Analytics/GooglePubSub/
//                      GooglePubSubSettingsReader.h): "Endpoint" (host:port), "ProjectId",
//                      "TopicId", "CredentialsFile" (the path of the service account's JSON key
//                      file, itself outside the repository and readable by its owner only),
//                      "Scope" (the publishing-only scope unless set), "DefaultProjectId",
//                      "DevelopmentTopicId"; without the first four the sink is off.
//   "Store"            the application's store page, opened by the update notices
//                      (Services/Loading/Maintenance.h): "PageUrl" (an https address); without
//                      it the notices' button only logs.
//   "Tapjoy"           the offer network (Framework/Provider/Tapjoy/TapjoySettings.h):
//                      "AndroidAppKey", "PlacementName" (the offer wall's placement) and
//                      "IosAppKey" (kept, never read); without the first two the offer wall is
//                      off.
//   "TapResearch"      the survey network (Framework/Provider/TapResearch/TapResearchSettings.h):
//                      "AndroidAppKey", "BankPlacementIdAndroid" (the survey placement's tag),
//                      "IosAppKey" and "BankPlacementIdIos" (kept, never read); without the first
//                      two the survey wall is off.
//   "Marketplace"      the web offer marketplace's link credential (Services/ZUDAMarketplace/
//                      ZUDAMarketplaceCredential.h): "PlacementId", "Secret" (the signing secret)
//                      and "SiteLink" (the site's https address, ending with '?'); without all
//                      three the marketplace is off.
//
// Failures never stop the client: the feature that needs a missing value is off.
//   - A missing file, section or key: the feature that asks for it is off, and one line says
//     which feature and why.
//   - A file that cannot be read, or that is not a JSON object of sections: one error line that
//     names the file only (never any of its content); every feature that needs it is off.
//   - A file that other users can read: a warning line (it holds secrets; keep it 0600). It is
//     still read.
// No value is ever written to a log line, an error text or an exception.
//
// Read once at start by the composition root (LaunchOptions); immutable afterwards, so any thread
// may read it.

#include "Platform/Core/Logger.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Configs
{

class BuildSettings
{
public:
    static constexpr const char* LogTag = "BuildSettings";
    static constexpr const char* EnvironmentVariable = "DRAPO_SETTINGS_FILE";

    // No file: every feature that asks is off.
    BuildSettings() = default;

    // Where the file is, by the order above; `commandLinePath` empty when none was given. Empty
    // when no place can be named (no variable and no home folder).
    static std::filesystem::path Locate(const std::string& commandLinePath);
    // Reads the file at `path` by the rules above, writing its lines to `logger` (the default
    // logger when null). Never throws for the file's own faults.
    static BuildSettings Load(const std::filesystem::path& path, std::shared_ptr<Platform::ILogger> logger = nullptr);

    // The text of `key` in `section`, asked for `feature` ("Analytics upload"); none when the file,
    // the section or the key is missing or the value is not a text, with one line saying that
    // `feature` is off and why.
    std::optional<std::string> GetString(std::string_view section, std::string_view key,
                                         std::string_view feature) const;

    // The same without any line: for a value that has a default, or whose absence its feature
    // reports itself when it needs the value.
    std::optional<std::string> FindString(std::string_view section, std::string_view key) const;

    // The file that was read (or looked for).
    const std::filesystem::path& Path() const { return _path; }
    // A file was found and read as a JSON object of sections.
    bool IsLoaded() const { return _loaded; }

private:
    void LogOff(std::string_view feature, const std::string& why) const;

    std::filesystem::path _path;
    bool _loaded = false;
    bool _unreadable = false;
    // Section, then key, then text; a member that is not an object or not a text is kept as
    // absent, with its kind noted, so that asking for it says why.
    std::map<std::string, std::map<std::string, std::optional<std::string>, std::less<>>, std::less<>> _sections;
    std::map<std::string, bool, std::less<>> _notSections;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Framework::Configs
