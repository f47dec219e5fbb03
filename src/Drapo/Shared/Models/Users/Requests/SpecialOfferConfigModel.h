#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Drapo/Shared/Models/Users/Requests/ISpecialOffer.h"
#include "Drapo/Shared/Models/Users/Requests/OneTimeOfferModel.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Requests
{

// One offer rule of the offer configuration. The client neither fills nor reads it.
struct SpecialOfferConfigModel : ISpecialOffer
{
    Platform::Nullable<std::string> Name;
    std::optional<int> PurchasesNumberFrom;
    std::optional<int> PurchasesNumberTo;
    std::optional<Platform::TimeSpan> StartTimeFromLastPurchase;
    std::optional<Platform::TimeSpan> StartTimeFromRegistration;
    std::optional<Platform::DateTimeOffset> StartTimeAbsolute;
    Platform::TimeSpan Duration;
    bool ShowOnlyIfBound = false;
    std::optional<std::string> StoplistPayments;
    std::optional<Platform::TimeSpan> RepeatAfter;
    std::optional<Platform::TimeSpan> StartTimeFromLastPurchaseMax;
    std::optional<Platform::TimeSpan> StartTimeFromRegistrationMax;
    std::optional<OneTimeOfferModel> OneTimeOffer;
    std::optional<int> MaxPurchases;
    std::optional<int> Priority;
    std::optional<std::string> ProductName;
    std::optional<Platform::Decimal> LifetimeSpentFrom;
    std::optional<Platform::Decimal> LifetimeSpentTo;

    const std::string& GetName() const override { return Name; }
    void SetName(std::string value) override { Name = std::move(value); }
    std::optional<int> GetPurchasesNumberFrom() const override { return PurchasesNumberFrom; }
    void SetPurchasesNumberFrom(std::optional<int> value) override { PurchasesNumberFrom = std::move(value); }
    std::optional<int> GetPurchasesNumberTo() const override { return PurchasesNumberTo; }
    void SetPurchasesNumberTo(std::optional<int> value) override { PurchasesNumberTo = std::move(value); }
    const std::optional<Platform::Decimal>& GetLifetimeSpentFrom() const override
    {
        return LifetimeSpentFrom;
    }
    void SetLifetimeSpentFrom(std::optional<Platform::Decimal> value) override
    {
        LifetimeSpentFrom = std::move(value);
    }
    const std::optional<Platform::Decimal>& GetLifetimeSpentTo() const override { return LifetimeSpentTo; }
    void SetLifetimeSpentTo(std::optional<Platform::Decimal> value) override
    {
        LifetimeSpentTo = std::move(value);
    }
    const std::optional<Platform::TimeSpan>& GetStartTimeFromLastPurchase() const override
    {
        return StartTimeFromLastPurchase;
    }
    void SetStartTimeFromLastPurchase(std::optional<Platform::TimeSpan> value) override
    {
        StartTimeFromLastPurchase = std::move(value);
    }
    const std::optional<Platform::TimeSpan>& GetStartTimeFromRegistration() const override
    {
        return StartTimeFromRegistration;
    }
    void SetStartTimeFromRegistration(std::optional<Platform::TimeSpan> value) override
    {
        StartTimeFromRegistration = std::move(value);
    }
    const std::optional<Platform::DateTimeOffset>& GetStartTimeAbsolute() const override
    {
        return StartTimeAbsolute;
    }
    void SetStartTimeAbsolute(std::optional<Platform::DateTimeOffset> value) override
    {
        StartTimeAbsolute = std::move(value);
    }
    const Platform::TimeSpan& GetDuration() const override { return Duration; }
    void SetDuration(Platform::TimeSpan value) override { Duration = std::move(value); }
    bool GetShowOnlyIfBound() const override { return ShowOnlyIfBound; }
    void SetShowOnlyIfBound(bool value) override { ShowOnlyIfBound = std::move(value); }
    const std::optional<std::string>& GetStoplistPayments() const override { return StoplistPayments; }
    void SetStoplistPayments(std::optional<std::string> value) override
    {
        StoplistPayments = std::move(value);
    }
    const std::optional<Platform::TimeSpan>& GetRepeatAfter() const override { return RepeatAfter; }
    void SetRepeatAfter(std::optional<Platform::TimeSpan> value) override { RepeatAfter = std::move(value); }
    const std::optional<Platform::TimeSpan>& GetStartTimeFromLastPurchaseMax() const override
    {
        return StartTimeFromLastPurchaseMax;
    }
    void SetStartTimeFromLastPurchaseMax(std::optional<Platform::TimeSpan> value) override
    {
        StartTimeFromLastPurchaseMax = std::move(value);
    }
    const std::optional<Platform::TimeSpan>& GetStartTimeFromRegistrationMax() const override
    {
        return StartTimeFromRegistrationMax;
    }
    void SetStartTimeFromRegistrationMax(std::optional<Platform::TimeSpan> value) override
    {
        StartTimeFromRegistrationMax = std::move(value);
    }
    std::optional<int> GetMaxPurchases() const override { return MaxPurchases; }
    void SetMaxPurchases(std::optional<int> value) override { MaxPurchases = std::move(value); }
    std::optional<int> GetPriority() const override { return Priority; }
    void SetPriority(std::optional<int> value) override { Priority = std::move(value); }
    const std::optional<std::string>& GetProductName() const override { return ProductName; }
    void SetProductName(std::optional<std::string> value) override { ProductName = std::move(value); }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Name", &SpecialOfferConfigModel::Name),
            Field("PurchasesNumberFrom", &SpecialOfferConfigModel::PurchasesNumberFrom),
            Field("PurchasesNumberTo", &SpecialOfferConfigModel::PurchasesNumberTo),
            Field("StartTimeFromLastPurchase", &SpecialOfferConfigModel::StartTimeFromLastPurchase),
            Field("StartTimeFromRegistration", &SpecialOfferConfigModel::StartTimeFromRegistration),
            Field("StartTimeAbsolute", &SpecialOfferConfigModel::StartTimeAbsolute),
            Field("Duration", &SpecialOfferConfigModel::Duration),
            Field("ShowOnlyIfBound", &SpecialOfferConfigModel::ShowOnlyIfBound),
            Field("StoplistPayments", &SpecialOfferConfigModel::StoplistPayments),
            Field("RepeatAfter", &SpecialOfferConfigModel::RepeatAfter),
            Field("StartTimeFromLastPurchaseMax", &SpecialOfferConfigModel::StartTimeFromLastPurchaseMax),
            Field("StartTimeFromRegistrationMax", &SpecialOfferConfigModel::StartTimeFromRegistrationMax),
            Field("OneTimeOffer", &SpecialOfferConfigModel::OneTimeOffer),
            Field("MaxPurchases", &SpecialOfferConfigModel::MaxPurchases),
            Field("Priority", &SpecialOfferConfigModel::Priority),
            Field("ProductName", &SpecialOfferConfigModel::ProductName),
            Field("LifetimeSpentFrom", &SpecialOfferConfigModel::LifetimeSpentFrom),
            Field("LifetimeSpentTo", &SpecialOfferConfigModel::LifetimeSpentTo),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
