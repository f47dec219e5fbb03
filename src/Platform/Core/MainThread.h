#pragma once

// The main-thread checker. The engine loop, game code, Rx, DI, presenters and services run on one
// thread (the main thread); their objects assert it with PLATFORM_ASSERT_MAIN_THREAD in debug
// builds. The main thread is the first thread that calls `MainThread::Bind` (done by the engine
// at start and by the test main); before that every thread counts as main.

#include <thread>

#include "Platform/Core/Assert.h"

namespace Platform
{

class MainThread
{
public:
    static void Bind();
    static bool IsCurrent();
    static std::thread::id Id();
};

} // namespace Platform

#define PLATFORM_ASSERT_MAIN_THREAD()                                                                          \
    PLATFORM_DEBUG_ASSERT(::Platform::MainThread::IsCurrent(), "called off the main thread")
