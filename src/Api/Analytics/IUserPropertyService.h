/*
 * Abstract contract for changing the player's analytics properties one at a time, each addressed
 * by name.
 */
#pragma once

#include "Api/Analytics/AnalyticsValue.h"

#include <string>

namespace Drapo::Api::Analytics
{

// The analytics user properties. Main thread only.
class IUserPropertyService
{
public:
    virtual ~IUserPropertyService() = default;

    // The argument's C++ type picks the kind through AnalyticsValue's implicit constructors: 5
    // arrives as Int32, 5.0 as Double, true as Bool.
    virtual void Set(const std::string& property, const AnalyticsValue& value) = 0;
    virtual void SetOnce(const std::string& property, const AnalyticsValue& value) = 0;
    virtual void Append(const std::string& property, const AnalyticsValue& value) = 0;
    virtual void Add(const std::string& property, const AnalyticsValue& value) = 0;
    virtual void Unset(const std::string& property) = 0;
};

} // namespace Drapo::Api::Analytics
