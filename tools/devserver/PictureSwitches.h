#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace DevServer
{

// What a picture route does instead of serving the picture, for the client's failure paths.
enum class PictureFaultKind
{
    Slow,    // the picture, after a delay
    Missing, // 404
    Corrupt, // 200 with bytes that begin like a PNG and are not one
    Oversized, // 200 with the header of a PNG larger than any the client decodes (generated pictures)
};

// The side of the oversized picture's header.
constexpr uint32_t OversizedSide = 9000;

struct PictureFault
{
    PictureFaultKind Kind = PictureFaultKind::Slow;
    std::chrono::milliseconds Delay{0};
};

// The picture routes' switches, by picture name (the decoded last part of the path, under
// "/pictures/" and "/content/"), and a count of the requests each name received. Thread-safe: a
// test sets them on its thread while the server reads them on its own.
class PictureSwitches
{
public:
    void SetFault(const std::string& name, PictureFault fault);
    void ClearFault(const std::string& name);
    std::optional<PictureFault> FaultOf(const std::string& name) const;

    // Requests of that name so far (faulty answers included).
    int RequestCount(const std::string& name) const;
    int TotalRequests() const;
    void CountRequest(const std::string& name);

    void Reset();

private:
    mutable std::mutex _mutex;
    std::map<std::string, PictureFault> _faults;
    std::map<std::string, int> _requests;
    int _total = 0;
};

} // namespace DevServer
