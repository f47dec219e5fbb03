#pragma once

#include "Platform/Text/EnumTraits.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::Streaks
{

// What the streak dialog plays.
enum class Flow : std::int32_t
{
    SimpleTransition = 0,
    RewardTransition = 1,
    SimpleShow = 2,
    BrokenShow = 3,
    FirstTransition = 4,
};

constexpr auto EnumMembers(Flow)
{
    using enum Flow;
    return Platform::Text::Enumeration<Flow>({
        {SimpleTransition, "SimpleTransition"},
        {RewardTransition, "RewardTransition"},
        {SimpleShow, "SimpleShow"},
        {BrokenShow, "BrokenShow"},
        {FirstTransition, "FirstTransition"},
    });
}

// One step of a flow: the dialog template's objects and animation for it, a wait for the
// player's answer (`WaitForInput`), or the dialog's own action with it.
enum class StreakFlowSteps : std::int32_t
{
    StreakShow = 0,
    BrokenShow = 1,
    RewardShow = 2,
    RewardCollect = 3,
    StreakHide = 4,
    WaitForInput = 8,
    SimpleShow = 9,
    DialogShow = 10,
    DialogHide = 11,
    NoRewardShow = 12,
    FirstShow = 13,
    BrokenHide = 14,
};

constexpr auto EnumMembers(StreakFlowSteps)
{
    using enum StreakFlowSteps;
    return Platform::Text::Enumeration<StreakFlowSteps>({
        {StreakShow, "StreakShow"},
        {BrokenShow, "BrokenShow"},
        {RewardShow, "RewardShow"},
        {RewardCollect, "RewardCollect"},
        {StreakHide, "StreakHide"},
        {WaitForInput, "WaitForInput"},
        {SimpleShow, "SimpleShow"},
        {DialogShow, "DialogShow"},
        {DialogHide, "DialogHide"},
        {NoRewardShow, "NoRewardShow"},
        {FirstShow, "FirstShow"},
        {BrokenHide, "BrokenHide"},
    });
}

// The player's answer at a `WaitForInput` step (`None` when the dialog closed instead).
enum class StreakDialogInput : std::int32_t
{
    None = 0,
    Ok = 1,
    No = 2,
};

// The steps of every flow, in playing order.
struct StreakFlowConstants
{
    static const std::map<Flow, std::vector<StreakFlowSteps>>& FlowParts()
    {
        using enum StreakFlowSteps;
        static const std::map<Flow, std::vector<StreakFlowSteps>> parts{
            {Flow::SimpleTransition, {DialogShow, StreakShow, NoRewardShow, WaitForInput, StreakHide}},
            {Flow::RewardTransition,
             {DialogShow, StreakShow, RewardShow, WaitForInput, RewardCollect, WaitForInput, StreakHide}},
            {Flow::SimpleShow, {DialogShow, SimpleShow, WaitForInput, StreakHide}},
            {Flow::FirstTransition, {DialogShow, FirstShow, WaitForInput, StreakHide}},
            {Flow::BrokenShow, {DialogShow, BrokenShow, WaitForInput, BrokenHide}},
        };
        return parts;
    }
};

} // namespace Drapo::PresentationLayer::Presenters::Streaks
