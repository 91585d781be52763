// The window's texts as Qt shows them.
#pragma once

#include <QString>
#include <QWidget>

#include "texts/plan_texts.h"

namespace plan_window {

inline QString PlanText(const PlanTexts& texts, PlanTextId id) {
  return QString::fromStdString(texts[id]);
}

// A label's text without the mark of its shortcut, for a caption or a page.
inline QString Unmarked(const QString& label) { return QString(label).remove(QLatin1Char('&')); }

// A screen reader names most fields by their buddy label, but not lists
// and tables, nor a field whose label is a check box: these carry its text.
inline void NameForReader(QWidget* field, const QString& label) {
  QString name = Unmarked(label);
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  field->setAccessibleName(name);
}

}  // namespace plan_window
