#include "Framework/Firebase/MobileFirebaseServiceLocator.h"

#include "Framework/Firebase/MobileCrashlytics.h"

namespace Framework::Firebase
{

MobileFirebaseServiceLocator::MobileFirebaseServiceLocator()
    : _crashlytics(std::make_shared<MobileCrashlytics>())
{
}

} // namespace Framework::Firebase
