#include "Framework/Analytics/GooglePubSub/GooglePubSubSettingsReader.h"

namespace Framework::Analytics::GooglePubSub
{

Drapo::Client::GooglePubSubSettings ReadGooglePubSubSettings(const Configs::BuildSettings& settings)
{
    constexpr const char* Section = "GooglePubSub";
    Drapo::Client::GooglePubSubSettings result;
    result.Endpoint = settings.FindString(Section, "Endpoint").value_or("");
    result.ProjectId = settings.FindString(Section, "ProjectId").value_or("");
    result.TopicId = settings.FindString(Section, "TopicId").value_or("");
    result.CredentialsFile = settings.FindString(Section, "CredentialsFile").value_or("");
    if (auto scope = settings.FindString(Section, "Scope"); scope && !scope->empty())
        result.Scope = *scope;
    result.DefaultProjectId = settings.FindString(Section, "DefaultProjectId");
    result.DevelopmentTopicId = settings.FindString(Section, "DevelopmentTopicId");
    return result;
}

} // namespace Framework::Analytics::GooglePubSub
