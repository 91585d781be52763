// Just enough of a JSON reader to check what vardex-calc prints: values
// keep their kind, object members their order and numbers their text.
// The program escapes only ASCII characters: a "\u" escape beyond ASCII
// reads as invalid.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Parses a text in one pass by recursive descent and hands back a tree of values that own their
// strings. Read drives one cursor over the text: Value looks at the next character and passes on
// to Array, Object, String or Number, and the first two call Value again for what they hold. On
// success each leaves the cursor just past what it took. A failure travels up through the callers
// as an empty optional, with the cursor left where it stood, so parsing can't resume after one.
struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  std::string text;  // a number's characters, a string's UTF-8, "true" or "false"
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;
};

// Value and Take skip blanks first. Number and String don't: a blank ends the one and is data in
// the other.
class JsonReader {
public:
  // The one value that text holds, blanks around it allowed; nothing when
  // text is not JSON.
  static std::optional<JsonValue> Read(std::string_view text) {
    JsonReader reader(text);
    std::optional<JsonValue> value = reader.Value();
    reader.SkipBlanks();
    // Text left over makes the whole invalid: of "01" Number takes the 0 alone, and the 1 that
    // remains is refused here.
    if (!value || reader.pos_ != text.size()) return std::nullopt;
    return value;
  }

private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool IsDigit() const { return Peek() >= '0' && Peek() <= '9'; }

  void SkipBlanks() {
    while (!AtEnd() && std::string_view(" \t\r\n").find(Peek()) != std::string_view::npos) ++pos_;
  }

  bool Take(char c) {
    SkipBlanks();
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }

  std::optional<JsonValue> Value() {
    SkipBlanks();
    JsonValue value;
    if (Peek() == '[') return Array();
    if (Peek() == '{') return Object();
    if (Peek() == '"') {
      std::optional<std::string> text = String();
      if (!text) return std::nullopt;
      value.kind = JsonValue::Kind::String;
      value.text = std::move(*text);
      return value;
    }
    for (const auto& [word, kind] :
         {std::pair{"null", JsonValue::Kind::Null}, std::pair{"true", JsonValue::Kind::Boolean},
          std::pair{"false", JsonValue::Kind::Boolean}}) {
      // Only the beginning is compared: "nullx" passes here and fails at the x, where a comma, a
      // closing bracket or the end has to follow.
      if (text_.substr(pos_).starts_with(word)) {
        pos_ += std::string_view(word).size();
        value.kind = kind;
        value.text = word;
        return value;
      }
    }
    return Number();
  }

  std::optional<JsonValue> Array() {
    ++pos_;
    JsonValue array;
    array.kind = JsonValue::Kind::Array;
    // The empty array has to be settled before the loop, where each turn demands a value; that
    // demand also makes "[1,]" fail.
    if (Take(']')) return array;
    do {
      std::optional<JsonValue> item = Value();
      if (!item) return std::nullopt;
      array.items.push_back(std::move(*item));
    } while (Take(','));
    if (!Take(']')) return std::nullopt;
    return array;
  }

  std::optional<JsonValue> Object() {
    ++pos_;
    JsonValue object;
    object.kind = JsonValue::Kind::Object;
    if (Take('}')) return object;
    do {
      SkipBlanks();
      // String steps over the opening quote without looking at it, so the quote has to be checked
      // here.
      if (Peek() != '"') return std::nullopt;
      std::optional<std::string> key = String();
      if (!key || !Take(':')) return std::nullopt;
      std::optional<JsonValue> value = Value();
      if (!value) return std::nullopt;
      // A repeated key is kept as one more member.
      object.members.emplace_back(std::move(*key), std::move(*value));
    } while (Take(','));
    if (!Take('}')) return std::nullopt;
    return object;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  std::optional<JsonValue> Number() {
    const std::size_t start = pos_;
    if (Peek() == '-') ++pos_;
    if (Peek() == '0') {
      ++pos_;
    } else if (IsDigit()) {
      while (IsDigit()) ++pos_;
    } else {
      return std::nullopt;
    }
    if (Peek() == '.') {
      ++pos_;
      if (!IsDigit()) return std::nullopt;
      while (IsDigit()) ++pos_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!IsDigit()) return std::nullopt;
      while (IsDigit()) ++pos_;
    }
    JsonValue number;
    number.kind = JsonValue::Kind::Number;
    number.text = std::string(text_.substr(start, pos_ - start));
    return number;
  }

  std::optional<std::string> String() {
    ++pos_;
    std::string text;
    while (!AtEnd() && Peek() != '"') {
      const char c = text_[pos_++];
      // The cast matters where char is signed: UTF-8 bytes beyond ASCII would be negative there
      // and count as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        text += c;
        continue;
      }
      const char escape = Peek();
      ++pos_;
      // The two strings run in parallel: the n of an escaped line feed has index 5 in the first,
      // and index 5 of the second is the line feed.
      const std::string_view simple = "\"\\/bfnrt";
      const std::string_view meaning = "\"\\/\b\f\n\r\t";
      if (const std::size_t at = simple.find(escape); at != std::string_view::npos) {
        text += meaning[at];
      } else if (escape == 'u') {
        const std::optional<unsigned> code = HexCode();
        if (!code || *code >= 0x80) return std::nullopt;
        text += static_cast<char>(*code);
      } else {
        return std::nullopt;
      }
    }
    if (AtEnd()) return std::nullopt;
    ++pos_;
    return text;
  }

  std::optional<unsigned> HexCode() {
    if (pos_ + 4 > text_.size()) return std::nullopt;
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      const std::size_t digit =
          std::string_view("0123456789abcdef")
              .find(static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c));
      if (digit == std::string_view::npos) return std::nullopt;
      code = code * 16 + static_cast<unsigned>(digit);
    }
    return code;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};
