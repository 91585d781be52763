// The least any program that answers vardex-calc's question must do, the
// yardstick of its speed: read a comma list of numbers, divide or multiply
// each by what the recorder writes a day, format each answer with two
// decimals, and print them all in one write.
//   calc_floor --disk GB[,GB...] | --days N[,N...]
// prints what vardex-calc prints for the same list with --model RX-A
// --cameras 4 --hours 24 --picture full, byte for byte, so that calc.sh
// can check that both did the same work.
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// 4 cameras x 3 pictures a second x 25 KB x 3,600 s x 24 h.
constexpr double kKilobytesPerDay = 25'920'000.0;
constexpr double kKilo = 1024.0;
constexpr double kPerKilo = 0.0009765625;

// As the calculation does it, in its order of operations, so that every
// answer rounds alike.
double Answer(bool disk, double value) {
  if (disk) return ((value * kKilo) * kKilo) / kKilobytesPerDay;
  return ((value * kKilobytesPerDay) * kPerKilo) * kPerKilo;
}

bool AppendAnswers(bool disk, std::string_view list, std::string& out) {
  const std::string_view lead =
      disk ? "Recording time capacity in days: " : "Minimal needed hard disk size: ";
  const std::string_view unit = disk ? " Days\n" : " GB\n";
  const char* next = list.data();
  const char* const end = list.data() + list.size();
  for (;;) {
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(next, end, value);
    if (error != std::errc() || (stop != end && *stop != ',')) return false;
    char digits[32];
    const auto shown =
        std::to_chars(digits, digits + sizeof digits, Answer(disk, static_cast<double>(value)),
                      std::chars_format::fixed, 2);
    out.append(lead).append(digits, shown.ptr).append(unit);
    if (stop == end) return true;
    next = stop + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc == 3 ? argv[1] : "";
  std::string out;
  if ((mode != "--disk" && mode != "--days") || !AppendAnswers(mode == "--disk", argv[2], out)) {
    std::fputs("usage: calc_floor --disk GB[,GB...] | --days N[,N...]\n", stderr);
    return 2;
  }
  return write(STDOUT_FILENO, out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0 : 1;
}
