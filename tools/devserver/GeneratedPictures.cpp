/*
 * Answers requests for PNGs by name and size from a least-recently-used cache. A miss becomes a
 * closure that makes, keeps and delivers the picture: small ones run on the caller's thread,
 * larger ones queue for the single picture thread. Queue and cache have a mutex each, and neither
 * is held while a picture is made or delivered.
 */
#include "GeneratedPictures.h"

#include "FixtureGenerator.h"

namespace DevServer
{

namespace
{

// A fixed hash of the name's bytes, so a name gets the same pattern on every run.
uint32_t Seed(const std::string& name)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

} // namespace

GeneratedPictures::GeneratedPictures(size_t maxCount, size_t maxBytes, Painter painter)
    : _maxCount(maxCount), _maxBytes(maxBytes), _painter(std::move(painter)), _thread([this] { Run(); })
{
}

GeneratedPictures::~GeneratedPictures()
{
    Stop();
}

std::string GeneratedPictures::Key(const std::string& name, uint32_t width, uint32_t height)
{
    return name + "?" + std::to_string(width) + "x" + std::to_string(height);
}

void GeneratedPictures::Get(const std::string& name, uint32_t width, uint32_t height,
                            std::function<void(std::string png)> done)
{
    const std::string key = Key(name, width, height);
    std::string png;
    if (TryFind(key, png))
        return done(std::move(png));
    auto make = [this, key, name, width, height, done = std::move(done)]
    {
        std::optional<std::string> painted = _painter ? _painter(name) : std::nullopt;
        std::string made = painted ? std::move(*painted) : MakePng(width, height, Seed(name));
        Keep(key, made);
        done(std::move(made));
    };
    // Multiplied in 64 bits: 65536 x 65536 would wrap to 0 in 32 and pass as small.
    if (static_cast<uint64_t>(width) * height <= MaxInlinePixels)
        return make();
    {
        std::lock_guard lock(_workMutex);
        if (_stopping)
            return;
        _work.push_back(std::move(make));
    }
    _wake.notify_one();
}

void GeneratedPictures::Stop()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_workMutex);
        if (_stopping)
            return;
        _stopping = true;
        // Requests still queued end without their done being called; the swap lets their closures
        // be destroyed outside the lock.
        dropped.swap(_work);
    }
    _wake.notify_one();
    if (_thread.joinable())
        _thread.join();
}

std::pair<size_t, size_t> GeneratedPictures::Kept() const
{
    std::lock_guard lock(_cacheMutex);
    return {_byKey.size(), _bytes};
}

bool GeneratedPictures::TryFind(const std::string& key, std::string& png)
{
    std::lock_guard lock(_cacheMutex);
    auto it = _byKey.find(key);
    if (it == _byKey.end())
        return false;
    // Marks the entry as newest; splice keeps the iterators held in _byKey valid.
    _order.splice(_order.begin(), _order, it->second);
    png = it->second->second;
    return true;
}

void GeneratedPictures::Keep(const std::string& key, const std::string& png)
{
    std::lock_guard lock(_cacheMutex);
    // Two misses of one key may both make it; the second to arrive here changes nothing.
    if (_byKey.contains(key) || png.size() > _maxBytes || _maxCount == 0)
        return;
    // Drops the oldest until both limits hold: with _maxBytes 100, 50 and an older 40 kept and 30
    // coming, dropping the 40 leaves 80.
    while (!_order.empty() && (_byKey.size() + 1 > _maxCount || _bytes + png.size() > _maxBytes))
    {
        _bytes -= _order.back().second.size();
        _byKey.erase(_order.back().first);
        _order.pop_back();
    }
    _order.emplace_front(key, png);
    _byKey.emplace(key, _order.begin());
    _bytes += png.size();
}

void GeneratedPictures::Run()
{
    for (;;)
    {
        std::function<void()> work;
        {
            std::unique_lock lock(_workMutex);
            _wake.wait(lock, [this] { return _stopping || !_work.empty(); });
            if (_stopping)
                return;
            work = std::move(_work.front());
            _work.pop_front();
        }
        try
        {
            work();
        }
        catch (...)
        {
            // A picture that cannot be made (no memory) costs its request its answer, not the
            // server its picture thread; the request times out on its own.
        }
    }
}

} // namespace DevServer
