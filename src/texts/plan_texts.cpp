#include "texts/plan_texts.h"

#include "texts/keyed_texts.h"

PlanTexts EnglishPlanTexts() {
  PlanTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kPlanTextEntries[i].english;
  return texts;
}

std::optional<PlanTexts> LoadPlanTexts(const char* code) {
  std::array<std::string_view, PLAN_TEXT_COUNT> keys;
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kPlanTextEntries[i].key;
  const auto values = LoadKeyedTexts(code, keys);
  if (!values) return std::nullopt;

  PlanTexts texts = EnglishPlanTexts();
  for (std::size_t i = 0; i < texts.size(); ++i)
    if ((*values)[i]) texts[i] = *(*values)[i];
  return texts;
}
