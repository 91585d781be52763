// What the windows ask of the user, answered by the test: each kind of
// question goes to its answer when the test has set one, to the real box
// when it has not, so that a test can also look at a real box while it is
// open. The windows are given this object in place of their boxes.
#pragma once

#include <QPrinter>
#include <functional>

#include "ui/print_dialog.h"
#include "ui/prompts.h"

class TestPrompts final : public ui::Prompts {
public:
  std::function<void(const ui::MessageBoxCall&)> message;
  std::function<ui::SaveAnswer(const ui::QuestionCall&)> saveQuestion;
  std::function<ui::KeptAnswer(const ui::QuestionCall&)> keptQuestion;
  std::function<QString(const ui::FileDialogCall&)> fileName;
  std::function<bool(QPrinter&)> printer;
  std::function<bool(QPrinter&, const ui::PagePainter&)> preview;

  void ShowMessage(const ui::MessageBoxCall& call) override {
    if (message) return message(call);
    boxes_.ShowMessage(call);
  }
  ui::SaveAnswer AskToSaveChanges(const ui::QuestionCall& call) override {
    return saveQuestion ? saveQuestion(call) : boxes_.AskToSaveChanges(call);
  }
  ui::KeptAnswer AskToOpenKeptChanges(const ui::QuestionCall& call) override {
    return keptQuestion ? keptQuestion(call) : boxes_.AskToOpenKeptChanges(call);
  }
  QString AskFileName(const ui::FileDialogCall& call) override {
    return fileName ? fileName(call) : boxes_.AskFileName(call);
  }
  bool AskPrinter(QWidget* owner, QPrinter& chosen, const ui::PrintFileCheck& mayPrintTo) override {
    return printer ? printer(chosen) : boxes_.AskPrinter(owner, chosen, mayPrintTo);
  }
  bool ShowPrintPreview(QWidget* owner, QPrinter& pages, const ui::PagePainter& paint) override {
    return preview ? preview(pages, paint) : boxes_.ShowPrintPreview(owner, pages, paint);
  }

private:
  ui::Boxes boxes_{&ui::AskPrinterBox, &ui::ShowPrintPreviewBox};
};
