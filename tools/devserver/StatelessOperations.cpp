/*
 * Answers four calls that depend on nothing but the server's clock and address, and builds the
 * picture address formats that replies carry. ServeStatelessOperations registers one handler per
 * operation in the table, and each handler fills a fresh response when it is called, so nothing is
 * kept between calls. The builder functions assemble text over the server's base address and leave
 * placeholders such as {0} unfilled in the result. Of the builders, only the looks metadata is
 * served directly from here.
 */
#include "StatelessOperations.h"

#include "OperationTable.h"
#include "Operations.h"
#include "ProbeSheet.h"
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

Drapo::Shared::Models::Dressup::Bidirectional::DressupMetadata DressupMetadataOf(const std::string& serverBaseUrl)
{
    const std::string base = serverBaseUrl + "content/";
    Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
    urls.ClothesImage = base + "clothes/{0}_{1}.png";
    urls.CategoryActiveImage = base + "categories/{0}.png";
    urls.CategoryInactiveImage = base + "categories/{0}_inactive.png";
    urls.HairImage = base + "hair/{0}_{1}.png";
    urls.MakeupImage = base + "makeup/{0}_{1}.png";
    urls.SkinTone = base + "skin/{0}.png";
    urls.TopUnderwear = base + "underwear/top.png";
    urls.BottomUnderwear = base + "underwear/bottom.png";
    urls.Sticker = base + "stickers/{0}.png";
    urls.StickerIcon = base + "stickers/{0}_icon.png";
    // Unlike its neighbours this is a relative path without the base address, so it does not lead
    // to the generated pictures.
    urls.DefaultShop = "item/{0}";
    urls.StarPassSeason = base + "seasons/{0}.png";
    urls.StarPassSeasonPopup = base + "seasons/{0}_popup.png";
    urls.Tattoo = base + "tattoos/{0}.png";
    urls.TattooIcon = base + "tattoos/{0}_icon.png";
    urls.TattooCollectionIcon = base + "tattoo-collections/{0}.png";
    Drapo::Shared::Models::Dressup::Bidirectional::DressupMetadata metadata;
    metadata.ImageUrls = std::move(urls);
    // Works on the metadata after the picture formats are in place. The local urls has been moved
    // from by now and must not be read again.
    ProbeSheet::ApplyModel(metadata);
    return metadata;
}

Drapo::Shared::Models::Rewards::Responses::ChallengeMetadata ChallengeMetadataOf(const std::string& serverBaseUrl)
{
    // The size in the background's query follows from the view: 10 units × 100 = 1000 pixels tall,
    // and 10 × 450 / 974 × 100 ≈ 462 pixels wide, which 470 covers.
    const std::string base = serverBaseUrl + "content/";
    // The dress-up background covers the sprite world's view behind the model (10 units tall and
    // about 4.6 wide on a 450 x 974 screen, at the pictures' 100 pixels per unit).
    return Drapo::Shared::Models::Rewards::Responses::ChallengeMetadata(
        base + "challenges/{0}_card.png", base + "challenges/{0}_background.png?size=470x1000");
}

void ServeStatelessOperations(OperationTable& operations, const ServerClock& clock)
{
    using namespace Drapo::Shared::Models;

    // The handler holds the clock by reference and reads it on each call, so the clock must
    // outlive the operation table.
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

    // The base address comes from the call and not from registration, so the formats are built
    // anew for each request.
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
