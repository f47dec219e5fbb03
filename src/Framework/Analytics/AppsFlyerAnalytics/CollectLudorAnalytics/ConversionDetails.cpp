/*
 * Decides from the SDK's conversion data whether an install came from a web-to-app campaign.
 * `FromConversionData` parses the text and keeps two members, each absent when it cannot be read
 * as a text. The two questions are then answered independently, one from the media source and a
 * given list, the other from the campaign name, and each logs its verdict.
 */
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/ConversionDetails.h"

#include "Platform/Core/Logger.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"

#include <algorithm>
#include <cstdint>

namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
{

namespace
{

// The first code point of each run of ten decimal digits in the Basic Multilingual Plane. A
// digit outside it counts as none, as a test character by character over UTF-16 units sees it.
constexpr uint32_t DigitRunStarts[] = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

// Each run covers its start and the nine code points after it: 0x0665 falls in the run from 0x0660
// and counts, 0x066A does not.
bool IsDecimalDigit(uint32_t codePoint)
{
    return std::any_of(std::begin(DigitRunStarts), std::end(DigitRunStarts),
                       [codePoint](uint32_t start) { return codePoint >= start && codePoint < start + 10; });
}

// Every character a decimal digit (true for the empty text); a text that is not UTF-8 is not.
bool IsAllDecimalDigits(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        uint32_t codePoint = 0;
        std::size_t length = 0;
        if (lead < 0x80)
        {
            codePoint = lead;
            length = 1;
        }
        else if ((lead & 0xE0) == 0xC0)
        {
            // The lead byte gives the high bits and each following byte adds six. For the bytes D9
            // A5, 0x19 shifted by six is 0x640, and 0x25 makes it 0x665, a decimal digit.
            codePoint = lead & 0x1F;
            length = 2;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            codePoint = lead & 0x0F;
            length = 3;
        }
        else
        {
            return false; // four-byte sequences lie outside the plane; anything else is not UTF-8
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (!IsDecimalDigit(codePoint))
            return false;
        i += length;
    }
    return true;
}

void Info(const std::string& line)
{
    Platform::DefaultLogger().Log(ConversionDetails::Tag, line);
}

// A missing key and a value of another kind both read as absent, so `AsString` is called on
// strings only.
std::optional<std::string> TextMember(const Platform::Text::JsonObject& members, const std::string& key)
{
    const auto* value = members.TryGetValue(key);
    if (value == nullptr || value->GetKind() != Platform::Text::JsonValue::Kind::String)
        return std::nullopt;
    return value->AsString();
}

} // namespace

ConversionDetails::ConversionDetails(std::optional<std::string> mediaSource,
                                     std::optional<std::string> campaign)
    : _mediaSource(std::move(mediaSource)), _campaign(std::move(campaign))
{
}

// Without data both members stay absent, and both questions below then answer false.
ConversionDetails ConversionDetails::FromConversionData(const std::optional<std::string>& data)
{
    if (!data)
        return ConversionDetails(std::nullopt, std::nullopt);
    const auto members = Platform::Sdk::AppsFlyer::AppsFlyer::CallbackStringToDictionary(*data);
    return ConversionDetails(TextMember(members, "media_source"), TextMember(members, "campaign"));
}

// The digit test comes before the list, so a numeric source is refused even when the list names
// it. An empty source counts as all digits and is refused there too. The list match is exact,
// including case.
bool ConversionDetails::IsConversionFromSomeCampaign(const std::vector<std::string>& mediaSources) const
{
    if (!_mediaSource)
    {
        Info("Do not found mediaSource");
        return false;
    }
    if (IsAllDecimalDigits(*_mediaSource))
    {
        Info("media_source is digital " + *_mediaSource);
        return false;
    }
    if (std::find(mediaSources.begin(), mediaSources.end(), *_mediaSource) != mediaSources.end())
    {
        Info("mediaSource " + *_mediaSource + " contains in list media sources");
        return true;
    }
    Info("mediaSource " + *_mediaSource + " is not W2A");
    return false;
}

// The marker may stand anywhere in the name but needs both underscores and capitals:
// "promo_W2A_eu" matches, "W2A_eu" does not. The media source appears only in the log line and has
// no part in the result.
bool ConversionDetails::IsWeb2AppCampaign() const
{
    const bool isWeb2App = _campaign && _campaign->find("_W2A_") != std::string::npos;
    Info("mediaSource " + _mediaSource.value_or("") + " and campaign " + _campaign.value_or("") +
         (isWeb2App ? " is W2A" : " is not W2A"));
    return isWeb2App;
}

} // namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
