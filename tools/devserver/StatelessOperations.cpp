#include "StatelessOperations.h"

#include "OperationTable.h"
#include "Operations.h"
#include "ServerClock.h"

namespace DevServer
{

Drapo::Shared::Models::Looks::LooksMetadata LooksMetadataOf(const std::string& serverBaseUrl)
{
    Drapo::Shared::Models::Looks::LooksMetadata metadata;
    const std::string base = serverBaseUrl + "content/";
    metadata.BaseUrl = base;
    metadata.LookIconImageFormat = base + "looks/{0}.png";
    metadata.LookSmallIconImageFormat = base + "looks/{0}_small.png";
    metadata.UserLookIconImageFormat = base + "users/{0}.png";
    metadata.UserLookSmallIconImageFormat = base + "users/{0}_small.png";
    return metadata;
}

void ServeStatelessOperations(OperationTable& operations, const ServerClock& clock)
{
    using namespace Drapo::Shared::Models;

    operations.Serve(Operations::IServerTime::GetUtcTime,
                     [&clock](OperationCall&, const std::optional<NoRecord>&)
                     {
                         // NOTE: the clock lives in the server's context, as the table does.
                         Users::Responses::UtcTimeResponse response;
                         response.UtcTime = clock.UtcNow();
                         return response;
                     });

    operations.Serve(Operations::INetwork::GetNetworkInformation,
                     [](OperationCall&, const std::optional<NoRecord>&)
                     {
                         Users::Responses::NetworkInformationModel response;
                         response.IpAddress = "127.0.0.1";
                         return response;
                     });

    operations.Serve(Operations::IServerInitialization::GetLooksMetadata,
                     [](OperationCall& call, const std::optional<NoRecord>&)
                     { return LooksMetadataOf(call.ServerBaseUrl()); });

    operations.Serve(Operations::IServerInitialization::GetLastHardUpdateDateTime,
                     [&clock](OperationCall&, const std::optional<NoRecord>&)
                     {
                         Users::Responses::LastHardUpdateDateTimeResponse response;
                         response.LastHardUpdateDateTime = clock.LastHardUpdate();
                         return response;
                     });
}

} // namespace DevServer
