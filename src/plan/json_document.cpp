#include "plan/json_document.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "plan/key_path.h"
#include "plan/plan_limits.h"

namespace plan {

namespace {

using Json = nlohmann::ordered_json;

// "3:7", the line and the column of the byte at offset.
std::string PlaceOf(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n') + 1;  // 0 when there is none
  std::size_t line = 1;
  for (const char c : before) line += c == '\n' ? 1 : 0;
  return std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

constexpr const char* kNotJson = "this is not JSON in UTF-8 from here on";

// Builds the document as the parser reads it, as nlohmann's own builder
// does, and stops it at the first value beyond the bounds.
class BoundedBuilder : public nlohmann::json_sax<Json> {
public:
  explicit BoundedBuilder(std::string_view text) : text_(text) {}

  Json TakeDocument() { return std::move(document_); }
  PlanError TakeError() { return std::move(error_); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  // Only binary formats have these; JSON text never does.
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override {
    // Room for a plan's usual object up front (a recorder has five
    // members, a group or drives four) rather than growing it member by
    // member, each growth moving every member before it.
    Json object = Json::object();
    constexpr std::size_t kUsualMembers = 5;
    object.get_ref<Json::object_t&>().reserve(kUsualMembers);
    return Open(std::move(object));
  }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    const Json& object = *levels_.back();
    if (object.size() >= kMostMembers) {
      error_ = {PathOfLevel(levels_.size()),
                "has more than " + std::to_string(kMostMembers) + " members"};
      return false;
    }
    if (object.contains(name)) {
      error_ = {MemberPath(PathOfLevel(levels_.size()), name),
                "is given twice; give each member once"};
      return false;
    }
    key_ = std::move(name);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& reason) override {
    // The parser counts the bytes it has read, the one it stopped at too.
    const std::string place = PlaceOf(text_, position == 0 ? 0 : position - 1);
    constexpr int kNumberOverflow = 406;
    error_ = {
        place,
        reason.id == kNumberOverflow ? "a number beyond the largest a double holds" : kNotJson,
        true};
    return false;
  }

private:
  // Puts value where the text has it: the whole document, the next item of
  // an array or the member of the last key.
  Json& Place(Json value) {
    if (levels_.empty()) return document_ = std::move(value);
    Json& parent = *levels_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return parent.back();
    }
    // key() has made sure the object lacks the key: no second search.
    auto& members = parent.get_ref<Json::object_t&>();
    members.emplace_back(std::move(key_), std::move(value));
    return members.back().second;
  }

  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }

  // The key path of the container open at depth (1 for the document), spelled
  // only for a message: each open container is the last value of the one
  // that holds it, its last item or the member of its last key.
  std::string PathOfLevel(std::size_t depth) const {
    std::string path;
    for (std::size_t i = 1; i < depth; ++i) {
      const Json& holder = *levels_[i - 1];
      path = holder.is_array() ? ItemPath(path, holder.size() - 1)
                               : MemberPath(path, std::prev(holder.end()).key());
    }
    return path;
  }

  bool Open(Json container) {
    if (levels_.size() >= static_cast<std::size_t>(kMostNesting)) {
      const Json& holder = *levels_.back();
      const std::string path = PathOfLevel(levels_.size());
      error_ = {holder.is_array() ? ItemPath(path, holder.size()) : MemberPath(path, key_),
                "nests deeper than " + std::to_string(kMostNesting) + " levels"};
      return false;
    }
    // Nothing is added to the parent while this level is open, so the
    // place stays where it is.
    levels_.push_back(&Place(std::move(container)));
    return true;
  }

  bool Close() {
    levels_.pop_back();
    return true;
  }

  std::string_view text_;
  Json document_;
  std::vector<Json*> levels_;  // the open containers, the outermost first
  std::string key_;
  PlanError error_;
};

}  // namespace

platform::Result<Json, PlanError> ReadJsonDocument(std::string_view text) {
  BoundedBuilder builder(text);
  if (!Json::sax_parse(text, &builder)) return builder.TakeError();
  // The parser takes a NUL byte for the end of the text, as a C string's:
  // what follows would go unread. Inside the document a NUL stops it with
  // an error, so the first one lies after it.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
    return PlanError{PlaceOf(text, nul), kNotJson, true};
  return builder.TakeDocument();
}

}  // namespace plan
