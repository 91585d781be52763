// LoadLanguageFile on the shipped German file and on large German files of
// each layout of language_layouts.h at 1, 10 and 40 MiB, loaded over and
// over in one warm process: the time must grow in step with the size. The
// first load of a fresh process is language_files.sh's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "language_layouts.h"
#include "platform/executable_path.h"
#include "support/saved_text_table.h"
#include "support/temp_dir.h"
#include "texts/language_files.h"

namespace {

const std::filesystem::path kGermanFile = std::filesystem::path(VARDEX_RES_DIR) / "Vardex_DE.ini";

// Loads the file of code over and over; the built-in English texts come
// back between loads, outside the timing.
void LoadFile(benchmark::State& state, const std::string& code) {
  const SavedTextTable english;
  if (LoadLanguageFile(code.c_str(), 0) != 1) {
    state.SkipWithError("the file does not give every text");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadLanguageFile(code.c_str(), 0));
    state.PauseTiming();
    english.Restore();
    state.ResumeTiming();
  }
}

void BM_LoadGermanFile(benchmark::State& state) {
  LoadFile(state, "DE");
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(kGermanFile)));
}
BENCHMARK(BM_LoadGermanFile);

void BM_LoadLargeFile(benchmark::State& state, const LanguageLayout& layout) {
  const int mebibytes = static_cast<int>(state.range(0));
  LoadFile(state, LanguageFileCode(layout, mebibytes));
  state.SetComplexityN(state.range(0) << 20);
  state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The program's folder: the German file as shipped and the large ones.
  const TempDir folder;
  platform::OverrideExecutablePath(folder / "vardex");
  const std::string german = ReadBytes(kGermanFile);
  WriteBytes(folder / "Vardex_DE.ini", german);
  for (const LanguageLayout& layout : LanguageLayouts()) {
    for (const int mebibytes : kLanguageFileMebibytes)
      WriteBytes(folder / ("Vardex_" + LanguageFileCode(layout, mebibytes) + ".ini"),
                 LanguageFile(layout, mebibytes, german));
    auto* family = benchmark::RegisterBenchmark(
        ("BM_LoadLargeFile/" + std::string(layout.name)).c_str(), BM_LoadLargeFile, layout);
    family->ArgName("MiB")->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
    for (const int mebibytes : kLanguageFileMebibytes) family->Arg(mebibytes);
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::OverrideExecutablePath(std::nullopt);
  return 0;
}
