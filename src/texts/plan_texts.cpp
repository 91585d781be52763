#include "texts/plan_texts.h"

#include "texts/picture_size_texts.h"
#include "texts/text_table.h"
#include "texts/utf8.h"

PlanTexts EnglishPlanTexts() {
  PlanTexts texts;
  for (std::size_t i = 0; i < texts.texts.size(); ++i) texts.texts[i] = kPlanTextEntries[i].english;
  for (std::size_t i = 0; i < kPictureSizes.size(); ++i)
    texts.pictureSizes[i] = TableTextToUtf8(Text(PictureSizeText(kPictureSizes[i])));
  return texts;
}
