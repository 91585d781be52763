#include "plan/file_members.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace plan {

FileMembers::FileMembers() = default;

FileMembers::FileMembers(nlohmann::ordered_json object)
    : object_(std::make_unique<nlohmann::ordered_json>(std::move(object))) {}

FileMembers::FileMembers(const FileMembers& other)
    : object_(other.object_ ? std::make_unique<nlohmann::ordered_json>(*other.object_) : nullptr) {}

FileMembers& FileMembers::operator=(const FileMembers& other) {
  if (this != &other) *this = FileMembers(other);
  return *this;
}

FileMembers::FileMembers(FileMembers&& other) noexcept = default;
FileMembers& FileMembers::operator=(FileMembers&& other) noexcept = default;
FileMembers::~FileMembers() = default;

nlohmann::ordered_json FileMembers::Object() const {
  return object_ && object_->is_object() ? *object_ : nlohmann::ordered_json::object();
}

}  // namespace plan
