// The ranges a plan's values may take, chosen so that every answer stays a
// finite number that means something: the fewest kilobytes a day are well
// above zero, so that the days of the largest drives stay finite, and no
// count of drives comes near the whole numbers a double cannot hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "calc/storage_calc.h"

namespace plan {

inline constexpr int kFewestHours = 1;
inline constexpr int kMostHours = 24;
inline constexpr int kFewestMotionPercent = 10;
inline constexpr int kMostMotionPercent = 90;
inline constexpr int kMotionStep = 10;
// As the window's fields and vardex-calc take them.
inline constexpr std::int64_t kMostEvents = kLargestInput;
inline constexpr std::int64_t kMostEventMinutes = kLargestInput;
// From a slow stream of text to the fastest network a camera has.
inline constexpr double kFewestKbps = 1;
inline constexpr double kMostKbps = 1'000'000;
// A drive of one GB to one of a thousand TB; at most a thousand of them,
// which is also the most drives_needed can be.
inline constexpr double kSmallestDriveTb = 0.001;
inline constexpr double kLargestDriveTb = 1000;
inline constexpr int kMostDrives = 1000;
// A century.
inline constexpr int kMostTargetDays = 36'500;
// Version 2. Parts of a day: a group records in at most so many ways.
inline constexpr int kMostPeriods = 8;
// An hour before or after an event is the most a recorder keeps.
inline constexpr int kMostEventSeconds = 3600;
// Drives kept half free are the most a file system or a recorder asks.
inline constexpr double kMostReservePercent = 50;
// What a recorder's screen shows: from a MB in use to ten thousand TB, and
// from a quarter of an hour of recordings to a century.
inline constexpr double kFewestObservedGb = 0.001;
inline constexpr double kMostObservedGb = 1e7;
inline constexpr double kFewestObservedDays = 0.01;
inline constexpr double kMostObservedDays = kMostTargetDays;
// Names are for people and for a line of a table.
inline constexpr std::size_t kMostNameCharacters = 100;
// Unicode's controls of direction (embeddings, overrides and isolates): in
// a name they would show a line of the report in another order than the
// file holds it.
struct CharacterRange {
  char32_t first;
  char32_t last;
};
inline constexpr std::array<CharacterRange, 2> kDirectionControls{
    {{0x202A, 0x202E}, {0x2066, 0x2069}}};
// A plan of thousands of recorders fits many times over; the reader never
// holds more than a small multiple of it.
inline constexpr std::uint64_t kMostFileBytes = 1 << 20;
// The plan itself nests four deep; members of later versions may nest more.
inline constexpr int kMostNesting = 64;
// An object finds its members one by one: a bound keeps that quick.
inline constexpr std::size_t kMostMembers = 256;

}  // namespace plan
