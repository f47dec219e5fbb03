#pragma once

#include <string>
#include <vector>

namespace Platform::Engine
{

// The engine's quality levels: an index into the project's list ("Low" 0, "Normal" 1); the
// normal level unless set. Main thread only.
class QualitySettings
{
public:
    static std::vector<std::string> Names();
    static int GetQualityLevel();
    // ArgumentOutOfRangeException outside the list.
    static void SetQualityLevel(int index);
    // Back to the normal level (test fixtures).
    static void Reset();
};

} // namespace Platform::Engine
