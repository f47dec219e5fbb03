#pragma once

// The layer groups of the dressed model. Each group is a component that owns a few sprite
// renderers, one per kind of picture it can show (its slots), and loads their pictures through its
// own image loaders: a look is loaded completely in the background and then swapped in at once.
//
// One slot moves between
//   empty    nothing shown, both addresses "";
//   loading  the slot's request is pending and its loader runs (or waits in the loaders' queue);
//   loaded   a picture arrived and waits for `ApplyLoaded` (the loader still owns it);
//   shown    the slot owns the picture it shows and its texture.
// `ApplyLoaded` turns loaded into shown (or empty when the item has no such picture), `Cancel`
// drops what is loaded or loading and keeps what is shown, `Release` empties every slot.
//
// Requests: every request ends exactly once. A request for the address the slot shows ends with
// `Success` at once, loading nothing; an empty address ends with `ErrorOccured`. A new request on
// a slot whose earlier request is still pending ends that earlier one with `Cancel` (so a caller
// never waits on a result that a newer request took over); when both ask for the same address the
// running load goes on for the newer one, otherwise the loader starts again. A picture that fails
// (a transfer, a reply that is not a success, bytes the engine's size-limited decoder refuses)
// ends its request with `ErrorOccured` and the slot keeps showing what it showed.
//
// Ownership: textures are never copied. A shown picture is a second sprite over the loaded
// texture, which the slot takes over from its loader. A destroyed group ends its pending requests
// with `Cancel`. Main thread only.

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupImageType.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/Nullable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Views/DressUp/Clothes/ImageMetadata.h"
#include "Views/DressUp/Clothes/ItemLoadingResult.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

class CategoryMaskContainer;

class BaseWearingItem : public Platform::Engine::Behaviour, public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    static constexpr const char* LogTag = "BaseWearingItem";

    ~BaseWearingItem() override;

    void Construct(std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&BaseWearingItem::Construct>;

    // Fills `Sprites` (and `Masks`) from the kind's renderer fields and gives every slot a fresh
    // loader and nothing to show. Called for a scene-placed group once and for a pooled group every
    // time it is taken.
    virtual void Initialize() = 0;

    // Starts a request on every slot that `metadata` names and empties the others (they show
    // nothing after the next apply); the combined result of the started requests.
    Platform::Task<ItemLoadingResult> LoadAllImages(const ImageMap& metadata, int version);
    // One slot's request (see the header's paragraph on requests).
    Platform::Task<ItemLoadingResult> LoadItemImage(std::pair<int, int> offsets, std::string url,
                                                    Shared::Models::Dressup::Bidirectional::DressupImageType imageType,
                                                    int version);
    // Adopts what was loaded and shows it: each renderer and mask container is active exactly when
    // its slot shows a picture.
    void ApplyLoaded();
    // Stops every slot's load: the pending requests end with `Cancel`; what is shown stays.
    void Cancel();
    // Drops everything the group shows and hides it, before it goes back to the pool.
    void Release();

    // The renderers and mask containers by the picture kind they show.
    const std::map<Shared::Models::Dressup::Bidirectional::DressupImageType,
                   Platform::Engine::Ref<Platform::Engine::SpriteRenderer>>&
    Renderers() const
    {
        return Sprites;
    }
    // The slot's state, for tests and tools.
    const std::string& ShownUrl(Shared::Models::Dressup::Bidirectional::DressupImageType type) const;
    const std::string& LoadedUrl(Shared::Models::Dressup::Bidirectional::DressupImageType type) const;
    bool IsPending(Shared::Models::Dressup::Bidirectional::DressupImageType type) const;
    const std::optional<Platform::Engine::Sprite>& ShownSprite(
        Shared::Models::Dressup::Bidirectional::DressupImageType type) const;

    // The pivot of the item's picture of that kind; InvalidOperationException naming `record`
    // when its offsets have no entry for it.
    static std::pair<int, int> PivotOf(const Platform::Nullable<Shared::Models::Dressup::Bidirectional::DressupOffsets>& offsets,
                                       Shared::Models::Dressup::Bidirectional::DressupImageType type,
                                       const std::string& record);

protected:
    BaseWearingItem() = default;

    void OnDestroy() override;

    // The slots of the kind, in its order.
    void SetAvailableTypes(const std::vector<Shared::Models::Dressup::Bidirectional::DressupImageType>& types);

    std::map<Shared::Models::Dressup::Bidirectional::DressupImageType, Platform::Engine::Ref<Platform::Engine::SpriteRenderer>>
        Sprites;
    std::map<Shared::Models::Dressup::Bidirectional::DressupImageType, Platform::Engine::Ref<CategoryMaskContainer>> Masks;

private:
    struct Slot
    {
        // Shown now; the slot owns its texture.
        std::optional<Platform::Engine::Sprite> cachedSprite;
        // Loaded for the next apply; its loader still owns it.
        std::optional<Platform::Engine::Sprite> loadingSprite;
        std::string loadedUrl;
        std::string cachedUrl;
        std::unique_ptr<ApplicationLayer::ImageLoader> loader;
        // The request waiting for the slot's loader, and the address it loads.
        std::optional<Platform::TaskCompletionSource<ItemLoadingResult>> pending;
        std::string pendingUrl;
    };

    using Pending = Platform::TaskCompletionSource<ItemLoadingResult>;

    Slot* FindSlot(Shared::Models::Dressup::Bidirectional::DressupImageType type);
    const Slot* FindSlot(Shared::Models::Dressup::Bidirectional::DressupImageType type) const;
    Slot& RequireSlot(Shared::Models::Dressup::Bidirectional::DressupImageType type);
    // Ends the slot's pending request, if any, with `result` (its awaiter resumes inside the call).
    static void EndPending(Slot& slot, ItemLoadingResult result);
    // Stops the slot's loader (its loaded picture goes with it, so the next apply keeps what is
    // shown) and hands the pending request, if any, to `superseded` without ending it.
    static void StopLoading(Slot& slot, std::vector<Pending>& superseded);
    // Ends the requests that a change of the slots took over, with `Cancel`.
    // NOTE: always the last step of an operation: the awaiters resume inside it and may make new
    // requests on this very group, which then find its slots consistent.
    static void EndSuperseded(std::vector<Pending>& superseded);
    // Ends every slot: loaders stopped, shown pictures destroyed, requests handed on.
    void DropSlots(std::vector<Pending>& superseded);
    Platform::ILogger& Log() const;

    std::shared_ptr<Platform::ILogger> _logger;
    std::vector<Shared::Models::Dressup::Bidirectional::DressupImageType> _types;
    std::map<Shared::Models::Dressup::Bidirectional::DressupImageType, Slot> _slots;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
