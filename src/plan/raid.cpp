#include "plan/raid.h"

namespace plan {

const RaidLayout& LayoutOf(Raid raid) {
  for (const RaidLayout& layout : kRaidLayouts)
    if (layout.raid == raid) return layout;
  return kRaidLayouts.front();
}

std::optional<int> DataDrives(Raid raid, int drives) {
  switch (raid) {
    case Raid::kNone:
    case Raid::k0:
      if (drives >= 1) return drives;
      break;
    case Raid::k1:  // two drives of the same data
      if (drives == 2) return 1;
      break;
    case Raid::k5:  // one drive's room for parity
      if (drives >= 3) return drives - 1;
      break;
    case Raid::k6:  // two drives' room for parity
      if (drives >= 4) return drives - 2;
      break;
    case Raid::k10:  // stripes over mirrored pairs
      if (drives >= 4 && drives % 2 == 0) return drives / 2;
      break;
  }
  return std::nullopt;
}

}  // namespace plan
