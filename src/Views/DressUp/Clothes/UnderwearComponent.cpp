/*
 * Loads one picture at a time into a sprite renderer and answers each request through a task.
 * `LoadImage` answers at once, takes over the running load of the same address, or replaces it
 * with a new load, whose callbacks finish the request through `EndPending`. `_pending` and
 * `_pendingUrl` are cleared together, and `_cachedUrl` names the last picture that arrived.
 * Setting a result can run the waiter's code, which may call in again, so the state is settled
 * before each `TrySetResult`.
 */
#include "Views/DressUp/Clothes/UnderwearComponent.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/GameObject.h"
#include "Views/DressUp/Clothes/Placement.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

namespace
{

constexpr const char* LogTag = "UnderwearComponent";

} // namespace

UnderwearComponent::~UnderwearComponent()
{
    if (auto pending = StopLoading())
        pending->TrySetResult(ItemLoadingResult::Cancel);
}

void UnderwearComponent::Construct(std::shared_ptr<Platform::ILogger> logger)
{
    _logger = std::move(logger);
}

// The loader is made on first use and bound to the renderer at that moment; a renderer assigned
// later does not reach an existing loader.
ApplicationLayer::ImageLoader& UnderwearComponent::Loader()
{
    if (!_imageLoader)
    {
        _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
        if (auto* renderer = spriteRenderer.Get())
            _imageLoader->Into(*renderer);
    }
    return *_imageLoader;
}

void UnderwearComponent::SetPosition(int x, int y, int layer)
{
    auto* renderer = spriteRenderer.Get();
    if (renderer == nullptr)
        return;
    // Pixels (250, 40) become the local position (2.5, -0.4).
    renderer->GetGameObject().GetTransform().SetLocalPosition(LocalPositionOfPixels(x, y));
    renderer->SetSortingOrder(layer);
}

void UnderwearComponent::EndPending(ItemLoadingResult result)
{
    if (!_pending)
        return;
    // Taken out and cleared before the result is set, so a request the waiter starts in response
    // is not wiped by this one's clean-up.
    auto pending = std::move(*_pending);
    _pending.reset();
    _pendingUrl.clear();
    pending.TrySetResult(result);
}

std::optional<UnderwearComponent::Pending> UnderwearComponent::StopLoading()
{
    std::optional<Pending> taken = std::move(_pending);
    // Moving from an optional leaves it engaged; the reset is what makes `_pending` count as
    // absent.
    _pending.reset();
    _pendingUrl.clear();
    // Only a load under way is stopped (running or waiting in the loaders' queue): an idle loader
    // holds the picture the renderer shows.
    if (taken && _imageLoader)
        _imageLoader->Dispose();
    return taken;
}

Platform::Task<ItemLoadingResult> UnderwearComponent::LoadImage(std::string url, std::pair<int, int> pivot)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!url.empty() && url == _cachedUrl)
    {
        if (auto superseded = StopLoading())
            superseded->TrySetResult(ItemLoadingResult::Cancel);
        return Platform::Task<ItemLoadingResult>::FromResult(ItemLoadingResult::Success);
    }
    if (url.empty())
    {
        auto superseded = StopLoading();
        (_logger ? *_logger : Platform::DefaultLogger()).LogError(LogTag, "Url is empty");
        if (superseded)
            superseded->TrySetResult(ItemLoadingResult::Cancel);
        return Platform::Task<ItemLoadingResult>::FromResult(ItemLoadingResult::ErrorOccured);
    }
    if (_pending && _pendingUrl == url)
    {
        // Only the waiter changes: the loader runs on, and its callbacks complete whichever source
        // is in `_pending` when they fire. Two calls for one address thus share a download, the
        // first ending with `Cancel`, the second with the load's result.
        auto superseded = std::move(*_pending);
        _pending.emplace();
        auto result = _pending->Task();
        superseded.TrySetResult(ItemLoadingResult::Cancel);
        return result;
    }

    auto superseded = StopLoading();
    // A new load drops the picture shown so far (the loader destroys what it made before).
    _cachedUrl.clear();
    _pending.emplace();
    _pendingUrl = url;
    auto result = _pending->Task();
    // The callbacks reach the component through a raw pointer: the loader is its own, disposed
    // (callbacks cleared) or destroyed before the component goes.
    Loader()
        .WithUrl(url)
        .WithVersion(0)
        .SetPivot({static_cast<float>(pivot.first), static_cast<float>(pivot.second)})
        .WithDownloadedAction(
            [this, url](const Platform::Engine::Sprite&)
            {
                // Set before the request ends, so a waiter that asks for this address again gets
                // `Success` at once.
                _cachedUrl = url;
                EndPending(ItemLoadingResult::Success);
            })
        .WithErrorAction([this](const std::string&) { EndPending(ItemLoadingResult::ErrorOccured); })
        .WithCancelAction([this] { EndPending(ItemLoadingResult::Cancel); });
    if (superseded)
        superseded->TrySetResult(ItemLoadingResult::Cancel);
    // The waiter cancelled above may have asked for another picture, and then this load must not
    // start. If it asked for the same address, it took over this request and the load still starts
    // here.
    if (_pending && _pendingUrl == url)
        Loader().StartLoading();
    return result;
}

void UnderwearComponent::SetEnabled(bool enable)
{
    if (auto* renderer = spriteRenderer.Get())
        renderer->SetEnabled(enable);
}

void UnderwearComponent::OnDestroy()
{
    // `StopLoading` leaves an idle loader alone, so the loader is disposed separately below; the
    // waiter is told last, when nothing is loading any more.
    auto pending = StopLoading();
    if (_imageLoader)
        _imageLoader->Dispose();
    if (pending)
        pending->TrySetResult(ItemLoadingResult::Cancel);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
