#pragma once

#include "Api/Firebase/IFirebaseServiceLocator.h"

#include <memory>

namespace Framework::Firebase
{

// The locator of the phone build: it makes its wrappers when it is made and keeps them.
class MobileFirebaseServiceLocator final : public Drapo::Api::Firebase::IFirebaseServiceLocator
{
public:
    MobileFirebaseServiceLocator();

    std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> Crashlytics() const override { return _crashlytics; }

private:
    std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> _crashlytics;
};

} // namespace Framework::Firebase
