// The maker's recorder models: the names shown in the product list, how many
// cameras each takes and how many images per second it records per camera.
#pragma once

#include <array>
#include <string_view>

struct RecorderModel {
  std::string_view name;  // the same in every language
  int cameras;
  int imagesPerSecond;
};

inline constexpr std::array<RecorderModel, 6> kRecorderModels{{
    {"RX-A", 4, 3},
    {"RX-B", 6, 3},
    {"RX-C", 8, 8},
    {"RX-D", 12, 6},
    {"RX-E", 16, 4},
    {"RX-F", 4, 25},
}};

// The model of that exact name (case counts), or null.
inline const RecorderModel* FindRecorderModel(std::string_view name) {
  for (const RecorderModel& model : kRecorderModels)
    if (model.name == name) return &model;
  return nullptr;
}
