#pragma once
// A tunable balancing value: a default, and the override text of the chosen
// alternative parsed into the cached value. A text that does not parse logs
// an error naming the asset and leaves the default in place, so a typo in an
// alternative can never make enemies weightless or still.
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace rs {

enum class TutorialType : int { small = 0, complete = 1 };

class GameTuneValue : public eng::Asset {
public:
    std::string value;  // the override text last applied

    // Parses `value` into the cached value; false (and an error) when it does not fit.
    virtual bool UpdateCachedValue() = 0;
    // Back to the authored default.
    virtual void ResetToDefault() = 0;

protected:
    void logParseError(std::string_view message) const;
};

template <class T>
class GameTuneValueT : public GameTuneValue {
public:
    T defaultValue{};
    T cachedValue{};
    const T& GetValue() const { return cachedValue; }
    void ResetToDefault() override { cachedValue = defaultValue; }
    void onLoad(eng::AssetContext&) override { cachedValue = defaultValue; }
};

class GameTuneFloatValue : public GameTuneValueT<float> {
public:
    bool UpdateCachedValue() override;
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

class GameTuneIntValue : public GameTuneValueT<int> {
public:
    bool UpdateCachedValue() override;
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

class GameTuneStringValue : public GameTuneValueT<std::string> {
public:
    bool UpdateCachedValue() override;
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

class GameTuneTutorialValue : public GameTuneValueT<TutorialType> {
public:
    bool UpdateCachedValue() override;
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

// Locale-independent readers of the override texts: surrounding white space
// and a sign allowed; floats also take a decimal point and an exponent and
// must be finite; tutorial names ignore case.
bool parseTuneFloat(std::string_view text, float& out);
bool parseTuneInt(std::string_view text, int& out);
bool parseTuneTutorial(std::string_view text, TutorialType& out);

}  // namespace rs
