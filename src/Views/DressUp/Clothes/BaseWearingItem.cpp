/*
 * Loads pictures into slots in the background and swaps them onto sprite renderers and mask
 * containers together. SetAvailableTypes creates the slots, LoadAllImages and LoadItemImage fill
 * them, and ApplyLoaded brings what arrived into view. In each slot cachedUrl and cachedSprite
 * describe what is shown, loadedUrl and loadingSprite what waits; comparing the two addresses
 * tells ApplyLoaded whether there is work. Ending a request can resume its awaiter at once, so
 * methods gather replaced requests in a local list and end them when the slots are consistent.
 */
#include "Views/DressUp/Clothes/BaseWearingItem.h"

#include "Framework/Core/Extensions/SpriteExtension.h"
#include "Framework/Core/Extensions/TextureExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Text/EnumTraits.h"
#include "Views/DressUp/Clothes/CategoryMaskContainer.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

using ::Framework::Core::Extensions::SpriteExtension;
using ::Framework::Core::Extensions::TextureExtensions;
using Shared::Models::Dressup::Bidirectional::DressupImageType;
using Shared::Models::Dressup::Bidirectional::DressupOffsets;

namespace
{

// The accessors return references, so the answer for a kind without a slot needs an object that
// outlives the call.
const std::string NoUrl;
const std::optional<Platform::Engine::Sprite> NoSprite;

} // namespace

BaseWearingItem::~BaseWearingItem()
{
    // A group destroyed without its destroy hook (never awake) still ends its requests.
    std::vector<Pending> superseded;
    // After OnDestroy has run, this pass finds no pending request unless one was made in between.
    DropSlots(superseded);
    EndSuperseded(superseded);
}

void BaseWearingItem::Construct(std::shared_ptr<Platform::ILogger> logger)
{
    _logger = std::move(logger);
}

Platform::ILogger& BaseWearingItem::Log() const
{
    return _logger ? *_logger : Platform::DefaultLogger();
}

std::pair<int, int> BaseWearingItem::PivotOf(const Platform::Nullable<DressupOffsets>& offsets, DressupImageType type,
                                             const std::string& record)
{
    // The offsets are keyed by the enumerator's text, so a change to that text breaks the lookup.
    const std::string name = Platform::Text::EnumToString(type);
    if (offsets.IsNull() || !offsets->Offsets)
        throw Platform::InvalidOperationException(record + " has no offsets, so its " + name +
                                                  " picture cannot be placed.");
    if (const auto* pivot = offsets->Offsets->TryGetValue(name))
        return *pivot;
    throw Platform::InvalidOperationException(record + " has no offsets for its " + name + " picture.");
}

// Returns null for an unknown kind, which the loader callbacks and accessors accept; RequireSlot
// throws instead. The pointer is good only until SetAvailableTypes rebuilds the map.
BaseWearingItem::Slot* BaseWearingItem::FindSlot(DressupImageType type)
{
    auto found = _slots.find(type);
    return found == _slots.end() ? nullptr : &found->second;
}

const BaseWearingItem::Slot* BaseWearingItem::FindSlot(DressupImageType type) const
{
    auto found = _slots.find(type);
    return found == _slots.end() ? nullptr : &found->second;
}

BaseWearingItem::Slot& BaseWearingItem::RequireSlot(DressupImageType type)
{
    if (Slot* slot = FindSlot(type))
        return *slot;
    throw Platform::InvalidOperationException(GetGameObject().Name() + " has no " + Platform::Text::EnumToString(type) +
                                              " slot.");
}

const std::string& BaseWearingItem::ShownUrl(DressupImageType type) const
{
    const Slot* slot = FindSlot(type);
    return slot ? slot->cachedUrl : NoUrl;
}

const std::string& BaseWearingItem::LoadedUrl(DressupImageType type) const
{
    const Slot* slot = FindSlot(type);
    return slot ? slot->loadedUrl : NoUrl;
}

bool BaseWearingItem::IsPending(DressupImageType type) const
{
    const Slot* slot = FindSlot(type);
    return slot && slot->pending.has_value();
}

const std::optional<Platform::Engine::Sprite>& BaseWearingItem::ShownSprite(DressupImageType type) const
{
    const Slot* slot = FindSlot(type);
    return slot ? slot->cachedSprite : NoSprite;
}

void BaseWearingItem::EndPending(Slot& slot, ItemLoadingResult result)
{
    if (!slot.pending)
        return;
    // NOTE: taken off the slot before it is set: the awaiter resumes inside this call and may make
    // the slot's next request.
    auto pending = std::move(*slot.pending);
    slot.pending.reset();
    slot.pendingUrl.clear();
    pending.TrySetResult(result);
}

void BaseWearingItem::StopLoading(Slot& slot, std::vector<Pending>& superseded)
{
    if (slot.pending)
    {
        superseded.push_back(std::move(*slot.pending));
        slot.pending.reset();
        slot.pendingUrl.clear();
    }
    // A running loader reports its cancellation here; the request was taken off the slot first,
    // so that report ends nothing and the caller ends the request once the slot is consistent.
    if (slot.loader)
        slot.loader->Dispose();
    // What was loaded goes with the loader: the next apply keeps what is shown.
    slot.loadingSprite.reset();
    // Equal addresses make ApplyLoaded skip the slot, which is how the shown picture survives a
    // cancelled or failed load.
    slot.loadedUrl = slot.cachedUrl;
}

void BaseWearingItem::EndSuperseded(std::vector<Pending>& superseded)
{
    auto ending = std::move(superseded);
    superseded.clear();
    for (auto& pending : ending)
        pending.TrySetResult(ItemLoadingResult::Cancel);
}

void BaseWearingItem::SetAvailableTypes(const std::vector<DressupImageType>& types)
{
    std::vector<Pending> superseded;
    DropSlots(superseded);
    // Destroys the old loaders along with their slots. The replaced requests end only after the
    // new slots exist, so a resumed awaiter can already use them.
    _slots.clear();
    _types = types;
    for (DressupImageType type : types)
        _slots[type].loader = std::make_unique<ApplicationLayer::ImageLoader>();
    EndSuperseded(superseded);
}

void BaseWearingItem::DropSlots(std::vector<Pending>& superseded)
{
    // Nothing in this loop may resume an awaiter: one that called SetAvailableTypes would clear
    // the map being iterated.
    for (auto& [type, slot] : _slots)
    {
        StopLoading(slot, superseded);
        TextureExtensions::SafeDestroySprite(slot.cachedSprite, false);
        slot.cachedUrl.clear();
        slot.loadedUrl.clear();
    }
}

void BaseWearingItem::OnDestroy()
{
    std::vector<Pending> superseded;
    DropSlots(superseded);
    EndSuperseded(superseded);
}

Platform::Task<ItemLoadingResult> BaseWearingItem::LoadAllImages(const ImageMap& metadata, int version)
{
    std::vector<Platform::Task<ItemLoadingResult>> loads;
    std::vector<Pending> superseded;
    for (DressupImageType type : _types)
    {
        // Kinds missing from metadata are emptied first. Clearing cachedUrl but not cachedSprite
        // leaves the old picture visible until ApplyLoaded, which then destroys it.
        if (metadata.contains(type))
            continue;
        Slot& slot = RequireSlot(type);
        StopLoading(slot, superseded);
        slot.loadedUrl.clear();
        slot.cachedUrl.clear();
    }
    EndSuperseded(superseded);
    // Iterates over a copy, because starting a load can resume awaiters, and one of them may
    // replace _types through SetAvailableTypes.
    for (DressupImageType type : std::vector<DressupImageType>(_types))
    {
        auto entry = metadata.find(type);
        if (entry != metadata.end())
            loads.push_back(LoadItemImage(entry->second.Offsets, entry->second.Url, type, version));
    }
    return WhenAllLoads(std::move(loads));
}

Platform::Task<ItemLoadingResult> BaseWearingItem::LoadItemImage(std::pair<int, int> offsets, std::string url,
                                                                 DressupImageType imageType, int version)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Slot& slot = RequireSlot(imageType);
    std::vector<Pending> superseded;
    if (url.empty())
    {
        // An empty address still stops the load already running on the slot, while the shown
        // picture stays.
        StopLoading(slot, superseded);
        Log().LogError(LogTag, "Url is empty");
        EndSuperseded(superseded);
        return Platform::Task<ItemLoadingResult>::FromResult(ItemLoadingResult::ErrorOccured);
    }
    // Going back to the shown picture also drops whatever was loading: with A shown and B on its
    // way, a request for A stops B and succeeds at once.
    if (url == slot.cachedUrl)
    {
        StopLoading(slot, superseded);
        slot.loadedUrl = url;
        EndSuperseded(superseded);
        return Platform::Task<ItemLoadingResult>::FromResult(ItemLoadingResult::Success);
    }
    // Only a pending request matches here. A picture that has arrived but is not yet applied has
    // no pending request, so asking for it again drops it and loads it anew.
    if (slot.pending && slot.pendingUrl == url)
    {
        // The same picture is on its way: the newer request takes over the running load.
        superseded.push_back(std::move(*slot.pending));
        slot.pending.emplace();
        auto result = slot.pending->Task();
        EndSuperseded(superseded);
        return result;
    }

    StopLoading(slot, superseded);
    slot.pending.emplace();
    slot.pendingUrl = url;
    // The task is taken now because the calls below may end this request or move it off the slot.
    auto result = slot.pending->Task();
    // The loader's callbacks call this group through a raw pointer: the loader belongs to the
    // slot, and it is disposed (which clears its callbacks) or destroyed before the group goes.
    slot.loader->WithUrl(url)
        .WithVersion(version)
        .SetPivot({static_cast<float>(offsets.first), static_cast<float>(offsets.second)})
        .WithDownloadedAction(
            [this, imageType, url](const Platform::Engine::Sprite& sprite)
            {
                // The slot is looked up again by kind, since the map may have been rebuilt after
                // the load was set up.
                Slot* loaded = FindSlot(imageType);
                if (loaded == nullptr)
                    return;
                // Sprite and address are stored before the request ends, so an awaiter that calls
                // ApplyLoaded straight away finds them. The slot must not be touched after
                // EndPending.
                loaded->loadingSprite = sprite;
                loaded->loadedUrl = url;
                EndPending(*loaded, ItemLoadingResult::Success);
            })
        .WithErrorAction(
            [this, imageType, url](const std::string& message)
            {
                // Neither loadedUrl nor loadingSprite changes on failure, so the next apply keeps
                // the shown picture.
                Log().LogError(LogTag, Platform::EscapeControlCharacters(message + " - url: " + url));
                if (Slot* failed = FindSlot(imageType))
                    EndPending(*failed, ItemLoadingResult::ErrorOccured);
            })
        .WithCancelAction(
            [this, imageType, url]
            {
                Log().Log(LogTag, Platform::EscapeControlCharacters("item loading canceled - url: " + url));
                if (Slot* cancelled = FindSlot(imageType))
                    EndPending(*cancelled, ItemLoadingResult::Cancel);
            });
    // The earlier request ends before the new load starts: a picture served at once then ends
    // the new one with its own result.
    EndSuperseded(superseded);
    // An awaiter resumed just above may have used this slot. Say B replaced A: if A's awaiter asks
    // for C, pendingUrl is now C and B must not start the loader again; if it asks for B, that
    // request joined the pending one without starting the loader, so it is started here.
    if (Slot* started = FindSlot(imageType); started != nullptr && started->pending && started->pendingUrl == url)
        started->loader->StartLoading();
    return result;
}

void BaseWearingItem::ApplyLoaded()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    for (auto& [type, slot] : _slots)
    {
        // The check for an empty address matters: a slot emptied by LoadAllImages has "" on both
        // sides and would otherwise be skipped with its old sprite still showing. With A shown and
        // B still loading both addresses are A, so an early apply changes nothing.
        if (!slot.cachedUrl.empty() && slot.cachedUrl == slot.loadedUrl)
            continue;
        TextureExtensions::SafeDestroySprite(slot.cachedSprite, false);
        if (slot.loadingSprite)
        {
            // The shown sprite is a second sprite over the loaded texture, which the slot now owns.
            slot.cachedSprite = SpriteExtension::Copy(*slot.loadingSprite);
            // The loader gives up the sprite before it is destroyed here, so that the two do not
            // both own it. The texture has to survive, since cachedSprite draws from it.
            if (slot.loader)
                slot.loader->ReleaseCreatedSprite();
            TextureExtensions::SafeDestroySprite(slot.loadingSprite, true);
            slot.cachedUrl = slot.loadedUrl;
        }
        else
        {
            // Nothing shown: a later request for the old address loads it again.
            slot.cachedUrl.clear();
        }
    }
    // Goes through the renderers, not the slots, so a renderer whose kind has no slot is hidden as
    // well. The has_value tests rely on SafeDestroySprite having emptied cachedSprite.
    for (auto& [type, renderer] : Sprites)
    {
        Platform::Engine::SpriteRenderer* target = renderer.Get();
        if (target == nullptr)
            continue;
        const Slot* slot = FindSlot(type);
        const bool shows = slot != nullptr && slot->cachedSprite.has_value();
        target->SetSprite(shows ? slot->cachedSprite : std::nullopt);
        target->GetGameObject().SetActive(shows);
    }
    for (auto& [type, container] : Masks)
    {
        CategoryMaskContainer* target = container.Get();
        if (target == nullptr)
            continue;
        const Slot* slot = FindSlot(type);
        const bool shows = slot != nullptr && slot->cachedSprite.has_value();
        target->GetGameObject().SetActive(shows);
        target->ApplyMaskSprite(shows ? slot->cachedSprite : std::nullopt);
    }
}

void BaseWearingItem::Cancel()
{
    std::vector<Pending> superseded;
    // Every loader is stopped before any request ends; otherwise a new request made by a resumed
    // awaiter could be stopped by the rest of this loop.
    for (auto& [type, slot] : _slots)
        StopLoading(slot, superseded);
    EndSuperseded(superseded);
}

void BaseWearingItem::Release()
{
    std::vector<Pending> superseded;
    DropSlots(superseded);
    // With every slot now empty, this apply clears and deactivates all renderers and mask
    // containers. It runs before the requests end, so pictures an awaiter asks for next are not
    // affected by it.
    ApplyLoaded();
    EndSuperseded(superseded);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
