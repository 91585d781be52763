// The colour of each recorder in the chart, for its life in the window: a
// recorder takes one when the plan opens or when it is added, and keeps it
// until it is removed, whatever the others do; moved, it takes its colour
// along, and a removal undone gives the recorder its colour back. A new
// recorder takes a colour that no recorder has, while there is one; then
// one of those the fewest have.
#pragma once

#include <QColor>
#include <array>
#include <cstddef>
#include <vector>

namespace plan_window {

// Okabe and Ito's colours, which people with any common kind of colour
// blindness tell apart, without their black; each is set apart from a light
// and a dark background alike by the outline the chart draws around it.
inline constexpr std::array<QRgb, 7> kRecorderColours{0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442,
                                                      0x0072B2, 0xD55E00, 0xCC79A7};

class RecorderColours {
public:
  // So many recorders, the plan's list anew.
  void Reset(std::size_t recorders);
  // The colour a new recorder takes: one of those the fewest have.
  std::size_t Free() const;
  // A recorder put at index with the colour, an index into
  // kRecorderColours; the one at index taken away, and its colour.
  void Insert(std::size_t index, std::size_t colour);
  std::size_t Remove(std::size_t index);

  // The colour of the recorder at index, and its place in kRecorderColours.
  QColor Of(std::size_t index) const;
  std::size_t IndexOf(std::size_t index) const { return colours_[index]; }

private:
  std::vector<std::size_t> colours_;  // of each recorder, an index into kRecorderColours
  std::array<std::size_t, kRecorderColours.size()> uses_{};
};

}  // namespace plan_window
