// The calculation and its texts on arbitrary inputs: the whole numbers the
// window reads from its fields, the calculation of what they give, the
// answer as shown, the result line built from texts of a language file, and
// the UTF-8 reading of such texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "calc/storage_calc.h"
#include "platform/decimal.h"
#include "require.h"
#include "support/saved_text_table.h"
#include "texts/picture_size_texts.h"
#include "texts/result_line.h"
#include "texts/text_table.h"
#include "texts/utf8.h"
#include "well_formed_utf8.h"

namespace {

constexpr std::size_t kResultBytes = 1023;
constexpr std::size_t kFieldBytes = 24;
constexpr std::size_t kTableTextBytes = 600;

// What strtoll reads, saturated as it saturates. The target never sets a
// locale, so strtoll's white space is the C locale's, as ToInt64's is.
void CheckToInt64(const std::string& text) {
  FUZZ_REQUIRE(platform::ToInt64(text) == std::strtoll(text.c_str(), nullptr, 10));
}

// Two decimals and a point, as printf's "%.2f" in the C locale.
void CheckFormat(double answer) {
  const std::string shown = FormatAnswer(answer);
  if (std::isnan(answer)) {
    FUZZ_REQUIRE(shown == "nan");
    return;
  }
  if (!std::isfinite(answer)) return;
  std::array<char, 400> expected;
  std::snprintf(expected.data(), expected.size(), "%.2f", answer);
  FUZZ_REQUIRE(shown == expected.data());
}

void CheckUtf8(std::string_view bytes) {
  FUZZ_REQUIRE(IsValidUtf8(bytes) == fuzz::IsWellFormedUtf8(bytes));
}

// A cut keeps the start of bytes, as much of it as fits, and in a UTF-8
// text whole characters only.
void CheckCut(std::string_view bytes, std::size_t maxBytes, std::string_view cut) {
  FUZZ_REQUIRE(bytes.starts_with(cut));
  if (bytes.size() <= maxBytes) {
    FUZZ_REQUIRE(cut.size() == bytes.size());
  } else if (!fuzz::IsWellFormedUtf8(bytes)) {
    FUZZ_REQUIRE(cut.size() == maxBytes);
  } else {
    const std::string_view rest = bytes.substr(cut.size());
    FUZZ_REQUIRE(cut.size() <= maxBytes);
    FUZZ_REQUIRE(fuzz::IsWellFormedUtf8(cut) && fuzz::IsWellFormedUtf8(rest));
    FUZZ_REQUIRE(cut.size() + fuzz::WellFormedLength(rest) > maxBytes);
  }
}

// The lead text, the number and the unit, as the dialog shows them, cut to
// the result field's bytes.
void CheckResultLine(CalcMode mode, double answer) {
  const bool time = mode == CalcMode::Time;
  const std::string whole = std::string(Text(time ? TXT_TIME_RESULT : TXT_HD_SIZE_RESULT)) + " " +
                            FormatAnswer(answer) + " " + (time ? Text(UNIT_CALC_TIME) : "GB");
  CheckCut(whole, kResultBytes, ResultLine(mode, answer));
}

// A text as a language file gives it: up to a NUL byte, and never empty.
void SetFileText(TextId id, const std::string& text) {
  const std::string_view kept = std::string_view(text).substr(0, text.find('\0'));
  if (!kept.empty()) SetText(id, kept);
}

// One of the texts a list offers, or past them any text at all.
std::string ChosenText(FuzzedDataProvider& input, std::span<const std::string_view> offered) {
  const std::size_t choice = input.ConsumeIntegralInRange<std::size_t>(0, offered.size());
  if (choice < offered.size()) return std::string(offered[choice]);
  return input.ConsumeRandomLengthString(kFieldBytes);
}

// A field's number, read from its text as the window reads it.
std::int64_t FieldNumber(FuzzedDataProvider& input) {
  const std::string text = input.ConsumeRandomLengthString(kFieldBytes);
  CheckToInt64(text);
  return platform::ToInt64(text);
}

// Smart recording of any kind, with any numbers.
SmartRecording AnySmartRecording(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: return std::monostate{};
    case 1: return MotionRecording{input.ConsumeIntegral<int>()};
    default: break;
  }
  const std::int64_t count = FieldNumber(input);
  return EventRecording{count, static_cast<double>(FieldNumber(input))};
}

std::array<std::string_view, kRecorderModels.size()> ModelNames() {
  std::array<std::string_view, kRecorderModels.size()> names;
  std::transform(kRecorderModels.begin(), kRecorderModels.end(), names.begin(),
                 [](const RecorderModel& model) { return model.name; });
  return names;
}

std::array<std::string_view, kPictureSizes.size()> PictureSizeTexts() {
  std::array<std::string_view, kPictureSizes.size()> texts;
  std::transform(
      kPictureSizes.begin(), kPictureSizes.end(), texts.begin(),
      [](const PictureSize& size) { return std::string_view(Text(PictureSizeText(size))); });
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const SavedTextTable builtIn;
  for (const TextId id : {TXT_TIME_RESULT, TXT_HD_SIZE_RESULT, UNIT_CALC_TIME}) {
    const std::string text = input.ConsumeRandomLengthString(kTableTextBytes);
    CheckUtf8(text);
    SetFileText(id, text);
  }

  const std::string product = ChosenText(input, ModelNames());
  const std::string pictureSize = ChosenText(input, PictureSizeTexts());
  const RecorderSettings settings{.model = FindRecorderModel(product),
                                  .cameras = input.ConsumeIntegral<int>(),
                                  .hours = input.ConsumeIntegral<int>(),
                                  .picture = FindPictureSizeByText(pictureSize),
                                  .smart = AnySmartRecording(input)};
  const CalcMode mode = input.ConsumeBool() ? CalcMode::Time : CalcMode::Disk;
  const double answer =
      StorageAnswer(mode, KilobytesPerDay(settings), static_cast<double>(FieldNumber(input)));
  CheckFormat(answer);
  CheckResultLine(mode, answer);

  // Any double at all, the ones no input gives included.
  const double any = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
  CheckFormat(any);
  CheckResultLine(input.ConsumeBool() ? CalcMode::Time : CalcMode::Disk, any);

  const std::size_t maxBytes = input.ConsumeIntegralInRange<std::size_t>(0, size);
  const std::string rest = input.ConsumeRemainingBytesAsString();
  CheckToInt64(rest);
  CheckUtf8(rest);
  CheckCut(rest, maxBytes, CutToCharacters(rest, maxBytes));
  return 0;
}
