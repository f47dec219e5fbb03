// The frame renderer's band threads: every band runs once, on one of the pool's threads, and a
// band that fails neither stops the others nor goes unheard.

#include "Platform/Engine/Rendering/Detail/BandPool.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{

using Platform::Engine::Detail::BandPool;

struct Bands
{
    std::vector<std::atomic<int>> runs;
    std::vector<int> threads;
    int failing = -1;

    explicit Bands(int count)
        : runs(static_cast<std::size_t>(count)), threads(static_cast<std::size_t>(count), -1)
    {
    }

    static void Job(void* context, int band, int thread)
    {
        auto& self = *static_cast<Bands*>(context);
        self.runs[static_cast<std::size_t>(band)].fetch_add(1);
        self.threads[static_cast<std::size_t>(band)] = thread;
        if (band == self.failing)
            throw std::runtime_error("band failed");
    }
};

TEST(BandPoolTest, RunsEveryBandOnceAndRethrowsAFailureAfterTheRest)
{
    // Sleeping at once, and polling first (a worker that catches the next frame while it polls
    // must still run each band once).
    for (auto [threads, spin] : {std::pair{1, 0}, {3, 0}, {8, 0}, {3, 200}, {8, 50}})
    {
        BandPool pool(threads, std::chrono::microseconds(spin));
        EXPECT_EQ(pool.Threads(), threads);
        for (int frame = 0; frame < 20; ++frame)
        {
            Bands bands(37);
            bands.failing = frame % 2 == 0 ? -1 : frame;
            if (bands.failing < 0)
                pool.Run(37, &Bands::Job, &bands);
            else
                EXPECT_THROW(pool.Run(37, &Bands::Job, &bands), std::runtime_error);
            for (int band = 0; band < 37; ++band)
            {
                EXPECT_EQ(bands.runs[static_cast<std::size_t>(band)].load(), 1)
                    << threads << " threads, spin " << spin << " µs, band " << band;
                EXPECT_GE(bands.threads[static_cast<std::size_t>(band)], 0);
                EXPECT_LT(bands.threads[static_cast<std::size_t>(band)], threads);
            }
        }
    }
}

} // namespace
