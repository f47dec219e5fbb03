#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevServer
{

// A file the server hands out, made by the fixture generator.
struct Fixture
{
    std::string ContentType;
    std::string Bytes;
};

// The pictures and sheets of the local server, by kind and name. Requests look names up here
// and nowhere else: no part of a request ever becomes a file path.
class FixtureTable
{
public:
    static constexpr const char* Pictures = "pictures";
    static constexpr const char* Sheets = "sheets";

    void Add(const std::string& kind, const std::string& name, Fixture fixture);
    std::optional<Fixture> Find(const std::string& kind, const std::string& name) const;
    std::vector<std::string> Names(const std::string& kind) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::map<std::string, Fixture>> _fixtures;
};

} // namespace DevServer
