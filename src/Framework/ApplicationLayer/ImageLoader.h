#pragma once

// The image loader: the one way a screen shows a remote picture. A view makes a loader, names the
// picture's address and content version, the UI images (or sprite renderers) that shall show it,
// placeholders and callbacks, optionally ties the loader's life to an engine object, and starts
// it. A run takes the picture from the on-disk texture cache when a current copy is stored there
// (its stored version at least the one asked for, stored for this very address), and otherwise
// downloads it over HTTP (the URL policy applies at every one of up to 32 redirects; characters
// outside ASCII go percent-encoded), decodes it within the engine's picture limits and hands the
// bytes to the cache; a download that does not decode is an error of the run and is not cached.
// A large picture, from either place, decodes on the engine's decoding thread and arrives on a
// later frame (see ImageConversion). The texture becomes a sprite that every target receives.
//
// The pool: all loaders share one static pool. A run admitted as a cache hit starts at once; a
// web load starts while fewer than six runs are in progress, and otherwise evicts a run that has
// lasted more than `MaxLoadingTimeSec` seconds of game time or waits in the queue, first in, first
// out. A finishing run hands its slot to the first queued loader before it leaves the running
// list. The pool receives its cache service and logger when the container first makes the cache
// service; a load started before that fails as an error of that load.
//
// Order of events of one run: the loading placeholder on every target (none clears them) and
// the start action; then one ending, each of which releases the run's slot exactly once:
//   succeeded - the sprite on every target, the downloaded action, the end action, the release;
//   failed    - the release, the error line "<address> <message>", the error action, the error
//               placeholder on every target when one is set (the targets keep what they show);
//   cancelled - nothing but the release; the cancel action follows once the run has ended.
// Every wait of a run (the metadata read included) is bound to its cancellation, so a restart
// (`StartLoading` while running) or `Dispose` ends the run inside that call: the cancelled run's
// sprite never arrives and its error action never runs. The loader destroys the
// sprite and texture it made before it starts again and when it is disposed.
//
// Ownership: the loader owns the sprite it made and its texture; placeholders stay the caller's.
// A target is held by a weak handle: a target destroyed before its picture arrives is skipped,
// and a made sprite that no live target took is destroyed with its texture at once. The pool
// holds loaders by pointer only while they wait or run; destroying a loader disposes it first
// (without running its callbacks) and takes it out of the pool.
//
// Threads: main thread only, the pool included (asserted in debug builds). Callbacks run on the
// main thread, inside the call that caused them; a callback may restart, dispose or destroy the
// loader that raised it.

#include "Framework/Core/ResourceCache/ICacheService.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer
{

class ImageLoaderCallbacks;

class ImageLoader final : public Platform::IDisposable
{
public:
    using TextureCache = ::Framework::Core::ResourceCache::ICacheService<Platform::Engine::Texture2D>;

    static constexpr const char* LogTag = "ImageLoader";
    // Game seconds after which a running load counts as stuck.
    static constexpr int MaxLoadingTimeSec = 20;
    static constexpr int AnisoLevel = 0;
    static constexpr Platform::Engine::TextureWrapMode WrapMode = Platform::Engine::TextureWrapMode::Clamp;
    // Web loads are admitted while the running list holds at most this many (so up to six run).
    static constexpr std::size_t MaxConcurrentLoaders = 5;

    ImageLoader();
    ~ImageLoader() override;
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    ImageLoader& WithUrl(std::string url);
    ImageLoader& WithVersion(int32_t version);
    // No stored picture is used and nothing is written to the cache.
    ImageLoader& IgnoreCache(bool ignore);
    // Kept for the screens that chain it; it changes nothing.
    ImageLoader& WithKillTime(Platform::DateTime killTime);
    // The made sprite's pivot in pixels: x from the picture's left edge, y from its top edge (the
    // centre when none is set).
    ImageLoader& SetPivot(Platform::Engine::Vector2 pivot);
    // Each call adds a target; every target receives every sprite.
    ImageLoader& Into(Platform::Engine::Image& image);
    ImageLoader& Into(Platform::Engine::SpriteRenderer& renderer);
    ImageLoader& SetLoadingPlaceholder(std::optional<Platform::Engine::Sprite> sprite);
    ImageLoader& SetErrorPlaceholder(std::optional<Platform::Engine::Sprite> sprite);
    // Each replaces the handler set before.
    ImageLoader& WithStartAction(std::function<void()> action);
    ImageLoader& WithDownloadedAction(std::function<void(const Platform::Engine::Sprite&)> action);
    ImageLoader& WithErrorAction(std::function<void(const std::string&)> action);
    ImageLoader& WithEndAction(std::function<void()> action);
    ImageLoader& WithCancelAction(std::function<void()> action);
    // Lifetime bindings, all on the lifetime component of the first bound object while it lives:
    // `StartLoading` each time it is enabled, `Dispose` when it is destroyed, disabled, or both.
    ImageLoader& LoadOnEnable(Platform::Engine::Component& component);
    ImageLoader& DisposeOnDestroy(Platform::Engine::Component& component);
    ImageLoader& DisposeOnDisable(Platform::Engine::Component& component);
    ImageLoader& DisposeWith(Platform::Engine::Component& component);

    // Starts loading, or restarts a running load (the old run ends as cancelled). Nothing happens
    // without an address.
    void StartLoading();
    // Cancels a running load, destroys the made sprite with its texture, releases the loader's
    // slot, clears the callbacks and the pivot and takes the loader out of the pool. The address,
    // version, flags, placeholders, targets and lifetime bindings stay: a later start loads again.
    void Dispose() override;

    const std::string& Url() const { return _url; }
    int32_t Version() const { return _version; }
    // From the start of a run until it ends.
    bool IsLoading() const { return _loading; }
    // The sprite of the last successful run, owned by the loader.
    const std::optional<Platform::Engine::Sprite>& CreatedSprite() const { return _createdSprite; }
    // Hands that sprite's texture over to the caller: the loader forgets the sprite, so neither a
    // restart nor `Dispose` destroys the texture.
    void ReleaseCreatedSprite() { _createdSprite.reset(); }

    // The pool's cache service and logger, set by the cache installer when the container makes
    // the cache service (a null logger stands for the engine's default logger).
    static std::shared_ptr<TextureCache> TextureCacheService();
    static void SetTextureCacheService(std::shared_ptr<TextureCache> service);
    static std::shared_ptr<Platform::ILogger> Logger();
    static void SetLogger(std::shared_ptr<Platform::ILogger> logger);
    // The loaders waiting for a slot, first served first (a loader started twice while waiting
    // stands there twice), and the loaders whose run holds a slot.
    static const std::vector<ImageLoader*>& Queue();
    static const std::vector<ImageLoader*>& CurrentlyLoading();
    // Forgets the pool: its lists, cache service and logger (test fixtures).
    static void ResetPool();

private:
    // Puts a sprite (or none) on its target; false when the target is gone.
    using SpriteSetter = std::function<bool(const std::optional<Platform::Engine::Sprite>&)>;
    struct Lifetime
    {
    };
    using Guard = std::weak_ptr<Lifetime>;

    // The pool.
    static bool IsHaveFreeWebLoader();
    static void HandleWebLoadersOverflow(ImageLoader& loader);
    static bool TryToRemoveStuckLoader();
    static void StartLoad(ImageLoader& loader);
    static void CompleteLoad(ImageLoader& loader, std::uint64_t slot);
    static void TakeNewLoadProcess();

    bool IsCanBeLoadedFromCache() const;
    Platform::Task<> StartLoadingInternal();
    // Ends the current run's state (its cancellation source and the loading flag).
    void EndRun();
    // Runs the completion hook when `slot` is still the loader's current hold on the pool.
    void ReleaseSlot(std::uint64_t slot);
    void Finish(std::shared_ptr<Platform::Engine::Texture2D> texture, std::uint64_t slot);
    void ShowError(const std::string& message);
    void CancelLoading();
    // Puts the sprite on every live target; false when there were targets and none lives.
    bool SetSprite(const std::optional<Platform::Engine::Sprite>& sprite);
    ImageLoaderCallbacks& Callbacks(Platform::Engine::Component& component);
    Guard MakeGuard() const { return _lifetime; }
    static float GameTime();

    std::string _url;
    int32_t _version = 0;
    bool _ignoreCache = false;
    bool _loading = false;
    std::optional<Platform::Engine::Sprite> _loadingPlaceholder;
    std::optional<Platform::Engine::Sprite> _errorPlaceholder;
    std::optional<Platform::Engine::Vector2> _pivot;
    Platform::Engine::Ref<ImageLoaderCallbacks> _callbacks;
    std::optional<Platform::CancellationTokenSource> _cancellationToken;
    std::vector<SpriteSetter> _setSprite;
    std::optional<Platform::Engine::Sprite> _createdSprite;
    float _startLoadTime = 0.0f;

    std::function<void()> _startAction;
    std::function<void()> _end;
    // The pool's completion hook of the slot the loader holds; never set by callers.
    std::function<void()> _fin;
    std::function<void()> _cancel;
    std::function<void(const Platform::Engine::Sprite&)> _downloaded;
    std::function<void(const std::string&)> _error;

    // Which run is current: a run that a restart or disposal overtook ends without touching the
    // loader again.
    std::uint64_t _runId = 0;
    // Which hold on a pool slot is current (one per `StartLoad`) and the one the current run
    // took: a run overtaken while its slot was handed to a newer run releases nothing.
    std::uint64_t _slotGeneration = 0;
    std::uint64_t _runSlot = 0;
    // The listeners of the lifetime bindings (they call this loader, so it removes them first).
    std::vector<Platform::Rx::Disposable> _bindings;
    // Expires when the loader is gone: code that called out to a callback checks it before it
    // touches the loader again.
    std::shared_ptr<Lifetime> _lifetime = std::make_shared<Lifetime>();
};

} // namespace Drapo::ApplicationLayer
