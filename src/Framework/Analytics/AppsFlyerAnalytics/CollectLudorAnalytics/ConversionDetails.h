#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
{

// The origin of an install as its conversion data tells it: the media source and the campaign,
// each none when the data has no text under its key. The two tests write their reasoning to the
// default logger (information lines under `Tag`).
class ConversionDetails
{
public:
    static constexpr const char* Tag = "ConversionDetails";

    ConversionDetails(std::optional<std::string> mediaSource, std::optional<std::string> campaign);
    // The details of the conversion data's JSON text ("media_source", "campaign"); none of either
    // for null data, text that is not a JSON object, or members that are not texts.
    static ConversionDetails FromConversionData(const std::optional<std::string>& data);

    // True only for a media source that is not all decimal digits and is listed (exact case).
    bool IsConversionFromSomeCampaign(const std::vector<std::string>& mediaSources) const;
    // True when the campaign contains "_W2A_" (exact case).
    bool IsWeb2AppCampaign() const;

    const std::optional<std::string>& MediaSource() const { return _mediaSource; }
    const std::optional<std::string>& Campaign() const { return _campaign; }

private:
    std::optional<std::string> _mediaSource;
    std::optional<std::string> _campaign;
};

} // namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
