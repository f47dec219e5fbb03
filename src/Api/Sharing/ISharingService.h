#pragma once

#include "Api/Sharing/SharingModel.h"

namespace Framework::Sharing
{

// Hands a text and an optional picture to the system's share sheet. Nothing is reported back:
// whether the player shared, and where, stays the share sheet's. Main thread only.
class ISharingService
{
public:
    virtual ~ISharingService() = default;

    virtual void Share(const SharingModel& model) = 0;
};

} // namespace Framework::Sharing
