#pragma once

// The seed corpora and dictionaries of the fuzz targets, made by code at build time from the
// system's own writers and fixtures (no corpus file is kept in the repository). Each target has
// a folder of seeds named after it; dictionaries are shared by the targets that read the same
// kind of text and are named by that kind (fuzz/CMakeLists.txt says which target reads which).

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz::Seeds
{

class SeedWriter
{
public:
    SeedWriter(std::filesystem::path corpusFolder, std::filesystem::path dictionaryFolder);
    ~SeedWriter();

    // One seed of `target` under a readable name.
    void Seed(std::string_view target, std::string_view name, std::string_view bytes);
    void Seed(std::string_view target, std::string_view name, std::span<const uint8_t> bytes);
    // A seed with one leading byte (the targets that take a mode or a choice first).
    void Seed(std::string_view target, std::string_view name, uint8_t first, std::string_view bytes);

    // One entry of a dictionary; repeats are written once.
    void Word(std::string_view dictionary, std::string_view word);

    size_t SeedCount() const { return _seeds; }

private:
    std::filesystem::path _corpusFolder;
    std::filesystem::path _dictionaryFolder;
    std::map<std::string, std::set<std::string>, std::less<>> _words;
    size_t _seeds = 0;
};

// Each kind of seed, by the system's parsers it feeds.
void WriteHubAndJsonSeeds(SeedWriter& out);
void WriteBinarySeeds(SeedWriter& out);
void WriteTextSeeds(SeedWriter& out);
void WriteStorageSeeds(SeedWriter& out);

} // namespace Fuzz::Seeds
