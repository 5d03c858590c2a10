#pragma once
// Which implementation serves each channel, and the class registry that makes
// an implementation (or a listener) from its full class name. Only the
// classes registered in sdk_classes.cpp exist in this build; every other row
// of the table names one that does not.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/sdk_types.h"

namespace rs {

// Root of everything the registry makes.
class SdkObject {
public:
    virtual ~SdkObject() = default;
};

struct SDKBindingItem {
    std::string ClassFullName;
    bool IsSupportCloudArchive = false;
    std::string Abbreviation;
};

// The fixed table, built once.
const std::map<AppChannel, SDKBindingItem>& SdkBindings();
// Null when the channel has no row.
const SDKBindingItem* findSdkBinding(AppChannel channel);

class SdkClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<SdkObject>()>;

    static void Register(const std::string& fullName, Factory make);
    // Null when no class of that name exists in this build.
    static std::unique_ptr<SdkObject> Create(const std::string& fullName);

    // Makes `fullName` and checks it has interface I. Throws std::runtime_error
    // ("<name> 不可转为 <interface>,请检查是否引入<name>") when it does not or
    // does not exist.
    template <class I>
    static std::unique_ptr<I> CreateAs(const std::string& fullName, const std::string& interfaceName) {
        std::unique_ptr<SdkObject> o = Create(fullName);
        if (I* typed = dynamic_cast<I*>(o.get())) {
            o.release();
            return std::unique_ptr<I>(typed);
        }
        throwNotConvertible(fullName, interfaceName);
    }

private:
    [[noreturn]] static void throwNotConvertible(const std::string& fullName, const std::string& interfaceName);
};

// Registers the classes this build has (idempotent).
void registerSdkClasses();

}  // namespace rs
