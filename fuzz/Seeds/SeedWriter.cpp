/*
 * Writes each seed to disk as soon as it is handed over, in a folder named after its target, but
 * gathers dictionary words in memory and writes them only when the writer is destroyed. The
 * constructor empties both folders first, so the output holds nothing from an earlier run. The
 * Seed overloads all end in the one that takes plain text, which does the name check, the write
 * and the count.
 */
#include "Seeds/SeedWriter.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace Fuzz::Seeds
{

namespace
{

// A dictionary entry in libFuzzer's form: quoted, with \\, \" and \xNN escapes.
std::string Quoted(std::string_view word)
{
    std::string line = "\"";
    // Unsigned, so that a byte such as 0xEF compares as 239 and prints as two hex digits instead
    // of a sign-extended int.
    for (unsigned char c : word)
    {
        if (c == '\\' || c == '"')
        {
            line += '\\';
            line += static_cast<char>(c);
        }
        else if (c < 0x20 || c >= 0x7F)
        {
            // Room for four characters, such as \x1E, and the closing zero.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            line += escape;
        }
        else
            line += static_cast<char>(c);
    }
    return line + "\"";
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

SeedWriter::SeedWriter(std::filesystem::path corpusFolder, std::filesystem::path dictionaryFolder)
    : _corpusFolder(std::move(corpusFolder)), _dictionaryFolder(std::move(dictionaryFolder))
{
    // Both are removed before either is made; otherwise a corpus folder inside the dictionary
    // folder would be deleted just after its creation.
    std::filesystem::remove_all(_corpusFolder);
    std::filesystem::remove_all(_dictionaryFolder);
    std::filesystem::create_directories(_corpusFolder);
    std::filesystem::create_directories(_dictionaryFolder);
}

SeedWriter::~SeedWriter()
{
    for (const auto& [name, words] : _words)
    {
        std::string text;
        for (const auto& word : words)
            text += Quoted(word) + "\n";
        WriteFile(_dictionaryFolder / (name + ".dict"), text);
    }
}

void SeedWriter::Seed(std::string_view target, std::string_view name, std::string_view bytes)
{
    const auto folder = _corpusFolder / target;
    std::filesystem::create_directories(folder);
    const auto path = folder / name;
    // Without this check a repeated name would silently replace the first seed. The same name
    // under another target is fine.
    if (std::filesystem::exists(path))
        throw std::logic_error("two seeds named " + path.string());
    WriteFile(path, bytes);
    ++_seeds;
}

void SeedWriter::Seed(std::string_view target, std::string_view name, std::span<const uint8_t> bytes)
{
    Seed(target, name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void SeedWriter::Seed(std::string_view target, std::string_view name, uint8_t first, std::string_view bytes)
{
    std::string seed(1, static_cast<char>(first));
    seed += bytes;
    Seed(target, name, std::string_view(seed));
}

void SeedWriter::Word(std::string_view dictionary, std::string_view word)
{
    if (word.empty())
        return;
    auto found = _words.find(dictionary);
    if (found == _words.end())
        found = _words.emplace(std::string(dictionary), std::set<std::string>{}).first;
    found->second.emplace(word);
}

} // namespace Fuzz::Seeds
