/*
 * Keeps the picture formats in one shared state and fills them in on request. A setter replaces a
 * format and forgets the earlier warnings; a builder picks its format through `ImageFormat`,
 * `LooksFormat` or `Text` and passes it with its arguments to `Build`, which returns the address,
 * or warns and returns an empty text. The formats are handled as views into the shared state, so
 * they are used within the call and not kept.
 */
#include "Services/Cache/UrlPathUtils.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/EnumTraits.h"
#include "Platform/Text/Formatter.h"

#include <set>
#include <utility>

namespace Drapo::ApplicationLayer::API
{

using Shared::Models::Dressup::Bidirectional::CategoryModel;
using Shared::Models::Dressup::Bidirectional::DressupImagesUrls;
using Shared::Models::Dressup::Bidirectional::DressupImageType;

namespace
{

constexpr const char* LogTag = "UrlPathUtils";

// Empty members mean that no format has been set. The look metadata is shared with whoever set it,
// not copied.
struct Formats
{
    std::optional<DressupImagesUrls> imageUrls;
    std::optional<std::string> challengeCardImageFormat;
    std::optional<std::string> challengeBackgroundImageFormat;
    std::shared_ptr<const Shared::Models::Looks::LooksMetadata> looksMetadata;
    // The builders that warned since the formats last changed.
    std::set<std::string_view> warned;
};

// A local static is created at the first call, so the state is ready whichever caller comes first.
Formats& State()
{
    static Formats formats;
    return formats;
}

// The set stores views, not copies, so `builder` must outlive it; the builders pass string
// literals.
void Warn(std::string_view builder, std::string_view why)
{
    // `insert` reports true just for a name not yet present, so a screen that asks repeatedly logs
    // one line.
    if (State().warned.insert(builder).second)
        Platform::DefaultLogger().LogWarning(LogTag, std::string(builder) + " builds no address: " + std::string(why));
}

// The view points into `value`, so a temporary must not be kept through it.
std::optional<std::string_view> Text(const Platform::Nullable<std::string>& value)
{
    if (value.IsNull())
        return std::nullopt;
    return std::string_view(value.Get());
}

std::optional<std::string_view> Text(const std::optional<std::string>& value)
{
    if (!value)
        return std::nullopt;
    return std::string_view(*value);
}

// With format "hair/{0}/{1}.png" and the arguments 7 and "fullfront", the result is
// "hair/7/fullfront.png".
template <typename... Args>
std::string Build(std::string_view builder, std::optional<std::string_view> format, const Args&... args)
{
    if (!format)
    {
        Warn(builder, "its format has not arrived");
        return {};
    }
    // A malformed server text costs one picture address and not the calling screen. Other
    // exception types still pass through.
    try
    {
        return Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), *format, args...);
    }
    catch (const Platform::FormatException&)
    {
        Warn(builder, "its format does not read as a format");
        return {};
    }
}

// The image format named by `member`, none before the formats arrived.
std::optional<std::string_view> ImageFormat(Platform::Nullable<std::string> DressupImagesUrls::*member)
{
    // Two things can be absent, the whole block or the one member in it; both come out as none, so
    // `Build` treats them alike.
    const auto& urls = State().imageUrls;
    if (!urls)
        return std::nullopt;
    return Text((*urls).*member);
}

std::optional<std::string_view> LooksFormat(Platform::Nullable<std::string> Shared::Models::Looks::LooksMetadata::*member)
{
    const auto& metadata = State().looksMetadata;
    if (!metadata)
        return std::nullopt;
    return Text((*metadata).*member);
}

// Changes the letters A to Z only, byte by byte and independent of the locale; "FullFront" becomes
// "fullfront" and other bytes stay as they are.
std::string Lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

} // namespace

// The reference is to the shared state itself, so a later set or reset shows through it. Copy the
// value to keep it.
const std::optional<DressupImagesUrls>& UrlPathUtils::ImageUrls()
{
    return State().imageUrls;
}

void UrlPathUtils::SetImageUrls(std::optional<DressupImagesUrls> value)
{
    State().imageUrls = std::move(value);
    // Clears the warnings of all builders, not just those using these formats, so a problem that
    // persists is logged again.
    State().warned.clear();
}

const std::optional<std::string>& UrlPathUtils::ChallengeCardImageFormat()
{
    return State().challengeCardImageFormat;
}

void UrlPathUtils::SetChallengeCardImageFormat(std::optional<std::string> value)
{
    State().challengeCardImageFormat = std::move(value);
    State().warned.clear();
}

const std::optional<std::string>& UrlPathUtils::ChallengeBackgroundImageFormat()
{
    return State().challengeBackgroundImageFormat;
}

void UrlPathUtils::SetChallengeBackgroundImageFormat(std::optional<std::string> value)
{
    State().challengeBackgroundImageFormat = std::move(value);
    State().warned.clear();
}

const std::shared_ptr<const Shared::Models::Looks::LooksMetadata>& UrlPathUtils::LooksMetadata()
{
    return State().looksMetadata;
}

void UrlPathUtils::SetLooksMetadata(std::shared_ptr<const Shared::Models::Looks::LooksMetadata> value)
{
    State().looksMetadata = std::move(value);
    State().warned.clear();
}

// Assigns over the existing object, so references from the getters stay valid but then show empty
// values.
void UrlPathUtils::Reset()
{
    State() = Formats();
}

std::string UrlPathUtils::GetImageFormat(DressupImageType imageType)
{
    return Lower(Platform::Text::EnumToString(imageType));
}

std::string UrlPathUtils::ClothesImageUrl(int clothesId, DressupImageType imageType)
{
    return Build("ClothesImageUrl", ImageFormat(&DressupImagesUrls::ClothesImage), clothesId, GetImageFormat(imageType));
}

std::string UrlPathUtils::MakeUpImageUrl(int makeUpId, DressupImageType imageType)
{
    return Build("MakeUpImageUrl", ImageFormat(&DressupImagesUrls::MakeupImage), makeUpId, GetImageFormat(imageType));
}

std::string UrlPathUtils::MakeUpImageUrlWithSkins(int makeUpId, DressupImageType imageType, int skinTone)
{
    // For a `FullFront` image and tone 3 this gives "fullfront_3", which fills {1} of the same
    // format that `MakeUpImageUrl` uses.
    const std::string imageName = Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), "{0}_{1}",
                                                         GetImageFormat(imageType), skinTone);
    return Build("MakeUpImageUrlWithSkins", ImageFormat(&DressupImagesUrls::MakeupImage), makeUpId, imageName);
}

std::string UrlPathUtils::HairImageUrl(int hairId, DressupImageType imageType)
{
    return Build("HairImageUrl", ImageFormat(&DressupImagesUrls::HairImage), hairId, GetImageFormat(imageType));
}

std::string UrlPathUtils::ActiveCategoryIconUrl(const CategoryModel& category)
{
    return Build("ActiveCategoryIconUrl", ImageFormat(&DressupImagesUrls::CategoryActiveImage),
                 Lower(category.DefaultName.Get()));
}

std::string UrlPathUtils::FormatSkinUrl(int skinToneId)
{
    return Build("FormatSkinUrl", ImageFormat(&DressupImagesUrls::SkinTone), skinToneId);
}

std::string UrlPathUtils::FormatStickerUrl(int stickerId)
{
    return Build("FormatStickerUrl", ImageFormat(&DressupImagesUrls::Sticker), stickerId);
}

std::string UrlPathUtils::FormatStickerIconUrl(int stickerId)
{
    return Build("FormatStickerIconUrl", ImageFormat(&DressupImagesUrls::StickerIcon), stickerId);
}

std::string UrlPathUtils::FormatTattooUrl(int tattooId)
{
    return Build("FormatTattooUrl", ImageFormat(&DressupImagesUrls::Tattoo), tattooId);
}

std::string UrlPathUtils::FormatTattooIconUrl(int tattooId)
{
    return Build("FormatTattooIconUrl", ImageFormat(&DressupImagesUrls::TattooIcon), tattooId);
}

std::string UrlPathUtils::FormatTattooCollectionIconUrl(int tattooCollectionId)
{
    return Build("FormatTattooCollectionIconUrl", ImageFormat(&DressupImagesUrls::TattooCollectionIcon),
                 tattooCollectionId);
}

std::string UrlPathUtils::StarPassImageUrl(int seasonId)
{
    return Build("StarPassImageUrl", ImageFormat(&DressupImagesUrls::StarPassSeason), seasonId);
}

std::string UrlPathUtils::StarPassOfferImageUrl(int seasonId)
{
    return Build("StarPassOfferImageUrl", ImageFormat(&DressupImagesUrls::StarPassSeasonPopup), seasonId);
}

std::string UrlPathUtils::FormatPartnerLinkUrl(std::string_view route, int clothesId)
{
    const std::optional<std::string_view> shop = ImageFormat(&DressupImagesUrls::DefaultShop);
    // Passing none to `Build` gives the usual warning and empty text, and keeps the missing shop
    // format from being dereferenced below.
    if (!shop)
        return Build("FormatPartnerLinkUrl", std::nullopt, clothesId);
    // The route becomes part of the format, so braces in it are read as placeholders too. Route
    // "base" and shop format "item/{0}" with id 42 give "base/item/42". The joined text needs a
    // named variable because `Build` takes a view.
    const std::string format = std::string(route) + "/" + std::string(*shop);
    return Build("FormatPartnerLinkUrl", std::string_view(format), clothesId);
}

std::string UrlPathUtils::GetChallengeCardPath(int challengeId)
{
    return Build("GetChallengeCardPath", Text(State().challengeCardImageFormat), challengeId);
}

std::string UrlPathUtils::GetDressUpBgPath(int challengeId)
{
    return Build("GetDressUpBgPath", Text(State().challengeBackgroundImageFormat), challengeId);
}

std::string UrlPathUtils::LookUrl(const Platform::Guid& lookId)
{
    return Build("LookUrl", LooksFormat(&Shared::Models::Looks::LooksMetadata::LookIconImageFormat), lookId);
}

std::string UrlPathUtils::SmallIconLookUrl(const Platform::Guid& lookId)
{
    return Build("SmallIconLookUrl", LooksFormat(&Shared::Models::Looks::LooksMetadata::LookSmallIconImageFormat),
                 lookId);
}

std::optional<std::string> UrlPathUtils::ProfileLookUrl(const Platform::Guid& lookId)
{
    // Missing metadata is an expected case and logs nothing. Metadata that lacks this one format
    // goes on to `Build` and gives a warning and an empty text.
    if (!State().looksMetadata)
        return std::nullopt;
    return Build("ProfileLookUrl", LooksFormat(&Shared::Models::Looks::LooksMetadata::UserLookIconImageFormat), lookId);
}

std::string UrlPathUtils::GetVotingGirlPath(int index)
{
    const auto& metadata = State().looksMetadata;
    // Without look metadata the base is empty and the result is the relative path alone. No slash
    // is added, so the base address has to end with one. Index 3 gives "voting/sample_03.png" and
    // 12 gives "voting/sample_12.png".
    std::string format = metadata ? std::string(metadata->BaseUrl.Get()) : std::string();
    format += "voting/sample_{0:00}.png";
    return Build("GetVotingGirlPath", std::string_view(format), index);
}

} // namespace Drapo::ApplicationLayer::API
