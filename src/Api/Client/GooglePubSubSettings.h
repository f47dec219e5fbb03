#pragma once

#include "Platform/Net/HttpClient.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Drapo::Client
{

// Where the analytics events are published and with which service account, from the build
// settings file (section "GooglePubSub", read by the framework's analytics room). The
// service-account credential itself is never part of these settings: they only name its file,
// which lives outside the repository and is read when the publisher connects. Immutable once
// read.
struct GooglePubSubSettings
{
    // The publishing service's default address of the OAuth scope: publishing only, not the
    // whole cloud platform.
    static constexpr const char* DefaultScope = "https://www.googleapis.com/auth/pubsub";

    // host:port of the publishing service ("https://" + endpoint + "/v1/projects/...").
    std::string Endpoint;
    std::string ProjectId;
    // The topic the game's events go to.
    std::string TopicId;
    // What the shorter Connect forms fill in; none: those forms fail.
    std::optional<std::string> DefaultProjectId;
    std::optional<std::string> DevelopmentTopicId;
    // The OAuth scope asked for in the service-account token.
    std::string Scope = DefaultScope;
    // The service-account credential (its JSON key file); empty: publishing is off.
    std::filesystem::path CredentialsFile;
    // The publishers' HTTP client options (a test trusts its local server's certificate here).
    Platform::Net::HttpClientOptions Http;

    // Everything publishing needs is named.
    bool IsComplete() const
    {
        return !Endpoint.empty() && !ProjectId.empty() && !TopicId.empty() && !CredentialsFile.empty();
    }
};

} // namespace Drapo::Client
