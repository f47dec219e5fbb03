/*
 * Holds one process-wide level index that is checked against the name list before it is stored.
 */
#include "Platform/Engine/QualitySettings.h"

#include "Platform/Core/Exceptions.h"

namespace Platform::Engine
{

namespace
{

constexpr int NormalLevel = 1;
int g_level = NormalLevel;

} // namespace

std::vector<std::string> QualitySettings::Names()
{
    return {"Low", "Normal"};
}

int QualitySettings::GetQualityLevel()
{
    return g_level;
}

void QualitySettings::SetQualityLevel(int index)
{
    // With two names, 0 and 1 pass; -1 and 2 throw before the assignment, so the old level stays.
    if (index < 0 || index >= static_cast<int>(Names().size()))
        throw ArgumentOutOfRangeException("The quality level " + std::to_string(index) +
                                          " is not in the list. (Parameter 'index')");
    g_level = index;
}

void QualitySettings::Reset()
{
    g_level = NormalLevel;
}

} // namespace Platform::Engine
