#pragma once
// The typed game events of plain payloads. Each is an empty subclass that
// fixes the payload, so assets and fields can name the kind.
#include <string>

#include "core/coin_drop_data.h"
#include "core/game_event_t.h"
#include "core/gem_drop_data.h"

namespace rs {

class IntEvent : public GameEventT<int> {};
class FloatEvent : public GameEventT<float> {};
class BoolEvent : public GameEventT<bool> {};
class StringEvent : public GameEventT<std::string> {};
class CoinDropEvent : public GameEventT<CoinDropData> {};
class GemDropEvent : public GameEventT<GemDropData> {};

}  // namespace rs
