#include "Framework/ApplicationLayer/ImageLoader.h"

#include "Framework/ApplicationLayer/ImageLoaderCallbacks.h"
#include "Framework/Core/Extensions/LudorObjectExtensions.h"
#include "Framework/Core/Extensions/Texture2DExtension.h"
#include "Framework/Core/Extensions/TextureExtensions.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Assert.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAny.h"
#include "Platform/Tasks/WithCancellation.h"
#include "Platform/Text/PercentEncoding.h"

#include <algorithm>
#include <charconv>

namespace Drapo::ApplicationLayer
{

using ::Framework::Core::Extensions::TextureExtensions;
using ::Framework::Core::ResourceCache::ResourceLoadResult;
using ::Framework::Core::ResourceCache::ResourceMeta;
using ::Framework::Logger::LoggerExtensions;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;

namespace
{

constexpr const char* UrlNotSetMessage = "Url has not been set. Use 'WithUrl' function to set image url.";
constexpr const char* NoCacheServiceMessage = "Texture cache service has not been set yet.";

struct Pool
{
    std::vector<ImageLoader*> queue;
    std::vector<ImageLoader*> currentlyLoading;
    std::shared_ptr<ImageLoader::TextureCache> textureCacheService;
    std::shared_ptr<Platform::ILogger> logger;
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

// The picture at the address over HTTP (the URL policy applies), decoded within the engine's
// picture limits; a reply that is not a success, a failed transfer or bytes that do not decode
// are a result without texture carrying why. A decoded download is handed to the cache unless
// `ignoreCache`; a failure of that step is logged and the picture is still shown.
Platform::Task<ResourceLoadResult<Texture2D>> LoadFromWebAsync(std::shared_ptr<ImageLoader::TextureCache> service,
                                                               std::shared_ptr<Platform::ILogger> logger,
                                                               std::string url, int32_t version, bool ignoreCache,
                                                               Platform::CancellationToken token)
{
    ResourceLoadResult<Texture2D> result;
    Platform::Net::HttpRequest request;
    // The address as it goes on the wire: bytes outside ASCII (an address with such characters,
    // as the server may send one) percent-encoded, the reserved characters as written.
    request.Url = Platform::Text::PercentEncoding::EscapeNonAscii(url);
    // As the engine's web request does: a picture host may answer with a redirect.
    request.FollowRedirects = true;
    request.MaxRedirects = 32;
    Platform::Net::HttpClient client;
    Platform::Net::HttpResponse response;
    bool answered = false;
    try
    {
        response = co_await client.SendAsync(std::move(request), token);
        answered = true;
    }
    catch (const Platform::OperationCanceledException&)
    {
        throw;
    }
    catch (const Platform::TimeoutException&)
    {
        result.Error = "Request timeout";
    }
    catch (const Platform::Net::NetworkException& e)
    {
        result.Error = e.Message();
    }
    if (!answered)
        co_return result;
    token.ThrowIfCancellationRequested();
    if (!response.IsSuccessStatusCode())
    {
        result.Error = "HTTP/1.1 " + std::to_string(response.StatusCode) + " " + response.ReasonPhrase;
        co_return result;
    }

    auto texture = std::make_shared<Texture2D>(1, 1);
    try
    {
        Platform::Engine::DecodedImage image = co_await Platform::Engine::ImageConversion::DecodeAsync(
            std::span(reinterpret_cast<const uint8_t*>(response.Body.data()), response.Body.size()), token);
        texture->LoadImage(std::move(image));
    }
    catch (const Platform::FormatException& e)
    {
        // Not a picture the engine accepts: nothing reaches the cache.
        texture->Destroy();
        result.Error = e.Message();
        co_return result;
    }

    if (!ignoreCache)
    {
        std::exception_ptr saveFailure;
        try
        {
            std::vector<uint8_t> bytes(response.Body.begin(), response.Body.end());
            co_await service->SaveAsync(std::move(bytes), url, version);
        }
        catch (...)
        {
            saveFailure = std::current_exception();
        }
        if (saveFailure)
            LoggerExtensions::LogErrorException(logger.get(), ImageLoader::LogTag, saveFailure,
                                                "Failed to Save Downloaded Texture Cash");
    }
    result.Resource = std::move(texture);
    co_return result;
}

std::string FloatText(float value)
{
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace

ImageLoader::ImageLoader() = default;

ImageLoader::~ImageLoader()
{
    // The bindings go first, so that no engine event reaches the loader while it ends; then the
    // run ends and the slot is handed on without any of the caller's callbacks running.
    for (auto& binding : _bindings)
        binding.Dispose();
    _bindings.clear();
    _startAction = nullptr;
    _end = nullptr;
    _cancel = nullptr;
    _downloaded = nullptr;
    _error = nullptr;
    Dispose();
    auto& pool = ThePool();
    std::erase(pool.queue, this);
    std::erase(pool.currentlyLoading, this);
}

ImageLoader& ImageLoader::WithUrl(std::string url)
{
    _url = std::move(url);
    return *this;
}

ImageLoader& ImageLoader::WithVersion(int32_t version)
{
    _version = version;
    return *this;
}

ImageLoader& ImageLoader::IgnoreCache(bool ignore)
{
    _ignoreCache = ignore;
    return *this;
}

ImageLoader& ImageLoader::WithKillTime(Platform::DateTime)
{
    return *this;
}

ImageLoader& ImageLoader::SetPivot(Platform::Engine::Vector2 pivot)
{
    _pivot = pivot;
    return *this;
}

ImageLoader& ImageLoader::Into(Platform::Engine::Image& image)
{
    _setSprite.push_back([target = Platform::Engine::Ref<Platform::Engine::Image>(image)](
                             const std::optional<Sprite>& sprite)
                         {
                             if (!target)
                                 return false;
                             target->SetSprite(sprite);
                             return true;
                         });
    return *this;
}

ImageLoader& ImageLoader::Into(Platform::Engine::SpriteRenderer& renderer)
{
    _setSprite.push_back([target = Platform::Engine::Ref<Platform::Engine::SpriteRenderer>(renderer)](
                             const std::optional<Sprite>& sprite)
                         {
                             if (!target)
                                 return false;
                             target->SetSprite(sprite);
                             return true;
                         });
    return *this;
}

ImageLoader& ImageLoader::SetLoadingPlaceholder(std::optional<Sprite> sprite)
{
    _loadingPlaceholder = std::move(sprite);
    return *this;
}

ImageLoader& ImageLoader::SetErrorPlaceholder(std::optional<Sprite> sprite)
{
    _errorPlaceholder = std::move(sprite);
    return *this;
}

ImageLoader& ImageLoader::WithStartAction(std::function<void()> action)
{
    _startAction = std::move(action);
    return *this;
}

ImageLoader& ImageLoader::WithDownloadedAction(std::function<void(const Sprite&)> action)
{
    _downloaded = std::move(action);
    return *this;
}

ImageLoader& ImageLoader::WithErrorAction(std::function<void(const std::string&)> action)
{
    _error = std::move(action);
    return *this;
}

ImageLoader& ImageLoader::WithEndAction(std::function<void()> action)
{
    _end = std::move(action);
    return *this;
}

ImageLoader& ImageLoader::WithCancelAction(std::function<void()> action)
{
    _cancel = std::move(action);
    return *this;
}

ImageLoaderCallbacks& ImageLoader::Callbacks(Platform::Engine::Component& component)
{
    if (auto* callbacks = _callbacks.Get())
        return *callbacks;
    auto& callbacks = ::Framework::Core::Extensions::LudorObjectExtensions::GetOrAddComponent<ImageLoaderCallbacks>(
        component.GetGameObject());
    _callbacks.Reset(&callbacks);
    return callbacks;
}

// The listeners call this loader through a raw pointer: the loader disposes them when it ends.
ImageLoader& ImageLoader::LoadOnEnable(Platform::Engine::Component& component)
{
    _bindings.push_back(Callbacks(component).EnableObject.AddListener([this] { StartLoading(); }));
    return *this;
}

ImageLoader& ImageLoader::DisposeOnDestroy(Platform::Engine::Component& component)
{
    _bindings.push_back(Callbacks(component).DestroyObject.AddListener([this] { Dispose(); }));
    return *this;
}

ImageLoader& ImageLoader::DisposeOnDisable(Platform::Engine::Component& component)
{
    _bindings.push_back(Callbacks(component).Disable.AddListener([this] { Dispose(); }));
    return *this;
}

ImageLoader& ImageLoader::DisposeWith(Platform::Engine::Component& component)
{
    auto& callbacks = Callbacks(component);
    _bindings.push_back(callbacks.DestroyObject.AddListener([this] { Dispose(); }));
    _bindings.push_back(callbacks.Disable.AddListener([this] { Dispose(); }));
    return *this;
}

// The pool.

std::shared_ptr<ImageLoader::TextureCache> ImageLoader::TextureCacheService()
{
    return ThePool().textureCacheService;
}

void ImageLoader::SetTextureCacheService(std::shared_ptr<TextureCache> service)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ThePool().textureCacheService = std::move(service);
}

std::shared_ptr<Platform::ILogger> ImageLoader::Logger()
{
    return ThePool().logger;
}

void ImageLoader::SetLogger(std::shared_ptr<Platform::ILogger> logger)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ThePool().logger = std::move(logger);
}

const std::vector<ImageLoader*>& ImageLoader::Queue()
{
    return ThePool().queue;
}

const std::vector<ImageLoader*>& ImageLoader::CurrentlyLoading()
{
    return ThePool().currentlyLoading;
}

void ImageLoader::ResetPool()
{
    auto& pool = ThePool();
    pool.queue.clear();
    pool.currentlyLoading.clear();
    pool.textureCacheService.reset();
    pool.logger.reset();
}

float ImageLoader::GameTime()
{
    auto* engine = Platform::Engine::Engine::Current();
    return engine != nullptr ? static_cast<float>(engine->Driver().Time().TotalSeconds()) : 0.0f;
}

bool ImageLoader::IsHaveFreeWebLoader()
{
    return ThePool().currentlyLoading.size() <= MaxConcurrentLoaders;
}

bool ImageLoader::IsCanBeLoadedFromCache() const
{
    auto service = TextureCacheService();
    if (!service)
        return false;
    auto& store = service->ImageCache();
    const std::string fileName = store.GetFileName(_url);
    return store.MetaExists(fileName) && store.ResourceExists(fileName);
}

void ImageLoader::HandleWebLoadersOverflow(ImageLoader& loader)
{
    if (TryToRemoveStuckLoader())
        StartLoad(loader);
    else
        ThePool().queue.push_back(&loader);
}

bool ImageLoader::TryToRemoveStuckLoader()
{
    auto& running = ThePool().currentlyLoading;
    const float now = GameTime();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
    {
        ImageLoader* loader = *it;
        const float elapsed = now - loader->_startLoadTime;
        if (elapsed > static_cast<float>(MaxLoadingTimeSec))
        {
            LoggerExtensions::FallbackIfNull(Logger().get())
                .LogError(LogTag, "loader with url = " + Platform::EscapeControlCharacters(loader->_url) +
                                      " is stuck and was disposed. Loading time = " + FloatText(elapsed));
            loader->Dispose();
            return true;
        }
    }
    return false;
}

void ImageLoader::StartLoad(ImageLoader& loader)
{
    auto& running = ThePool().currentlyLoading;
    if (std::find(running.begin(), running.end(), &loader) == running.end())
        running.push_back(&loader);
    const std::uint64_t slot = ++loader._slotGeneration;
    // The hook lives in the loader, which takes itself out of the pool before it is gone.
    loader._fin = [&loader, slot] { CompleteLoad(loader, slot); };
    loader.StartLoadingInternal().Forget();
}

void ImageLoader::CompleteLoad(ImageLoader& loader, std::uint64_t slot)
{
    auto guard = loader.MakeGuard();
    // NOTE: the next loader starts before this one leaves the running list. It takes the slot
    // only when that keeps the web loads within the bound: a finishing cache hit, which never
    // needed a slot, has none to hand on while six downloads run.
    auto& running = ThePool().currentlyLoading;
    const bool holdsEntry = std::find(running.begin(), running.end(), &loader) != running.end();
    if (running.size() - (holdsEntry ? 1 : 0) <= MaxConcurrentLoaders)
        TakeNewLoadProcess();
    if (guard.expired() || loader._slotGeneration != slot)
        return;
    std::erase(ThePool().currentlyLoading, &loader);
    loader._fin = nullptr;
}

void ImageLoader::TakeNewLoadProcess()
{
    auto& queue = ThePool().queue;
    if (queue.empty())
        return;
    ImageLoader* next = queue.front();
    queue.erase(queue.begin());
    StartLoad(*next);
}

void ImageLoader::ReleaseSlot(std::uint64_t slot)
{
    if (!_fin || _slotGeneration != slot)
        return;
    auto fin = _fin;
    fin();
}

// The loader.

void ImageLoader::StartLoading()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_url.empty())
        return;
    auto guard = MakeGuard();
    if (_loading)
    {
        CancelLoading();
        if (guard.expired())
            return;
    }
    TextureExtensions::SafeDestroySprite(_createdSprite, false);
    if (IsCanBeLoadedFromCache() || IsHaveFreeWebLoader())
        StartLoad(*this);
    else
        HandleWebLoadersOverflow(*this);
}

void ImageLoader::EndRun()
{
    if (_cancellationToken)
    {
        _cancellationToken->Dispose();
        _cancellationToken.reset();
    }
    _loading = false;
}

void ImageLoader::CancelLoading()
{
    auto guard = MakeGuard();
    const std::uint64_t run = _runId;
    if (_cancellationToken)
    {
        // A run waiting on the source ends inside this call (releasing its slot).
        Platform::CancellationTokenSource source = *_cancellationToken;
        source.Cancel();
        if (guard.expired())
            return;
    }
    if (_loading && _runId == run)
    {
        // The run was not waiting (this came from one of its own callbacks): it ends here, as
        // cancelled, and notices when its callback returns.
        ++_runId;
        EndRun();
        ReleaseSlot(_runSlot);
        if (guard.expired())
            return;
    }
    if (_cancellationToken)
    {
        _cancellationToken->Dispose();
        _cancellationToken.reset();
    }
    if (_cancel)
    {
        auto cancel = _cancel;
        cancel();
    }
}

void ImageLoader::Dispose()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto guard = MakeGuard();
    if (_loading)
    {
        CancelLoading();
        if (guard.expired())
            return;
    }
    TextureExtensions::SafeDestroySprite(_createdSprite, false);
    if (_fin)
    {
        auto fin = _fin;
        fin();
        if (guard.expired())
            return;
    }
    _startAction = nullptr;
    _end = nullptr;
    _fin = nullptr;
    _cancel = nullptr;
    _downloaded = nullptr;
    _error = nullptr;
    auto& pool = ThePool();
    // One entry only: a loader started twice while it waited keeps its second turn.
    if (auto it = std::find(pool.queue.begin(), pool.queue.end(), this); it != pool.queue.end())
        pool.queue.erase(it);
    std::erase(pool.currentlyLoading, this);
    _pivot.reset();
}

bool ImageLoader::SetSprite(const std::optional<Sprite>& sprite)
{
    if (_setSprite.empty())
        return true;
    bool anyTarget = false;
    // A setter may end the loader's targets but not the loader: the list is copied for the walk.
    auto setters = _setSprite;
    for (const auto& setter : setters)
        anyTarget = setter(sprite) || anyTarget;
    return anyTarget;
}

// NOTE: the run holds a raw `this` across its waits. Every wait is bound to the run's
// cancellation source, and disposing or destroying the loader cancels it first, so the run ends
// inside that call; after each callback it checks the loader's guard and its run number before it
// touches the loader again.
Platform::Task<> ImageLoader::StartLoadingInternal()
{
    auto guard = MakeGuard();
    if (_cancellationToken && !_cancellationToken->IsCancellationRequested())
    {
        CancelLoading();
        if (guard.expired())
            co_return;
    }
    const std::uint64_t slot = _slotGeneration;
    if (_url.empty())
    {
        ReleaseSlot(slot);
        if (!guard.expired())
            ShowError(UrlNotSetMessage);
        co_return;
    }
    auto service = TextureCacheService();
    if (!service)
    {
        ReleaseSlot(slot);
        if (!guard.expired())
            ShowError(NoCacheServiceMessage);
        co_return;
    }

    const std::uint64_t run = ++_runId;
    _runSlot = slot;
    _loading = true;
    _startLoadTime = GameTime();
    _cancellationToken.emplace();
    const Platform::CancellationToken token = _cancellationToken->Token();
    SetSprite(_loadingPlaceholder);
    if (_startAction)
    {
        auto startAction = _startAction;
        startAction();
    }
    auto isCurrent = [this, &guard, run] { return !guard.expired() && _runId == run; };
    if (!isCurrent())
        co_return;

    const std::string url = _url;
    const int32_t version = _version;
    const bool ignoreCache = _ignoreCache;
    const std::string fileName = service->ImageCache().GetFileName(url);
    auto logger = Logger();

    bool cancelled = false;
    std::exception_ptr failure;
    ResourceLoadResult<Texture2D> result;
    std::optional<ResourceMeta> meta;
    std::exception_ptr metaFailure;
    try
    {
        meta = co_await Platform::WithCancellation(service->ImageCache().LoadMetaAsync(fileName), token);
    }
    catch (const Platform::OperationCanceledException&)
    {
        cancelled = true;
    }
    catch (...)
    {
        metaFailure = std::current_exception();
    }
    if (!isCurrent())
        co_return;
    if (metaFailure)
    {
        LoggerExtensions::FallbackIfNull(logger.get())
            .LogWarning(LogTag, Platform::VisitException(metaFailure, [](const std::exception& e)
                                                         { return Platform::ExceptionMessage(e); }));
    }
    // Addresses that differ only outside ASCII share a cache file: a copy stored for another
    // address is a miss.
    if (meta && meta->Name != url)
        meta.reset();

    if (!cancelled)
    {
        try
        {
            if (meta && meta->Version >= version && !ignoreCache)
                result = co_await Platform::WithCancellation(service->LoadFromCacheAsync(fileName), token);
            else
                result = co_await Platform::WithCancellation(
                    LoadFromWebAsync(service, logger, url, version, ignoreCache, token), token);
        }
        catch (const Platform::OperationCanceledException&)
        {
            cancelled = true;
        }
        catch (...)
        {
            failure = std::current_exception();
        }
    }
    if (!isCurrent())
    {
        // Overtaken while the picture was on its way: it is nobody's.
        if (result.Resource)
            TextureExtensions::SafeDestroyTexture(result.Resource);
        co_return;
    }

    EndRun();
    if (cancelled)
    {
        ReleaseSlot(slot);
        co_return;
    }
    if (failure)
    {
        ReleaseSlot(slot);
        if (!guard.expired())
            ShowError(Platform::VisitException(failure, [](const std::exception& e)
                                               { return Platform::ExceptionMessage(e); }));
        co_return;
    }
    if (!result.Resource)
    {
        ReleaseSlot(slot);
        if (!guard.expired())
            ShowError(result.Error);
        co_return;
    }
    Finish(std::move(result.Resource), slot);
}

void ImageLoader::Finish(std::shared_ptr<Texture2D> texture, std::uint64_t slot)
{
    auto guard = MakeGuard();
    // Our textures have no anisotropic filtering to set: `AnisoLevel` 0 is what they do.
    texture->SetWrapMode(WrapMode);
    Platform::Engine::Vector2 pivot{0.5f, 0.5f};
    if (_pivot)
        pivot = {_pivot->x / static_cast<float>(texture->Width()),
                 1.0f - _pivot->y / static_cast<float>(texture->Height())};
    Sprite sprite = ::Framework::Core::Extensions::Texture2DExtension::ToSprite(std::move(texture), pivot);
    _createdSprite = sprite;
    if (!SetSprite(sprite))
    {
        // Every target is gone: the picture would be nobody's.
        TextureExtensions::SafeDestroySprite(_createdSprite, false);
    }
    if (_downloaded)
    {
        auto downloaded = _downloaded;
        downloaded(sprite);
        if (guard.expired())
            return;
    }
    if (_end)
    {
        auto end = _end;
        end();
        if (guard.expired())
            return;
    }
    ReleaseSlot(slot);
}

void ImageLoader::ShowError(const std::string& message)
{
    auto guard = MakeGuard();
    // The address and a server's reason phrase are outside text: escaped, they stay on the line.
    LoggerExtensions::LogError(Logger().get(), Platform::EscapeControlCharacters(_url + " " + message));
    if (_error)
    {
        auto error = _error;
        error(message);
        if (guard.expired())
            return;
    }
    if (_errorPlaceholder)
        SetSprite(_errorPlaceholder);
}

} // namespace Drapo::ApplicationLayer
