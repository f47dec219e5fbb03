/*
 * Simulates a rewarded video from a JSON data file. Create builds the object and starts
 * BecomeAvailable, which waits and then publishes availability; Show counts the play and starts
 * Play, which raises the opening events, waits, raises the closing ones and then grants the
 * reward. Both coroutines share the token of _lifetime and hold the object weakly, so the object
 * has to be owned by a shared_ptr.
 */
#include "Framework/Advertising/IronSourceService/EditorIronSourceRewardedVideo.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/Json.h"

#include <fstream>
#include <iterator>

namespace Framework::Advertising::IronSourceService
{

using AdvertisingService::PlacementInfo;
using AdvertisingService::PlacementState;
using AdvertisingService::RewardedVideoEventType;
using AdvertisingService::RewardedVideRewardInfo;
using namespace Platform::Engine;

namespace
{

constexpr const char* LogTag = "EditorIronSourceRewardedVideo";

// The fake ad: a dark full-screen canvas above everything, naming the placement.
Ref<GameObject> MakeDemo(const std::string& placement)
{
    GameObject& root = GameObject::CreateWithTransform<RectTransform>(EditorIronSourceRewardedVideo::CanvasName);
    root.AddComponent<Canvas>().SetSortingOrder(32000);
    // The canvas must outlive a scene change during the video; Play destroys it explicitly when
    // the wait is over.
    Object::DontDestroyOnLoad(root);
    auto& backdrop = static_cast<RectTransform&>(
        GameObject::CreateWithTransform<RectTransform>("Backdrop", &root.GetTransform()).GetTransform());
    // Anchors in opposite corners with a zero size delta stretch the backdrop over its whole
    // parent at any resolution.
    backdrop.SetAnchorMin({0.0f, 0.0f});
    backdrop.SetAnchorMax({1.0f, 1.0f});
    backdrop.SetSizeDelta({0.0f, 0.0f});
    backdrop.GetGameObject().AddComponent<Image>().SetColor(Color{0.1f, 0.1f, 0.1f, 1.0f});
    auto& label = backdrop.GetGameObject().AddComponent<Label>();
    label.SetText("Demo rewarded video: " + placement);
    label.SetFontSize(56.0f);
    label.SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    label.SetAlignment(TextAnchor::MiddleCenter);
    return Ref<GameObject>(root);
}

} // namespace

std::optional<AdvertisingEditorData> EditorIronSourceRewardedVideo::Load(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    try
    {
        return Platform::Text::Json::Deserialize<AdvertisingEditorData>(text);
    }
    catch (const std::exception&)
    {
        // Malformed JSON ends in the same empty result as a missing file, so the rest of the class
        // knows just one "no data" state.
        return std::nullopt;
    }
}

std::shared_ptr<EditorIronSourceRewardedVideo> EditorIronSourceRewardedVideo::Create(std::shared_ptr<Platform::ILogger> logger)
{
    return Create(std::move(logger), Load(std::filesystem::path(Application::StreamingAssetsPath()) / "Configs" /
                                          (std::string(ResourceName) + ".json")));
}

std::shared_ptr<EditorIronSourceRewardedVideo>
EditorIronSourceRewardedVideo::Create(std::shared_ptr<Platform::ILogger> logger, std::optional<AdvertisingEditorData> data)
{
    auto made = std::make_shared<EditorIronSourceRewardedVideo>(std::move(logger), std::move(data));
    // The wait starts here and not in the constructor, because a weak reference exists only once
    // make_shared has returned. With no frame driver it is not started and CanShow stays false.
    // With no data the delay is 0 and the published value is false.
    if (Platform::FrameDriver::Current() != nullptr)
        BecomeAvailable(made, made->_data ? made->_data->setAvailableAfter : 0, made->_lifetime.Token()).Forget();
    return made;
}

EditorIronSourceRewardedVideo::EditorIronSourceRewardedVideo(std::shared_ptr<Platform::ILogger> logger,
                                                             std::optional<AdvertisingEditorData> data)
    : _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared()), _data(std::move(data))
{
    if (_data)
    {
        // When two entries share a placement name, the later one wins.
        for (const auto& placement : _data->placements)
            _placements[placement.placement] = placement;
        _useDemo = _data->useDemo;
    }
}

EditorIronSourceRewardedVideo::~EditorIronSourceRewardedVideo()
{
    // Cancelling wakes a pending Play early, so that it can still remove its canvas.
    _lifetime.Cancel();
}

Platform::Task<> EditorIronSourceRewardedVideo::BecomeAvailable(std::weak_ptr<EditorIronSourceRewardedVideo> weak,
                                                                int32_t after, Platform::CancellationToken token)
{
    try
    {
        co_await Platform::Delay(after, Platform::DelayType::Unscaled, token);
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // The object may be gone after the wait; the lock also keeps it alive while subscribers run.
    // The value is stored before it is published, so a subscriber that calls CanShow sees the new
    // state.
    if (auto self = weak.lock())
    {
        self->_canShow = self->_useDemo;
        self->_availabilityChanged.OnNext(self->_canShow);
    }
}

PlacementState EditorIronSourceRewardedVideo::GetPlacementState(const std::string& placement) const
{
    const auto configured = _placements.find(placement);
    const auto played = _plays.find(placement);
    // With a capping of 2, the first show leaves a count of 1 and the placement available, and the
    // second makes 2 >= 2 and caps it. A placement not yet shown has no count and is available
    // even with a capping of 0. One missing from the data is never capped.
    if (configured != _placements.end() && played != _plays.end() && played->second >= configured->second.capping)
        return PlacementState::Caped;
    return PlacementState::Available;
}

PlacementInfo EditorIronSourceRewardedVideo::GetPlacementInfo(const std::string& placement) const
{
    const auto configured = _placements.find(placement);
    if (configured == _placements.end())
        return PlacementInfo(placement, "NoEditorData", 99);
    return PlacementInfo(configured->second.placement, configured->second.rewardName, configured->second.rewardAmount);
}

void EditorIronSourceRewardedVideo::Show(const std::string& placement)
{
    if (!_data)
    {
        _logger->LogWarning(LogTag, "Can't show RewardedVideo on editor because of AdvertisingEditorData has not found");
        return;
    }
    // The play counts from the moment it is requested, so the cap already applies while the video
    // is running.
    ++_plays[placement];
    _placement = placement;
    Play(weak_from_this(), _data->demoTime, _lifetime.Token()).Forget();
}

Platform::Task<> EditorIronSourceRewardedVideo::Play(std::weak_ptr<EditorIronSourceRewardedVideo> weak, int32_t demoTime,
                                                     Platform::CancellationToken token)
{
    // Declared outside the block below because the canvas has to be reachable after the wait. The
    // strong reference stays inside the block: held across the wait, it would keep the object
    // alive and its destructor could not cancel the video.
    Ref<GameObject> demo;
    {
        auto self = weak.lock();
        if (!self)
            co_return;
        if (Engine::Current() != nullptr)
            demo = MakeDemo(self->_placement);
        self->_rewardedVideoChanged.OnNext(RewardedVideoEventType::Opened);
        self->_rewardedVideoChanged.OnNext(RewardedVideoEventType::Started);
    }
    bool cancelled = false;
    try
    {
        co_await Platform::Delay(demoTime, Platform::DelayType::Unscaled, token);
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Returning here would leave the canvas on screen, so the cancellation is only noted and
        // acted on after the clean-up.
        cancelled = true;
    }
    auto self = weak.lock();
    if (!cancelled && self)
        self->_rewardedVideoChanged.OnNext(RewardedVideoEventType::Ended);
    // Removed between Ended and Closed, and also on cancellation or when the object is gone.
    // Without a running engine no canvas was made and there is nothing to destroy.
    if (GameObject* shown = demo.Get())
        Object::Destroy(*shown);
    if (cancelled || !self)
        co_return;
    self->_rewardedVideoChanged.OnNext(RewardedVideoEventType::Closed);
    // The amount is 1 whatever the data says; the configured rewardAmount is reported by
    // GetPlacementInfo alone.
    self->_rewardedVideoRewardGot.OnNext(RewardedVideRewardInfo(self->_placement, "", 1));
}

} // namespace Framework::Advertising::IronSourceService
