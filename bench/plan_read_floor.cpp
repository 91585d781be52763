// The yardstick of vardex-calc --plan FILE --json (plan_calc.sh): what any
// reader of the plan must do at least, read the file and parse it into the
// document that the program keeps, nlohmann's ordered_json, and nothing
// more; it prints the number of recorders.
//   plan_read_floor FILE
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: plan_read_floor FILE\n", stderr);
    return 2;
  }
  std::string text;
  if (std::FILE* file = std::fopen(argv[1], "rb")) {
    char piece[65536];
    for (std::size_t read; (read = std::fread(piece, 1, sizeof piece, file)) > 0;)
      text.append(piece, read);
    std::fclose(file);
  }
  const nlohmann::ordered_json plan = nlohmann::ordered_json::parse(text, nullptr, false);
  if (plan.is_discarded() || !plan.contains("recorders")) {
    std::fprintf(stderr, "plan_read_floor: %s is no plan\n", argv[1]);
    return 1;
  }
  std::printf("%zu\n", plan["recorders"].size());
  return 0;
}
