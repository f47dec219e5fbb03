#pragma once

#include <optional>
#include <string>

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/TimeSpan.h"

namespace Drapo::Shared::Models::Users::Requests
{

// An offer rule, read and written member by member. The accessors carry a "Get" because the
// records hold these values as members of the same name.
class ISpecialOffer
{
public:
    virtual ~ISpecialOffer() = default;

    virtual const std::string& GetName() const = 0;
    virtual void SetName(std::string value) = 0;
    virtual std::optional<int> GetPurchasesNumberFrom() const = 0;
    virtual void SetPurchasesNumberFrom(std::optional<int> value) = 0;
    virtual std::optional<int> GetPurchasesNumberTo() const = 0;
    virtual void SetPurchasesNumberTo(std::optional<int> value) = 0;
    virtual const std::optional<Platform::Decimal>& GetLifetimeSpentFrom() const = 0;
    virtual void SetLifetimeSpentFrom(std::optional<Platform::Decimal> value) = 0;
    virtual const std::optional<Platform::Decimal>& GetLifetimeSpentTo() const = 0;
    virtual void SetLifetimeSpentTo(std::optional<Platform::Decimal> value) = 0;
    virtual const std::optional<Platform::TimeSpan>& GetStartTimeFromLastPurchase() const = 0;
    virtual void SetStartTimeFromLastPurchase(std::optional<Platform::TimeSpan> value) = 0;
    virtual const std::optional<Platform::TimeSpan>& GetStartTimeFromRegistration() const = 0;
    virtual void SetStartTimeFromRegistration(std::optional<Platform::TimeSpan> value) = 0;
    virtual const std::optional<Platform::DateTimeOffset>& GetStartTimeAbsolute() const = 0;
    virtual void SetStartTimeAbsolute(std::optional<Platform::DateTimeOffset> value) = 0;
    virtual const Platform::TimeSpan& GetDuration() const = 0;
    virtual void SetDuration(Platform::TimeSpan value) = 0;
    virtual bool GetShowOnlyIfBound() const = 0;
    virtual void SetShowOnlyIfBound(bool value) = 0;
    virtual const std::optional<std::string>& GetStoplistPayments() const = 0;
    virtual void SetStoplistPayments(std::optional<std::string> value) = 0;
    virtual const std::optional<Platform::TimeSpan>& GetRepeatAfter() const = 0;
    virtual void SetRepeatAfter(std::optional<Platform::TimeSpan> value) = 0;
    virtual const std::optional<Platform::TimeSpan>& GetStartTimeFromLastPurchaseMax() const = 0;
    virtual void SetStartTimeFromLastPurchaseMax(std::optional<Platform::TimeSpan> value) = 0;
    virtual const std::optional<Platform::TimeSpan>& GetStartTimeFromRegistrationMax() const = 0;
    virtual void SetStartTimeFromRegistrationMax(std::optional<Platform::TimeSpan> value) = 0;
    virtual std::optional<int> GetMaxPurchases() const = 0;
    virtual void SetMaxPurchases(std::optional<int> value) = 0;
    virtual std::optional<int> GetPriority() const = 0;
    virtual void SetPriority(std::optional<int> value) = 0;
    virtual const std::optional<std::string>& GetProductName() const = 0;
    virtual void SetProductName(std::optional<std::string> value) = 0;

protected:
    ISpecialOffer() = default;
    ISpecialOffer(const ISpecialOffer&) = default;
    ISpecialOffer& operator=(const ISpecialOffer&) = default;
};

} // namespace Drapo::Shared::Models::Users::Requests
