/*
 * Keeps the bound thread's id in one atomic; the default id, which no running thread has, makes
 * IsCurrent true everywhere.
 */
#include "Platform/Core/MainThread.h"

#include <atomic>

namespace Platform
{

namespace
{
std::atomic<std::thread::id> g_mainThread{};
}

void MainThread::Bind()
{
    g_mainThread.store(std::this_thread::get_id());
}

bool MainThread::IsCurrent()
{
    auto id = g_mainThread.load();
    return id == std::thread::id{} || id == std::this_thread::get_id();
}

std::thread::id MainThread::Id()
{
    return g_mainThread.load();
}

} // namespace Platform
