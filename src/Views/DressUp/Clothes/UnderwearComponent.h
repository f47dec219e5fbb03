#pragma once

#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Views/DressUp/Clothes/ItemLoadingResult.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// One of the model's two underwear layers: a single picture loaded straight into its renderer
// (shown as soon as it arrives, not at the look's swap; a load of another address drops the
// picture shown until the new one arrives), whose only other state is whether it is drawn. As with the layer groups, every request ends exactly once: the shown address ends at once
// with `Success`, a newer request ends a pending one with `Cancel` (taking over its load when it
// asks for the same address). Main thread only.
class UnderwearComponent final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> spriteRenderer;

    ~UnderwearComponent() override;

    void Construct(std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&UnderwearComponent::Construct>;

    // The renderer at (x, y) pixels of the server (Y down) on drawing layer `layer`.
    void SetPosition(int x, int y, int layer);
    // `pivot`: pixels from the picture's left and top edges.
    Platform::Task<ItemLoadingResult> LoadImage(std::string url, std::pair<int, int> pivot);
    void SetEnabled(bool enable);

    const std::string& CachedUrl() const { return _cachedUrl; }

protected:
    void OnDestroy() override;

private:
    using Pending = Platform::TaskCompletionSource<ItemLoadingResult>;

    ApplicationLayer::ImageLoader& Loader();
    void EndPending(ItemLoadingResult result);
    // Takes the pending request off the component and stops the loader.
    std::optional<Pending> StopLoading();

    std::shared_ptr<Platform::ILogger> _logger;
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
    std::string _cachedUrl;
    std::optional<Pending> _pending;
    std::string _pendingUrl;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
