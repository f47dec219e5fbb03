/*
 * Plain records for the default events, holding values and no logic. Each is a distinct final
 * type, because the factory picks the event by run-time type alone; even the structs without
 * fields carry meaning that way. Adding a model here is not enough to have it sent: a factory
 * needs an entry for it.
 */
#pragma once

#include "Api/Analytics/IDefaultEventModel.h"

#include <cstdint>
#include <optional>
#include <string>

// The attribution-standard events a caller can raise through `LogDefaultEvent`; a default-event
// factory turns each into its name and parameters. A text left empty (nullopt) travels as null.
namespace Framework::Analytics::DefaultEvents::Model
{

struct LoginModel final : Drapo::Api::Analytics::IDefaultEventModel
{
};

struct OpenApplicationModel final : Drapo::Api::Analytics::IDefaultEventModel
{
};

struct OpenedFromPushNotificationModel final : Drapo::Api::Analytics::IDefaultEventModel
{
};

struct CompleteRegistrationModel final : Drapo::Api::Analytics::IDefaultEventModel
{
    std::optional<std::string> RegistrationMethod;
};

// The base factory maps no entry for this type, so GetEvent gives null for it unless a subclass
// adds one.
struct FirstDayRetention final : Drapo::Api::Analytics::IDefaultEventModel
{
};

struct LevelAchievedModel final : Drapo::Api::Analytics::IDefaultEventModel
{
    int32_t Level = 0;
    int32_t Score = 0;
};

// Revenue, Price and Quantity are independent; nothing here derives one from the others.
struct PurchaseModel final : Drapo::Api::Analytics::IDefaultEventModel
{
    float Revenue = 0;
    std::optional<std::string> Currency;
    int32_t Quantity = 0;
    std::optional<std::string> ContentId;
    std::optional<std::string> OrderId;
    std::optional<std::string> ReceiptId;
    float Price = 0;
};

struct RateUsModel final : Drapo::Api::Analytics::IDefaultEventModel
{
    int32_t Rating = 0;
    std::optional<std::string> ContentType;
    // A number here, unlike the optional text of the same name in PurchaseModel, so unset reads as
    // 0.
    int32_t ContentId = 0;
    std::optional<std::string> Content;
};

struct ShareModel final : Drapo::Api::Analytics::IDefaultEventModel
{
    std::optional<std::string> Description;
    std::optional<std::string> Platform;
};

} // namespace Framework::Analytics::DefaultEvents::Model
