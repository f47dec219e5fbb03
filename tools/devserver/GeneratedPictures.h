#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>

namespace DevServer
{

// The pictures generated under "/content/": each made once per name and size and kept for its
// next request, within a bound by count and by bytes (the least recently asked go first). A name
// the painter knows (the dressed model's pictures, see ProbeSheet) is drawn by it at its own
// size; any other is a seeded gradient of the size asked. A
// small picture is made at once on the caller's thread; a larger one on this object's own thread,
// so that a client asking for many large pictures never holds up the server's loop and every other
// client with it. Thread-safe. `Stop` drops the work still queued and joins the thread; the
// owner calls it before the loop that the answers go to ends.
class GeneratedPictures
{
public:
    // Larger than this many pixels, a picture is made on the picture thread.
    static constexpr uint64_t MaxInlinePixels = 256 * 256;

    // The PNG of a name it draws itself, or none; called on either thread.
    using Painter = std::function<std::optional<std::string>(const std::string& name)>;

    GeneratedPictures(size_t maxCount, size_t maxBytes, Painter painter = {});
    ~GeneratedPictures();
    GeneratedPictures(const GeneratedPictures&) = delete;
    GeneratedPictures& operator=(const GeneratedPictures&) = delete;

    // Calls `done` with the PNG: inside this call when it is kept or small, else later on the
    // picture thread. After Stop, a picture that is not made at once is never made.
    void Get(const std::string& name, uint32_t width, uint32_t height,
             std::function<void(std::string png)> done);
    void Stop();

    // Pictures kept, and their bytes.
    std::pair<size_t, size_t> Kept() const;

private:
    static std::string Key(const std::string& name, uint32_t width, uint32_t height);
    bool TryFind(const std::string& key, std::string& png);
    void Keep(const std::string& key, const std::string& png);
    void Run();

    const size_t _maxCount;
    const size_t _maxBytes;
    const Painter _painter;

    mutable std::mutex _cacheMutex;
    // Most recently asked first.
    std::list<std::pair<std::string, std::string>> _order;
    std::unordered_map<std::string, std::list<std::pair<std::string, std::string>>::iterator> _byKey;
    size_t _bytes = 0;

    std::mutex _workMutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _work;
    bool _stopping = false;
    // Last: the thread starts once the members it uses exist.
    std::thread _thread;
};

} // namespace DevServer
