#pragma once
// Animator tests: a controller parsed from JSON text, failing the test when
// the text does not parse.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/services/json.h"

namespace eng::testing {

inline std::shared_ptr<const AnimatorController> loadController(const std::string& text) {
    std::string error;
    std::optional<Json> json = parseJson(text, &error);
    EXPECT_TRUE(json) << error;
    if (!json) return nullptr;
    auto controller = AnimatorController::fromJson(*json, &error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

}  // namespace eng::testing
