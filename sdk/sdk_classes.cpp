// The implementation and listener classes this build has, by full class name.
#include <mutex>

#include "sdk/demo_sdk.h"
#include "sdk/pell/pell_sdk.h"
#include "sdk/sdk_bindings.h"
#include "sdk/sdk_listener.h"

namespace rs {
namespace {

template <class T>
void add(const char* name) {
    SdkClassRegistry::Register(name, [] { return std::unique_ptr<SdkObject>(new T()); });
}

}  // namespace

void registerSdkClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        add<PellSdk>(PellSdk::kClassName);
        add<OrvaneTestSdk>(OrvaneTestSdk::kClassName);
        add<DemoSdk>(DemoSdk::kClassName);
        add<OrvaneSdkPayResult>(OrvaneSdkPayResult::kClassName);
        add<OrvaneSdkGiftResult>(OrvaneSdkGiftResult::kClassName);
    });
}

}  // namespace rs
