// The members of an object of a plan file as the file held them, with the
// values of the members this program knows set to null: they only keep
// their place, and saving writes the model's values there. Their JSON is
// the reader's and the writer's alone; the model's other users see none of
// it, nor of the JSON library.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace plan {

class FileMembers {
public:
  // None: a level that the program made.
  FileMembers();
  explicit FileMembers(nlohmann::ordered_json object);
  FileMembers(const FileMembers& other);
  FileMembers& operator=(const FileMembers& other);
  FileMembers(FileMembers&& other) noexcept;
  FileMembers& operator=(FileMembers&& other) noexcept;
  ~FileMembers();

  // The object, members in the file's order; an empty one for none.
  nlohmann::ordered_json Object() const;

private:
  std::unique_ptr<nlohmann::ordered_json> object_;  // null: none
};

}  // namespace plan
