// How a recorder lays out its drives, and how many of them then hold data:
// mirrors and parity take the room of whole drives.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace plan {

enum class Raid { kNone, k0, k1, k5, k6, k10 };

struct RaidLayout {
  Raid raid;
  std::string_view key;    // in the plan file
  std::string_view takes;  // the drives it can be made of, for messages
};

inline constexpr std::array<RaidLayout, 6> kRaidLayouts{{
    {Raid::kNone, "none", "1 drive or more"},
    {Raid::k0, "0", "1 drive or more"},
    {Raid::k1, "1", "exactly 2 drives"},
    {Raid::k5, "5", "3 drives or more"},
    {Raid::k6, "6", "4 drives or more"},
    {Raid::k10, "10", "an even number of drives, 4 or more"},
}};

const RaidLayout& LayoutOf(Raid raid);

// The drives that hold data when the layout is made of drives, the spares
// not counted; nothing when it cannot be made of that many.
std::optional<int> DataDrives(Raid raid, int drives);

}  // namespace plan
