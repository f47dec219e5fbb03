#pragma once

#include "Api/Bank/IGCOWMarketplaceService.h"
#include "Support/Fakes/CallLog.h"

#include <functional>

namespace Support::Fakes
{

// The web-offer marketplace as a test sets it: the button allowed while `enableBankButton` says
// so (by default `enabled`), nothing to show at start-up. Every call but `EnableBankButton` is
// logged ("OpenMarketplace()", "FocusChange(true)").
class FakeMarketplaceService : public Drapo::Api::Bank::IGCOWMarketplaceService
{
public:
    bool EnableBankButton() const override { return enableBankButton ? enableBankButton() : enabled; }
    void Initialize() override { calls.Record("Initialize"); }
    void Cleanup() override { calls.Record("Cleanup"); }
    Platform::Task<> TryShowOnBootAsync() override
    {
        calls.Record("TryShowOnBootAsync");
        return Platform::Task<>::CompletedTask();
    }
    void OpenMarketplace() override { calls.Record("OpenMarketplace"); }
    void FocusChange(bool onFocus) override { calls.Record("FocusChange", onFocus); }
    bool ShouldShowOnBoot() override
    {
        calls.Record("ShouldShowOnBoot");
        return false;
    }

    bool enabled = false;
    std::function<bool()> enableBankButton;
    CallLog calls;
};

} // namespace Support::Fakes
