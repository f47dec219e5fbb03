#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevServer
{

// What a sheet route ("/localization/<name>") does instead of serving the sheet, for the client's
// failure paths.
enum class SheetFaultKind
{
    Missing,     // 404
    ServerError, // 500
    HtmlPage,    // 200 with an HTML error page, as a proxy in front of a dead host answers
    Held,        // no answer until Release (or the server's end, which drops the request)
};

// The sheet routes' switches, by sheet name (the decoded last part of the path), and a count of
// the requests each name received. Thread-safe: a test sets them on its thread while the server
// reads them on its own.
class SheetSwitches
{
public:
    void SetFault(const std::string& name, SheetFaultKind fault);
    void ClearFault(const std::string& name);
    std::optional<SheetFaultKind> FaultOf(const std::string& name) const;

    // Requests of that name so far (faulty answers included).
    int RequestCount(const std::string& name) const;
    void CountRequest(const std::string& name);

    // Keeps the answer of a held request: `answer` is called once, by Release.
    void Hold(const std::string& name, std::function<void()> answer);
    // Requests of that name held now.
    int HeldCount(const std::string& name) const;
    // Ends holding that name: its switch is cleared, then its held requests are answered (as the
    // route answers from then on).
    void Release(const std::string& name);
    // Forgets every held request without answering it (the server's end).
    void DropHeld();

private:
    mutable std::mutex _mutex;
    std::map<std::string, SheetFaultKind> _faults;
    std::map<std::string, int> _requests;
    std::map<std::string, std::vector<std::function<void()>>> _held;
};

} // namespace DevServer
