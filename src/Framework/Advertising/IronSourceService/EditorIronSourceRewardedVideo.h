#pragma once

#include "Framework/Advertising/AdvertisingService/IRewardedVideo.h"
#include "Platform/Core/Logger.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/JsonRecord.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Framework::Advertising::IronSourceService
{

// One placement of the development double.
struct PlacementData
{
    std::string placement;
    int32_t capping = 0;
    std::string rewardName;
    int32_t rewardAmount = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("placement", &PlacementData::placement), Field("capping", &PlacementData::capping),
                       Field("rewardName", &PlacementData::rewardName),
                       Field("rewardAmount", &PlacementData::rewardAmount)};
    }
};

// The development double's data ("AdvertisingEditorData"): whether it plays, when its first
// video is available, how long a video plays and its placements. The fake ad itself is drawn
// in code.
struct AdvertisingEditorData
{
    bool useDemo = false;
    int32_t setAvailableAfter = 0;
    int32_t demoTime = 0;
    std::vector<PlacementData> placements;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("useDemo", &AdvertisingEditorData::useDemo),
                       Field("setAvailableAfter", &AdvertisingEditorData::setAvailableAfter),
                       Field("demoTime", &AdvertisingEditorData::demoTime),
                       Field("placements", &AdvertisingEditorData::placements)};
    }
};

// A rewarded video without the ad network, for development builds: availability after
// `setAvailableAfter` ms, a fake ad on a top-most canvas for `demoTime` ms, then closed and
// rewarded with amount 1. Caps are counted per run. The data is read from the streaming assets'
// "Configs/AdvertisingEditorData.json"; without it nothing is ever available and a show only
// logs a warning. Main thread only; what runs later holds the double weakly.
class EditorIronSourceRewardedVideo final : public AdvertisingService::IRewardedVideo,
                                            public std::enable_shared_from_this<EditorIronSourceRewardedVideo>
{
public:
    static constexpr const char* ResourceName = "AdvertisingEditorData";
    static constexpr const char* CanvasName = "EditorRewardedVideoCanvas";

    // Reads the data from the streaming assets and starts the availability wait (with a running
    // frame driver).
    static std::shared_ptr<EditorIronSourceRewardedVideo> Create(std::shared_ptr<Platform::ILogger> logger);
    static std::shared_ptr<EditorIronSourceRewardedVideo> Create(std::shared_ptr<Platform::ILogger> logger,
                                                                 std::optional<AdvertisingEditorData> data);
    static std::optional<AdvertisingEditorData> Load(const std::filesystem::path& path);

    EditorIronSourceRewardedVideo(std::shared_ptr<Platform::ILogger> logger, std::optional<AdvertisingEditorData> data);
    ~EditorIronSourceRewardedVideo() override;

    Platform::Rx::Observable<bool> AvailabilityChanged() const override { return _availabilityChanged.AsObservable(); }
    Platform::Rx::Observable<AdvertisingService::RewardedVideoEventType> RewardedVideoChanged() const override
    {
        return _rewardedVideoChanged.AsObservable();
    }
    Platform::Rx::Observable<AdvertisingService::RewardedVideRewardInfo> RewardedVideoRewardGot() const override
    {
        return _rewardedVideoRewardGot.AsObservable();
    }

    bool CanShow() const override { return _canShow; }
    void Show(const std::string& placement) override;
    AdvertisingService::PlacementState GetPlacementState(const std::string& placement) const override;
    AdvertisingService::PlacementInfo GetPlacementInfo(const std::string& placement) const override;
    // Nothing to release: the double's waits end with it.
    void Dispose() override {}

private:
    static Platform::Task<> BecomeAvailable(std::weak_ptr<EditorIronSourceRewardedVideo> weak, int32_t after,
                                            Platform::CancellationToken token);
    static Platform::Task<> Play(std::weak_ptr<EditorIronSourceRewardedVideo> weak, int32_t demoTime,
                                 Platform::CancellationToken token);

    Platform::Rx::Subject<bool> _availabilityChanged;
    Platform::Rx::Subject<AdvertisingService::RewardedVideoEventType> _rewardedVideoChanged;
    Platform::Rx::Subject<AdvertisingService::RewardedVideRewardInfo> _rewardedVideoRewardGot;
    std::shared_ptr<Platform::ILogger> _logger;
    std::optional<AdvertisingEditorData> _data;
    std::map<std::string, PlacementData> _placements;
    std::map<std::string, int32_t> _plays;
    bool _useDemo = false;
    bool _canShow = false;
    std::string _placement;
    Platform::CancellationTokenSource _lifetime;
};

} // namespace Framework::Advertising::IronSourceService
