#pragma once

#include <vector>

namespace Platform::Sdk::Haptics
{

// The haptics plugin's patterns: on a phone the pop is a 15 ms vibration, the peek a 30 ms one
// and the nope a short pattern of four durations.
enum class HapticPattern
{
    Pop,
    Peek,
    Nope,
};

// The haptics plugin. This machine has no vibrator: the stand-in keeps the patterns it was asked
// to play, in order, for whoever checks them.
class Vibration
{
public:
    static void VibratePop();
    static void VibratePeek();
    static void VibrateNope();

    static std::vector<HapticPattern> Played();
    // Forgets the patterns played (test fixtures).
    static void Reset();
};

} // namespace Platform::Sdk::Haptics
