/*
 * Runs ImageLoader end to end against an in-process picture server, with CacheTest's real service
 * and file store behind it. A load that the store can serve needs no pool slot; one that goes to
 * the web takes one of six slots or waits in the queue. The pool and the queue are static and
 * shared by all loaders, so the tests read them through ImageLoader itself, and each test gets its
 * services installed by the fixture. Outcomes arrive through callbacks, which Reports counts,
 * mostly while Pump steps frames.
 */
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Extensions/Texture2DExtension.h"
#include "PictureSwitches.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/Net/TestDevServer.h"
#include "TextureCache/CacheTestSupport.h"

#include <cctype>
#include <gtest/gtest.h>

namespace
{

using Drapo::ApplicationLayer::ImageLoader;
using DevServer::PictureFault;
using DevServer::PictureFaultKind;
using Platform::Engine::Image;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;

// Longer than Pump's default limit of 15 seconds, so a picture with this delay does not arrive
// during a single wait.
constexpr std::chrono::milliseconds Stuck{30'000};

// What one loader reported.
struct Reports
{
    int started = 0;
    int downloaded = 0;
    int ended = 0;
    int cancelled = 0;
    std::vector<std::string> errors;
    // Keeps the last delivered sprite, and with it a reference to its texture, so a test can still
    // ask about the texture after the loader has destroyed it.
    std::optional<Sprite> sprite;

    // The callbacks capture this object's address, so it must not move while they are attached. It
    // may be destroyed before its loader, as the tests' locals are, because a loader's destructor
    // runs no callbacks.
    ImageLoader& Attach(ImageLoader& loader)
    {
        return loader.WithStartAction([this] { ++started; })
            .WithDownloadedAction(
                [this](const Sprite& s)
                {
                    ++downloaded;
                    sprite = s;
                })
            .WithEndAction([this] { ++ended; })
            .WithCancelAction([this] { ++cancelled; })
            .WithErrorAction([this](const std::string& message) { errors.push_back(message); });
    }
};

class ImageLoaderTest : public Support::CacheTest
{
protected:
    // As a member of the derived class this is built after CacheTest's constructor, when the
    // service exists, and is destroyed before the service is released.
    Support::ScopedImageLoaderServices pool{service, Platform::DefaultLoggerShared()};

    std::string Content(const std::string& name, const std::string& query = "") const
    {
        return server.BaseUrl() + "content/" + name + query;
    }
    DevServer::PictureSwitches& Pictures() { return server.Server().Pictures(); }
    void MakeSlow(const std::string& name, std::chrono::milliseconds delay = Stuck)
    {
        Pictures().SetFault(name, {PictureFaultKind::Slow, delay});
    }

    static Image& NewImage(const std::string& name = "target")
    {
        return Platform::Engine::GameObject::CreateWithTransform<Platform::Engine::RectTransform>(name)
            .AddComponent<Image>();
    }

    // Looks the record up by the address's file name, so two addresses with the same file name get
    // the same record; its Name tells whose it is.
    std::optional<Framework::Core::ResourceCache::ResourceMeta> MetaOf(const std::string& url)
    {
        return Await(store->LoadMetaAsync(store->GetFileName(url)));
    }

    // Counts the entries instead of looking for one, so a loader that held two slots would show as
    // 2.
    static int Running(const ImageLoader& loader)
    {
        const auto& running = ImageLoader::CurrentlyLoading();
        return static_cast<int>(std::count(running.begin(), running.end(), &loader));
    }

    // Declared last, so the server stops before the pool's services and the base fixture go; the
    // loaders are locals of the tests and are gone by then.
    Support::InProcessDevServer server;
};

TEST_F(ImageLoaderTest, AStoredVersionServesRequestsUpToItAndANewerOneDownloadsAndRewrites)
{
    auto& image = NewImage();
    ImageLoader loader;
    Reports reports;
    const std::string url = Content("a.png");
    // Nothing is stored yet, so this load goes to the server and leaves a record with version 3.
    reports.Attach(loader).WithUrl(url).WithVersion(3).Into(image).StartLoading();

    ASSERT_TRUE(Pump([&] { return reports.downloaded == 1; }));
    EXPECT_EQ(Pictures().RequestCount("a.png"), 1);
    EXPECT_EQ(MetaOf(url)->Version, 3);
    ASSERT_TRUE(image.Sprite());
    EXPECT_EQ(image.Sprite()->Texture(), reports.sprite->Texture());
    EXPECT_EQ(reports.ended, 1);

    // The same or a lower version comes from the disk, and the sprite made before is destroyed.
    for (int version : {3, 1})
    {
        // Holding the texture keeps the object readable after the loader destroys it, so
        // IsDestroyed can be asked below.
        auto previous = image.Sprite()->Texture();
        const int before = reports.downloaded;
        loader.WithVersion(version).StartLoading();
        ASSERT_TRUE(Pump([&] { return reports.downloaded == before + 1; }));
        EXPECT_TRUE(previous->IsDestroyed());
        EXPECT_EQ(Pictures().RequestCount("a.png"), 1) << version;
    }

    loader.WithVersion(4).StartLoading();
    // The stored version is still 3, and 4 is above it, so the server is asked a second time. The
    // count of 4 is the first download, the two reads from disk and this one.
    ASSERT_TRUE(Pump([&] { return reports.downloaded == 4; }));
    EXPECT_EQ(Pictures().RequestCount("a.png"), 2);
    EXPECT_EQ(MetaOf(url)->Version, 4);

    // Ignoring the cache downloads even a current copy and writes nothing (not even a use date).
    const std::string metaFile = Support::ReadBytes(MetaPath(store->GetFileName(url)));
    // Moves the clock a minute on, so that a rewritten use date would show as a difference in the
    // metadata file's text.
    loop.Step(60'000);
    loader.IgnoreCache(true).WithVersion(9).StartLoading();
    ASSERT_TRUE(Pump([&] { return reports.downloaded == 5; }));
    EXPECT_EQ(Pictures().RequestCount("a.png"), 3);
    EXPECT_EQ(Support::ReadBytes(MetaPath(store->GetFileName(url))), metaFile);
    EXPECT_TRUE(reports.errors.empty());
    EXPECT_EQ(reports.cancelled, 0);
}

TEST_F(ImageLoaderTest, SixWebLoadsRunAtOnceOthersQueueInOrderCacheHitsPassAndStuckLoadsAreEvicted)
{
    std::vector<std::unique_ptr<ImageLoader>> slow;
    // Sized up front because Attach stores the address of each element; a vector that grew during
    // the loop would move them.
    std::vector<Reports> slowReports(6);
    for (int i = 0; i < 6; ++i)
    {
        const std::string name = "slow" + std::to_string(i) + ".png";
        MakeSlow(name);
        slow.push_back(std::make_unique<ImageLoader>());
        slowReports[i].Attach(*slow.back()).WithUrl(Content(name)).StartLoading();
    }
    // The slots are taken inside StartLoading: no frame has been stepped since the loop began.
    EXPECT_EQ(ImageLoader::CurrentlyLoading().size(), 6u);

    ImageLoader first;
    ImageLoader second;
    Reports firstReports;
    Reports secondReports;
    firstReports.Attach(first).WithUrl(Content("first.png")).StartLoading();
    secondReports.Attach(second).WithUrl(Content("second.png")).StartLoading();
    EXPECT_EQ(ImageLoader::Queue(), (std::vector<ImageLoader*>{&first, &second}));
    // A queued loader does not run its start action until it gets a slot.
    EXPECT_EQ(firstReports.started, 0);

    // A stored picture passes the full pool.
    Await(service->ForceSaveAsync(Support::PngBytes(), Content("hit.png"), 0));
    ImageLoader hit;
    Reports hitReports;
    hitReports.Attach(hit).WithUrl(Content("hit.png")).StartLoading();
    ASSERT_TRUE(Pump([&] { return hitReports.downloaded == 1; }));
    EXPECT_EQ(Pictures().RequestCount("hit.png"), 0);
    // Finishing, it had no slot to hand on: the queue still waits.
    EXPECT_EQ(ImageLoader::CurrentlyLoading().size(), 6u);
    EXPECT_EQ(ImageLoader::Queue(), (std::vector<ImageLoader*>{&first, &second}));
    EXPECT_EQ(firstReports.started, 0);

    // Twenty seconds of game time are not yet stuck; past them the newest stuck load is evicted by
    // a newcomer, its slot goes to the first queued loader, and the newcomer starts as well.
    loop.Step(20'000 - 16 * 2);
    // The slow loads are still within the limit, so the full pool evicts none and this loader
    // queues behind the first two.
    ImageLoader third;
    third.WithUrl(Content("third.png")).StartLoading();
    EXPECT_EQ(ImageLoader::Queue().size(), 3u);
    // One more second takes the slow loads past twenty. Eviction happens when a newcomer asks for
    // a slot, so third, already waiting, gains nothing from the time passing.
    loop.Step(1'000);
    ImageLoader newcomer;
    Reports newcomerReports;
    newcomerReports.Attach(newcomer).WithUrl(Content("newcomer.png")).StartLoading();

    // The expected text stops at the first digit of the time, since the number of frames pumped
    // earlier varies; about 21 seconds begins with 2 either way.
    EXPECT_TRUE(Logged("ImageLoader: loader with url = " + Content("slow5.png") + " is stuck and was disposed. Loading time = 2"));
    // An evicted load ends as cancelled, not as failed.
    EXPECT_EQ(slowReports[5].cancelled, 1);
    EXPECT_TRUE(slowReports[5].errors.empty());
    EXPECT_EQ(Running(*slow[5]), 0);
    // Five slow loads, first and newcomer now load together, one more than the usual six. That is
    // why only second and third are left in the queue.
    EXPECT_EQ(firstReports.started, 1);
    EXPECT_EQ(newcomerReports.started, 1);
    EXPECT_EQ(ImageLoader::Queue(), (std::vector<ImageLoader*>{&second, &third}));

    // Each finished download hands its slot on, in queue order.
    ASSERT_TRUE(Pump([&] { return secondReports.downloaded == 1 && newcomerReports.downloaded == 1; }));
    ASSERT_TRUE(Pump([&] { return ImageLoader::Queue().empty() && !third.IsLoading(); }));
    // What remains are the slow loads 0 to 4; the others have finished and the queue had nobody
    // left to take their slots.
    EXPECT_EQ(ImageLoader::CurrentlyLoading().size(), 5u);

    // With a free slot nothing is evicted, however long the five have run.
    ImageLoader last;
    last.WithUrl(Content("last.png")).StartLoading();
    EXPECT_EQ(ImageLoader::CurrentlyLoading().size(), 6u);
    int stuckLines = 0;
    for (const auto& line : log.Lines())
        stuckLines += line.text.find("is stuck and was disposed") != std::string::npos ? 1 : 0;
    // The single line is the one for slow5: the last loader found a free slot, so the five old
    // loads were left alone.
    EXPECT_EQ(stuckLines, 1);
}

TEST_F(ImageLoaderTest, AFailedLoadReleasesItsSlotOnceStartsTheNextQueuedAndShowsTheErrorPlaceholder)
{
    const Sprite placeholder = Framework::Core::Extensions::Texture2DExtension::ToSprite(
        std::make_shared<Texture2D>(2, 2), {0.5f, 0.5f});
    struct Case
    {
        PictureFaultKind fault;
        // The text for a missing picture is the server's status line. For a corrupt one the
        // wording is left open and only the presence of a single error is checked.
        std::string expectedError; // empty: any text
    } cases[] = {{PictureFaultKind::Missing, "HTTP/1.1 404 Not Found"}, {PictureFaultKind::Corrupt, ""}};
    // Each round has its own loaders, which leave the pool when they are destroyed at the end of
    // the round, so the next one begins with six free slots.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.fault));
        std::vector<std::unique_ptr<ImageLoader>> slow;
        // Five busy loads and the failing one fill the six slots, so next and later must queue.
        for (int i = 0; i < 5; ++i)
        {
            MakeSlow("busy" + std::to_string(i) + ".png");
            slow.push_back(std::make_unique<ImageLoader>());
            slow.back()->WithUrl(Content("busy" + std::to_string(i) + ".png")).StartLoading();
        }
        // The fault's number is part of the name, so the rounds share neither the failing picture
        // nor its cache record.
        const std::string name = "bad" + std::to_string(static_cast<int>(c.fault)) + ".png";
        Pictures().SetFault(name, {c.fault, {}});
        auto& image = NewImage();
        ImageLoader failing;
        Reports reports;
        // 99 is a value neither check accepts, so they fail if the error action never sets it.
        std::size_t queuedAtError = 99;
        int runningAtError = 99;
        reports.Attach(failing)
            .WithUrl(Content(name))
            .Into(image)
            .SetErrorPlaceholder(placeholder)
            .WithErrorAction(
                [&](const std::string& message)
                {
                    // This action replaces the one set by Attach. If both ran, the message would
                    // be stored twice and the check for exactly one error would fail.
                    reports.errors.push_back(message);
                    queuedAtError = ImageLoader::Queue().size();
                    runningAtError = Running(failing);
                })
            .StartLoading();
        ImageLoader next;
        ImageLoader later;
        Reports nextReports;
        nextReports.Attach(next).WithUrl(Content("next" + name)).StartLoading();
        later.WithUrl(Content("later" + name)).StartLoading();
        ASSERT_EQ(ImageLoader::Queue().size(), 2u);

        ASSERT_TRUE(Pump([&] { return !reports.errors.empty(); }));
        ASSERT_EQ(reports.errors.size(), 1u);
        if (!c.expectedError.empty())
        {
            EXPECT_EQ(reports.errors[0], c.expectedError);
        }
        // The log line joins the address and the same message that the error action received.
        EXPECT_TRUE(Logged(Content(name) + " " + reports.errors[0]));
        // The slot was released before the error was reported, to the first queued loader only.
        EXPECT_EQ(runningAtError, 0);
        // One of the two queued loaders has left the queue when the error arrives. Releasing the
        // slot twice would have started later as well and left 0.
        EXPECT_EQ(queuedAtError, 1u);
        EXPECT_EQ(nextReports.started, 1);
        ASSERT_TRUE(image.Sprite());
        EXPECT_EQ(image.Sprite()->Texture(), placeholder.Texture());
        EXPECT_FALSE(MetaOf(Content(name))) << "a failed download is not cached";
        EXPECT_FALSE(store->ResourceExists(store->GetFileName(Content(name))));
        EXPECT_EQ(reports.downloaded, 0);
        EXPECT_EQ(reports.cancelled, 0);
        ASSERT_TRUE(Pump([&] { return nextReports.downloaded == 1; }));
    }
}

// The query value of an address: everything but unreserved characters percent-encoded.
std::string QueryValue(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // The byte is unsigned because std::isalnum is undefined for negative values other than EOF,
    // and because c >> 4 has to be an index from 0 to 15. A slash, 0x2F, becomes "%2F".
    for (unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            out += {'%', hex[c >> 4], hex[c & 0x0F]};
    }
    return out;
}

TEST_F(ImageLoaderTest, APictureBehindRedirectsLoadsWithinTheBoundAndThePolicy)
{
    // Nesting encodes the inner address again, so each hop can decode one layer: a slash in the
    // final address is "%2F" after one call and "%252F" after two.
    auto redirect = [&](const std::string& to) { return server.BaseUrl() + "redirect?to=" + QueryValue(to); };
    const Sprite placeholder = Framework::Core::Extensions::Texture2DExtension::ToSprite(
        std::make_shared<Texture2D>(2, 2), {0.5f, 0.5f});
    struct Case
    {
        std::string url;
        // Empty where the redirects never reach a picture; the request count is then not checked.
        std::string picture;   // the picture at the end of the redirects
        std::string errorPart; // empty: the picture loads
    } cases[] = {
        {redirect(Content("once.png")), "once.png", ""},
        {redirect(redirect(Content("twice.png"))), "twice.png", ""},
        {server.BaseUrl() + "redirect/loop", "", "more than 32 redirects"},
        // A plain address off this machine: the URL policy refuses the hop.
        {redirect("http://pictures.example.com/content/away.png"), "away.png", "URL policy"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        auto& image = NewImage();
        ImageLoader loader;
        Reports reports;
        reports.Attach(loader).WithUrl(c.url).Into(image).SetErrorPlaceholder(placeholder).StartLoading();
        // Exactly one outcome is expected, so the sum reaches 1 with either a picture or an error,
        // and a wrong outcome shows in the checks below instead of as a timeout.
        ASSERT_TRUE(Pump([&] { return reports.downloaded + static_cast<int>(reports.errors.size()) == 1; }));
        ASSERT_TRUE(image.Sprite());
        if (c.errorPart.empty())
        {
            EXPECT_TRUE(reports.errors.empty());
            EXPECT_NE(image.Sprite()->Texture(), placeholder.Texture());
            EXPECT_EQ(Pictures().RequestCount(c.picture), 1);
            // Cached under the address asked for: the next load is a hit.
            ASSERT_TRUE(MetaOf(c.url));
            // The same address is loaded again. The picture's request count staying at 1 shows
            // that the copy on disk was used.
            loader.StartLoading();
            ASSERT_TRUE(Pump([&] { return reports.downloaded == 2; }));
            EXPECT_EQ(Pictures().RequestCount(c.picture), 1);
        }
        else
        {
            ASSERT_EQ(reports.errors.size(), 1u);
            EXPECT_NE(reports.errors[0].find(c.errorPart), std::string::npos) << reports.errors[0];
            EXPECT_EQ(image.Sprite()->Texture(), placeholder.Texture());
            if (!c.picture.empty())
            {
                EXPECT_EQ(Pictures().RequestCount(c.picture), 0);
            }
            // A failed load leaves no record under the address asked for, so the failure is not
            // remembered as a cached result.
            EXPECT_FALSE(MetaOf(c.url));
        }
    }
}

TEST_F(ImageLoaderTest, ARestartedOrDisposedLoadEndsCancelledOnceDestroysItsSpriteAndReportsNoError)
{
    MakeSlow("slow.png");
    auto& image = NewImage();
    ImageLoader loader;
    Reports reports;
    reports.Attach(loader).WithUrl(Content("quick.png")).Into(image).StartLoading();
    ASSERT_TRUE(Pump([&] { return reports.downloaded == 1; }));
    const auto previous = image.Sprite()->Texture();

    // Without a loading placeholder the target is cleared while the new picture loads.
    loader.WithUrl(Content("slow.png")).StartLoading();
    // All this holds as soon as StartLoading returns, before any frame is stepped. The cancel
    // count stays 0 because the previous run had already finished.
    EXPECT_TRUE(previous->IsDestroyed());
    EXPECT_FALSE(image.Sprite());
    EXPECT_EQ(reports.cancelled, 0);

    // Now a run is in progress, so starting again cancels it once and begins a new one in the same
    // call. The started count of 3 is the quick picture and the slow one twice.
    loader.StartLoading();
    EXPECT_EQ(reports.cancelled, 1);
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_EQ(Running(loader), 1);
    EXPECT_EQ(reports.started, 3);

    loader.Dispose();
    EXPECT_EQ(reports.cancelled, 2);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(Running(loader), 0);
    EXPECT_TRUE(ImageLoader::Queue().empty());
    // Gives the dropped runs a few frames in which a late result could surface; none may report an
    // error or a picture.
    loop.Frames(5);
    EXPECT_TRUE(reports.errors.empty());
    EXPECT_EQ(reports.downloaded, 1);

    // A disposed loader loads again when started, without its callbacks.
    loader.WithUrl(Content("quick.png")).StartLoading();
    ASSERT_TRUE(Pump([&] { return !loader.IsLoading(); }));
    // Disposal clears the callbacks but keeps the target, so the image receives the picture while
    // the downloaded count stays at 1.
    EXPECT_TRUE(image.Sprite());
    EXPECT_EQ(reports.downloaded, 1);

    // A loader destroyed while it loads leaves the pool and runs none of its callbacks.
    auto doomed = std::make_unique<ImageLoader>();
    Reports doomedReports;
    doomedReports.Attach(*doomed).WithUrl(Content("slow.png")).StartLoading();
    // Unlike Dispose, which runs the cancel action, destroying the loader runs nothing, so the
    // cancel count below stays 0.
    doomed.reset();
    EXPECT_TRUE(ImageLoader::CurrentlyLoading().empty());
    EXPECT_EQ(doomedReports.cancelled, 0);
    loop.Frames(5);
    EXPECT_TRUE(doomedReports.errors.empty());
}

TEST_F(ImageLoaderTest, ALargeStoredPictureDecodesWhileTheFramesGoOnAndADisposeStillEndsItsRunAtOnce)
{
    auto& image = NewImage();
    ImageLoader loader;
    Reports reports;
    const std::string url = Content("large.png", "?size=1024x1024");
    reports.Attach(loader).WithUrl(url).Into(image).StartLoading();
    ASSERT_TRUE(Pump([&] { return reports.downloaded == 1; }));

    // The stored copy is read inside the call; its decoding does not hold the frame.
    loader.StartLoading();
    // The count is still 1 right after the call, because the picture has yet to be decoded.
    EXPECT_EQ(reports.downloaded, 1);
    int frames = 0;
    ASSERT_TRUE(Pump(
        [&]
        {
            // Pump asks once before its first step, so a count above 1 means at least one frame
            // was stepped before the picture came.
            ++frames;
            return reports.downloaded == 2;
        }));
    EXPECT_GT(frames, 1);
    EXPECT_EQ(image.Sprite()->Texture()->Width(), 1024);
    EXPECT_EQ(Pictures().RequestCount("large.png"), 1);

    // Disposed while its picture decodes: the run ends in the call and the picture never comes.
    const int64_t textures = Texture2D::LiveCount();
    loader.StartLoading();
    loader.Dispose();
    EXPECT_EQ(reports.cancelled, 1);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_TRUE(ImageLoader::CurrentlyLoading().empty());
    // The decoding thread takes pictures in order: once a later one is back, so is that one.
    const std::string stored = Support::ReadBytes(ImagePath(store->GetFileName(url)));
    auto later = Platform::Engine::ImageConversion::DecodeAsync(
        std::span(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()));
    ASSERT_TRUE(Pump([&] { return later.IsCompleted(); }));
    // The extra frames leave room for anything still due from the earlier decode before the counts
    // are read.
    loop.Frames(2);
    EXPECT_EQ(reports.downloaded, 2);
    EXPECT_TRUE(reports.errors.empty());
    // One fewer than before: the restart destroyed the picture shown, and the disposed run put
    // none in its place.
    EXPECT_EQ(Texture2D::LiveCount(), textures - 1);
}

TEST_F(ImageLoaderTest, APictureArrivingForDestroyedTargetsIsDestroyedWithItsTexture)
{
    // The short delay keeps the picture away until its target has been destroyed, yet lets it
    // arrive well within Pump's limit.
    MakeSlow("late.png", std::chrono::milliseconds(200));
    const int64_t textures = Texture2D::LiveCount();
    auto& gone = NewImage("gone");
    ImageLoader loader;
    Reports reports;
    reports.Attach(loader).WithUrl(Content("late.png")).Into(gone).StartLoading();
    // Destroyed before any frame is stepped, so the load is under way and finds no living target
    // when it finishes.
    Platform::Engine::Object::DestroyImmediate(gone.GetGameObject());

    ASSERT_TRUE(Pump([&] { return reports.downloaded == 1; }));
    // The downloaded action still runs, but the sprite it was given has lost its texture, and the
    // loader no longer holds a created sprite.
    EXPECT_TRUE(reports.sprite->Texture()->IsDestroyed());
    EXPECT_FALSE(loader.CreatedSprite());
    reports.sprite.reset();
    EXPECT_EQ(Texture2D::LiveCount(), textures);

    // With one target left alive, that target keeps a live picture.
    auto& alsoGone = NewImage("also gone");
    auto& alive = NewImage("alive");
    ImageLoader shared;
    Reports sharedReports;
    sharedReports.Attach(shared).WithUrl(Content("late.png")).Into(alsoGone).Into(alive).StartLoading();
    // The targets share one created sprite. One of them being gone must not destroy the texture
    // the other still shows.
    Platform::Engine::Object::DestroyImmediate(alsoGone.GetGameObject());
    ASSERT_TRUE(Pump([&] { return sharedReports.downloaded == 1; }));
    ASSERT_TRUE(alive.Sprite());
    EXPECT_FALSE(alive.Sprite()->Texture()->IsDestroyed());
}

TEST_F(ImageLoaderTest, TheSpriteHasThePixelPivotFromTheTopLeftAndClampedWrapping)
{
    auto& image = NewImage();
    auto& renderer = Platform::Engine::GameObject::Create("world").AddComponent<Platform::Engine::SpriteRenderer>();
    ImageLoader loader;
    Reports reports;
    reports.Attach(loader).WithUrl(Content("pivot.png", "?size=200x100")).SetPivot({50, 20}).Into(image).Into(renderer);
    loader.StartLoading();
    ASSERT_TRUE(Pump([&] { return reports.downloaded == 1; }));
    // The pivot of (50, 20) pixels is measured from the top left of a 200 by 100 picture, while
    // the normalized y grows upwards: x is 50 / 200 = 0.25 and y is 1 - 20 / 100 = 0.8.
    EXPECT_FLOAT_EQ(reports.sprite->NormalizedPivot().x, 0.25f);
    EXPECT_FLOAT_EQ(reports.sprite->NormalizedPivot().y, 0.8f);
    EXPECT_EQ(reports.sprite->Rect().width, 200);
    EXPECT_EQ(reports.sprite->Texture()->WrapMode(), Platform::Engine::TextureWrapMode::Clamp);
    ASSERT_TRUE(renderer.Sprite());
    EXPECT_EQ(renderer.Sprite()->Texture(), image.Sprite()->Texture());
}

TEST_F(ImageLoaderTest, ALoadBeforeTheCacheServiceExistsIsAnErrorOfThatLoad)
{
    // Takes away the service that the fixture's pool member installed, which leaves the loader as
    // it is before the cache is set up.
    ImageLoader::ResetPool();
    ImageLoader loader;
    Reports reports;
    reports.Attach(loader).WithUrl(Content("early.png")).StartLoading();
    // The error is reported inside StartLoading, with no frame stepped, and the loader is left
    // idle and outside the pool.
    ASSERT_EQ(reports.errors.size(), 1u);
    EXPECT_EQ(reports.errors[0], "Texture cache service has not been set yet.");
    EXPECT_TRUE(ImageLoader::CurrentlyLoading().empty());
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(Pictures().TotalRequests(), 0);
}

TEST_F(ImageLoaderTest, AddressesSharingACacheFileByTheirNonAsciiCharactersDoNotServeEachOther)
{
    const std::string first = Content("caf\xC3\xA9.png");
    const std::string second = Content("caf\xC3\xBC.png");
    // The two letters differ, but each counts as one "?" in the hashed text, so both addresses map
    // to one file.
    ASSERT_EQ(store->GetFileName(first), store->GetFileName(second));
    ImageLoader loader;
    Reports reports;
    reports.Attach(loader);
    auto load = [&](const std::string& url)
    {
        const int before = reports.downloaded;
        loader.WithUrl(url).StartLoading();
        // Stops on an error too, so a failed load shows at once instead of after the full wait.
        EXPECT_TRUE(Pump([&] { return reports.downloaded == before + 1 || !reports.errors.empty(); })) << url;
    };
    // The alternating order makes each address follow the other: the first is downloaded and
    // stored, the second downloaded, the first read from disk, and the second downloaded again.
    load(first);
    load(second);
    load(first);
    load(second);
    // The first address is stored once and then read from the disk; the second, whose name the
    // stored record does not carry, is downloaded each time and never overwrites the first.
    EXPECT_EQ(Pictures().RequestCount("caf\xC3\xA9.png"), 1);
    EXPECT_EQ(Pictures().RequestCount("caf\xC3\xBC.png"), 2);
    auto meta = MetaOf(first);
    ASSERT_TRUE(meta);
    // The record still carries the first address after two downloads of the second.
    EXPECT_EQ(meta->Name, first);
    EXPECT_TRUE(reports.errors.empty());
}

TEST_F(ImageLoaderTest, LifetimeBindingsStartOnEnableAndDisposeOnDisableAndDestroy)
{
    MakeSlow("bound.png", std::chrono::milliseconds(100));
    auto& image = NewImage();
    auto& object = image.GetGameObject();
    ImageLoader loader;
    Reports reports;
    reports.Attach(loader).WithUrl(Content("bound.png")).Into(image).LoadOnEnable(image).DisposeWith(image);
    // Started by hand, because the object is already active and LoadOnEnable acts when it is
    // enabled.
    loader.StartLoading();

    object.SetActive(false);
    EXPECT_EQ(reports.cancelled, 1);
    EXPECT_FALSE(loader.IsLoading());

    object.SetActive(true);
    // Waits for the sprite on the target instead of the downloaded count, which no longer moves.
    ASSERT_TRUE(Pump([&] { return image.Sprite().has_value(); }));
    EXPECT_EQ(reports.downloaded, 0) << "disposal cleared the callbacks";
    const auto texture = image.Sprite()->Texture();

    // Here the load has finished, so the binding has no run to cancel; destroying the object makes
    // it destroy the sprite the loader created.
    Platform::Engine::Object::DestroyImmediate(object);
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_FALSE(loader.CreatedSprite());
}

} // namespace
