/*
 * Keeps the screen size in two file-level integers that start at the defaults. SetResolution
 * checks both sides before it writes either, so a rejected call leaves the previous size whole.
 */
#include "Platform/Engine/Screen.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"

#include <string>

namespace Platform::Engine
{

namespace
{

int g_width = Screen::DefaultWidth;
int g_height = Screen::DefaultHeight;

} // namespace

int Screen::Width()
{
    return g_width;
}

int Screen::Height()
{
    return g_height;
}

void Screen::SetResolution(int width, int height)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (width < 1 || height < 1)
        throw ArgumentOutOfRangeException("A screen is at least 1 pixel a side, not " +
                                          std::to_string(width) + "x" + std::to_string(height) +
                                          ". (Parameter 'width')");
    // Nothing is notified here; readers see the new size when they next ask.
    g_width = width;
    g_height = height;
}

void Screen::Reset()
{
    g_width = DefaultWidth;
    g_height = DefaultHeight;
}

} // namespace Platform::Engine
