#pragma once

#include <cstdint>
#include <string>

namespace DevServer
{

class FixtureTable;

// Fills the table with the server's pictures and sheets, made by code: the same bytes on every
// run for the same scale. Scale 1 is small (a few kilobytes); benchmarks ask for more.
void GenerateFixtures(FixtureTable& table, int scale);

// A translation sheet of the server (see GenerateFixtures): the newer one when `newer`.
std::string MakeSheet(int scale, bool newer);

// A PNG of `width` x `height` RGBA pixels in a pattern seeded by `seed`.
std::string MakePng(uint32_t width, uint32_t height, uint32_t seed);
// A PNG of the RGBA pixels `rgba` (4 bytes a pixel, rows from the top).
std::string EncodePng(uint32_t width, uint32_t height, const std::string& rgba);
// The PNG signature and header of a picture of that size, and nothing else.
std::string MakePngHeader(uint32_t width, uint32_t height);

} // namespace DevServer
