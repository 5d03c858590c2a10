#pragma once
// Where store purchases and gift codes report back: a pay-result and a
// gift-result listener, made from their class names when the facade starts
// and handed to the implementation in one pair.
#include <memory>
#include <string>

#include "sdk/sdk_bindings.h"

namespace rs {

class IPayResult : public SdkObject {
public:
    virtual void OnPayResult(bool success, const std::string& product, const std::string& order, int failedCode,
                             const std::string& failedMsg) = 0;
};

class IGiftResult : public SdkObject {
public:
    virtual void OnGiftResult(bool success, int count, const std::string& productName) = 0;
};

// Logs "支付成功：" + the product on success, nothing on failure.
class OrvaneSdkPayResult : public IPayResult {
public:
    static constexpr const char* kClassName = "Orvane.OrvaneSdkPayResult";
    void OnPayResult(bool success, const std::string& product, const std::string& order, int failedCode,
                     const std::string& failedMsg) override;
};

class OrvaneSdkGiftResult : public IGiftResult {
public:
    static constexpr const char* kClassName = "Orvane.OrvaneSdkGiftResult";
    void OnGiftResult(bool, int, const std::string&) override {}
};

class BaskSdkListener {
public:
    BaskSdkListener(std::unique_ptr<IPayResult> pay, std::unique_ptr<IGiftResult> gift)
        : pay_(std::move(pay)), gift_(std::move(gift)) {}

    void InvokeOnPayResult(bool success, const std::string& product, const std::string& order, int failedCode,
                           const std::string& failedMsg) {
        if (pay_) pay_->OnPayResult(success, product, order, failedCode, failedMsg);
    }
    void InvokeOnGiftResult(bool success, int count, const std::string& productName) {
        if (gift_) gift_->OnGiftResult(success, count, productName);
    }

private:
    std::unique_ptr<IPayResult> pay_;
    std::unique_ptr<IGiftResult> gift_;
};

}  // namespace rs
