#pragma once

#include "Api/Client/GooglePubSubSettings.h"
#include "Framework/Configs/BuildSettings.h"

namespace Framework::Analytics::GooglePubSub
{

// The publishing settings from the build settings' section "GooglePubSub": "Endpoint",
// "ProjectId", "TopicId", "CredentialsFile" (the path of the service account's JSON key file),
// and optionally "Scope" (the publishing-only scope unless set), "DefaultProjectId" and
// "DevelopmentTopicId". Writes no line: the sink says once whether it is off.
Drapo::Client::GooglePubSubSettings ReadGooglePubSubSettings(const Configs::BuildSettings& settings);

} // namespace Framework::Analytics::GooglePubSub
