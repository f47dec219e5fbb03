#pragma once

#include "Api/DailyBonus/IDailyBonusService.h"
#include "Presenters/Bank/DailyGift/DailyBonusStageInfo.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Tasks/Task.h"

#include <functional>
#include <string>

namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
{

// The daily bonus dialog as its presenter drives it. Main thread only.
class IDailyGiftDialogView
{
public:
    using GiftList = ::Drapo::Api::DailyBonus::IDailyBonusService::GiftList;
    using ModelHandler = std::function<Platform::Task<>(GiftList)>;

    virtual ~IDailyGiftDialogView() = default;

    // The ad placement of the dialog's rewarded-video stage.
    virtual std::string AdsPlacement() const = 0;
    // Raised with the gift list when the dialog shows; the dialog awaits the handler's task. One
    // handler at a time: the handle removes it.
    virtual Platform::Disposable OnModelUpdated(ModelHandler handler) = 0;
    // Runs the dialog's whole stage flow for the opening.
    virtual Platform::Task<> ActivateStage(DailyBonusStageInfo stageInfo) = 0;
};

} // namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
