#pragma once
// The binary form of SavedDatas: a small self-describing record.
//
//   "SWSV"  u16 format (1)  u16 flags (0)  u32 payload length  payload  u32 CRC-32 of the payload
//
// The payload is a list of fields, each  u8 tag  u8 type  u32 length  bytes,
// little endian, written in the record's field order. Types: 1 u32, 2 i32,
// 3 bool (one byte), 4 list of i32 (u32 count, values), 5 map of i32 to a
// nested field list (u32 count, then per entry i32 key, u32 length, fields).
// A reader skips tags it does not know and keeps the defaults of fields the
// file lacks, so a file written by one version reads in the next.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stageworld/shell/saved_datas.h"

namespace sw::save_codec {

inline constexpr uint16_t kFormat = 1;
inline constexpr size_t kMaxFileSize = 1u << 20;  // far beyond any real save

std::vector<uint8_t> encode(const SavedDatas& d);

struct DecodeResult {
    std::optional<SavedDatas> datas;
    std::string error;  // why it was refused, when it was
};
DecodeResult decode(std::span<const uint8_t> bytes);

uint32_t crc32(std::span<const uint8_t> bytes);

}  // namespace sw::save_codec
