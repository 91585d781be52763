// Key paths name a value of a JSON document for a message: members by their
// keys, joined with dots, items by their index, as
// "recorders[0].groups[1].cameras". A reader keeps a KeyPlace of each value
// it reads and spells its path only when it has something to say.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "texts/utf8.h"

namespace plan {

// The bytes of the control character at text[i]: C0 and DEL take one, C1
// two in UTF-8; 0 when there is none. Controls would break a line or steer
// the terminal that shows it.
inline std::size_t ControlBytesAt(std::string_view text, std::size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  if (byte < 0x20 || byte == 0x7F) return 1;
  const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
  return byte == 0xC2 && next >= 0x80 && next <= 0x9F ? 2 : 0;
}

// A key or name of the file as a message shows it on one line: each
// control character as "?", a long text cut after mostBytes.
inline std::string ShownText(std::string_view text, std::size_t mostBytes = 40) {
  const std::string_view cut = CutToCharacters(text, mostBytes);
  std::string shown;
  for (std::size_t i = 0; i < cut.size();) {
    const std::size_t control = ControlBytesAt(cut, i);
    shown += control > 0 ? std::string_view("?") : cut.substr(i, 1);
    i += control > 0 ? control : 1;
  }
  return cut.size() < text.size() ? shown + "..." : shown;
}

inline std::string MemberPath(std::string_view path, std::string_view key) {
  return path.empty() ? ShownText(key) : std::string(path) + "." + ShownText(key);
}

inline std::string ItemPath(std::string_view path, std::size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

// The place of a value in a document: the document itself, or a member or
// an item of the value at another place, which must outlive this one (as
// the places of a reader's nested calls do).
class KeyPlace {
public:
  KeyPlace() = default;

  KeyPlace Member(std::string_view key) const { return {this, key, 0, false}; }
  KeyPlace Item(std::size_t index) const { return {this, {}, index, true}; }

  // "recorders[0].groups"; empty for the document.
  std::string Path() const {
    if (!holder_) return {};
    return item_ ? ItemPath(holder_->Path(), index_) : MemberPath(holder_->Path(), key_);
  }

private:
  KeyPlace(const KeyPlace* holder, std::string_view key, std::size_t index, bool item)
      : holder_(holder), key_(key), index_(index), item_(item) {}

  const KeyPlace* holder_ = nullptr;
  std::string_view key_;
  std::size_t index_ = 0;
  bool item_ = false;
};

}  // namespace plan
