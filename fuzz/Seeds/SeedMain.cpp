// Writes the seed corpora and dictionaries of the fuzz targets:
//   fuzz_seeds <corpus folder> <dictionary folder>
// Both folders are made afresh. Run by the build (fuzz/CMakeLists.txt).

#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Seeds/SeedWriter.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <corpus folder> <dictionary folder>\n", argv[0]);
        return 2;
    }
    try
    {
        Platform::MainThread::Bind();
        Fuzz::Seeds::SeedWriter out(argv[1], argv[2]);
        Fuzz::Seeds::WriteHubAndJsonSeeds(out);
        Fuzz::Seeds::WriteBinarySeeds(out);
        Fuzz::Seeds::WriteTextSeeds(out);
        Fuzz::Seeds::WriteStorageSeeds(out);
        std::printf("fuzz_seeds: %zu seeds\n", out.SeedCount());
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
