#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupImageType.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupImagesUrls.h"
#include "Drapo/Shared/Models/Looks/LooksMetadata.h"
#include "Platform/Core/Guid.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Drapo::ApplicationLayer::API
{

// The addresses of the content pictures (clothes, hair, make-up, skin tones, stickers, tattoos,
// category icons, challenge cards and backgrounds, looks, season-pass seasons, partner shops),
// built from the formats of the last start-up reply, which the metadata services set here.
//
// A format is the server's text, read as a composite format ("{0}", "{1}", "{0:00}") by the
// platform's formatter with the invariant culture: ids in decimal, a look id in its lower-case
// hyphenated form, an image type as its member name in lower case ("fullfront"). Every builder
// reads its format at the call, so a later reply changes every address built afterwards. Before a
// format has arrived, or when it does not read as a format, a builder answers the empty text and
// writes one warning (once per builder until new formats arrive); `ProfileLookUrl` answers none
// while there is no look metadata. Whoever opens `FormatPartnerLinkUrl` applies the URL policy.
//
// Main thread only: the formats are written once per start-up and read by screens afterwards.
class UrlPathUtils
{
public:
    UrlPathUtils() = delete;

    static const std::optional<Shared::Models::Dressup::Bidirectional::DressupImagesUrls>& ImageUrls();
    static void SetImageUrls(std::optional<Shared::Models::Dressup::Bidirectional::DressupImagesUrls> value);
    static const std::optional<std::string>& ChallengeCardImageFormat();
    static void SetChallengeCardImageFormat(std::optional<std::string> value);
    static const std::optional<std::string>& ChallengeBackgroundImageFormat();
    static void SetChallengeBackgroundImageFormat(std::optional<std::string> value);
    static const std::shared_ptr<const Shared::Models::Looks::LooksMetadata>& LooksMetadata();
    static void SetLooksMetadata(std::shared_ptr<const Shared::Models::Looks::LooksMetadata> value);
    // Forgets every format and warning (a new run, or a test).
    static void Reset();

    // The image type's name in the formats: its member name in lower case.
    static std::string GetImageFormat(Shared::Models::Dressup::Bidirectional::DressupImageType imageType);

    static std::string ClothesImageUrl(int clothesId, Shared::Models::Dressup::Bidirectional::DressupImageType imageType);
    static std::string MakeUpImageUrl(int makeUpId, Shared::Models::Dressup::Bidirectional::DressupImageType imageType);
    // The make-up drawn for one skin tone: the image type's name, "_" and the tone's number.
    static std::string MakeUpImageUrlWithSkins(int makeUpId,
                                               Shared::Models::Dressup::Bidirectional::DressupImageType imageType,
                                               int skinTone);
    static std::string HairImageUrl(int hairId, Shared::Models::Dressup::Bidirectional::DressupImageType imageType);
    // {0} is the category's default name in lower case.
    static std::string ActiveCategoryIconUrl(const Shared::Models::Dressup::Bidirectional::CategoryModel& category);
    static std::string FormatSkinUrl(int skinToneId);
    static std::string FormatStickerUrl(int stickerId);
    static std::string FormatStickerIconUrl(int stickerId);
    static std::string FormatTattooUrl(int tattooId);
    static std::string FormatTattooIconUrl(int tattooId);
    static std::string FormatTattooCollectionIconUrl(int tattooCollectionId);
    static std::string StarPassImageUrl(int seasonId);
    static std::string StarPassOfferImageUrl(int seasonId);
    // The partner shop link of a clothes item: `route` (the server's base address), "/" and the
    // shop format, with the item's id.
    static std::string FormatPartnerLinkUrl(std::string_view route, int clothesId);
    static std::string GetChallengeCardPath(int challengeId);
    static std::string GetDressUpBgPath(int challengeId);
    static std::string LookUrl(const Platform::Guid& lookId);
    static std::string SmallIconLookUrl(const Platform::Guid& lookId);
    static std::optional<std::string> ProfileLookUrl(const Platform::Guid& lookId);
    // The look metadata's base address followed by "voting/sample_{0:00}.png".
    static std::string GetVotingGirlPath(int index);
};

} // namespace Drapo::ApplicationLayer::API
