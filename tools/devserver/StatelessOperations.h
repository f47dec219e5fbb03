#pragma once

#include <string>

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Drapo/Shared/Models/Looks/LooksMetadata.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeMetadata.h"

namespace DevServer
{

class OperationTable;
class ServerClock;

// The operations that need no player state: "GetUtcTime" (the server's clock, see ServerClock),
// "GetNetworkInformation" (the caller's address: the server takes only loopback connections, so
// it is 127.0.0.1), "GetLooksMetadata" (look pictures under the server's generated "/content/"
// pictures) and "GetLastHardUpdateDateTime" (the clock's last hard update, 2024-01-01 unless a test moves it).
void ServeStatelessOperations(OperationTable& operations, const ServerClock& clock);

// The look pictures' addresses under a server's base address ("http://127.0.0.1:<port>/").
Drapo::Shared::Models::Looks::LooksMetadata LooksMetadataOf(const std::string& serverBaseUrl);
// The dress-up metadata of the start-up replies: the item picture formats, at the server's
// generated pictures ("<base>content/..."), and the model's hair and make-up positioning, sticker
// anchors and underwear placement (the probe sheet).
Drapo::Shared::Models::Dressup::Bidirectional::DressupMetadata DressupMetadataOf(const std::string& serverBaseUrl);
// The challenge card and background formats, at the server's generated pictures.
Drapo::Shared::Models::Rewards::Responses::ChallengeMetadata ChallengeMetadataOf(const std::string& serverBaseUrl);

} // namespace DevServer
