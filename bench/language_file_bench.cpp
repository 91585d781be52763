// LoadLanguageFile on the shipped German file and on padded German files of
// 1 MiB and 10 MiB: the time must grow in step with the size.
//
// The padding is the worst a translator's file may plausibly hold: the
// German texts come last, after glossary sections of long quoted and
// indented values with line escapes and non-ASCII letters, each section
// behind a comment. Every line before [SYSTEM] is read, and every look-up
// of a text passes all the keys of the padding first.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/executable_path.h"
#include "support/saved_text_table.h"
#include "support/temp_dir.h"
#include "texts/language_files.h"

namespace {

const std::filesystem::path kGermanFile = std::filesystem::path(VARDEX_RES_DIR) / "Vardex_DE.ini";

// The German file behind glossary sections, at least size bytes in all.
std::string PaddedLanguageFile(const std::string& german, std::size_t size) {
  const std::string value =
      "\"Aufzeichnung nach Bewegung: Die Kamera speichert Bilder nur, solange sich im Bild "
      "etwas bewegt.\\nDie Größe der Festplatte begrenzt die Tage, die der Rekorder "
      "zurückreicht; ältere Bilder überschreibt er.\\nGilt für alle Modelle der Reihe "
      "RX, außer wo das Datenblatt anderes nennt.\"";
  std::string file;
  for (int section = 1; file.size() + german.size() < size; ++section) {
    const std::string name = "GLOSSAR_" + std::to_string(section);
    file += "; " + name + ": nur für die Übersetzer, das Programm liest es nicht.\r\n";
    file += "[" + name + "]\r\n";
    for (int key = 1; key <= 40; ++key)
      file += "\t" + name + "_BEGRIFF_" + std::to_string(key) + " = " + value + "\r\n";
    file += "\r\n";
  }
  return file + german;
}

std::string PaddedCode(long mebibytes) { return std::to_string(mebibytes) + "M"; }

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

void BM_LoadPaddedFile(benchmark::State& state) {
  LoadFile(state, PaddedCode(state.range(0)));
  state.SetComplexityN(state.range(0) << 20);
  state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(BM_LoadPaddedFile)
    ->ArgName("MiB")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The program's folder: the German file as shipped and the padded ones.
  const TempDir folder;
  platform::OverrideExecutablePath(folder / "vardex");
  const std::string german = ReadBytes(kGermanFile);
  WriteBytes(folder / "Vardex_DE.ini", german);
  for (const long mebibytes : {1, 10})
    WriteBytes(folder / ("Vardex_" + PaddedCode(mebibytes) + ".ini"),
               PaddedLanguageFile(german, static_cast<std::size_t>(mebibytes) << 20));

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::OverrideExecutablePath(std::nullopt);
  return 0;
}
