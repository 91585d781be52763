// What a window asks of the user: to read a message, to answer a question
// about changes not saved, to choose a file, to choose a printer. Each
// window is given the one it asks through, the real boxes unless a test
// answers in the user's place; it reaches the site plan window's module too,
// as a pointer handed in, which no static of the program would.
#pragma once

#include <QString>
#include <functional>

#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/save_question.h"

class QPrinter;

namespace ui {

// Whether the printout may go to the file, the user's typing; false keeps
// the printer's box open, once the user has been told why.
using PrintFileCheck = std::function<bool(const QString& file)>;
// Paints the pages onto the printer, as a preview asks for them.
using PagePainter = std::function<void(QPrinter& printer)>;

class Prompts {
public:
  // Each returns when the user has answered.
  virtual void ShowMessage(const MessageBoxCall& call) = 0;
  virtual SaveAnswer AskToSaveChanges(const QuestionCall& call) = 0;
  virtual KeptAnswer AskToOpenKeptChanges(const QuestionCall& call) = 0;
  // The file chosen, in the form of path_text.h, or empty when none was.
  virtual QString AskFileName(const FileDialogCall& call) = 0;
  // Sets the printer up as the user chooses; false when he cancelled.
  virtual bool AskPrinter(QWidget* owner, QPrinter& printer, const PrintFileCheck& mayPrintTo) = 0;
  // Shows the pages as they would print; true when the user asked to print
  // them from there.
  virtual bool ShowPrintPreview(QWidget* owner, QPrinter& printer, const PagePainter& paint) = 0;

  void Inform(QWidget* owner, const QString& text, const QString& caption) {
    ShowMessage({owner, text, caption, BoxIcon::kInformation});
  }
  void Warn(QWidget* owner, const QString& text, const QString& caption) {
    ShowMessage({owner, text, caption, BoxIcon::kWarning});
  }

protected:
  Prompts() = default;
  Prompts(const Prompts&) = default;
  Prompts& operator=(const Prompts&) = default;
  ~Prompts() = default;
};

// The real boxes. The printer's box and the preview come from where a
// window prints (print_dialog.h): a window that prints nothing has none,
// and a program of such windows loads no Qt Print Support.
class Boxes final : public Prompts {
public:
  using PrinterBox = bool (*)(QWidget* owner, QPrinter& printer, const PrintFileCheck& mayPrintTo);
  using PreviewBox = bool (*)(QWidget* owner, QPrinter& printer, const PagePainter& paint);
  explicit Boxes(PrinterBox printerBox = nullptr, PreviewBox previewBox = nullptr)
      : printerBox_(printerBox), previewBox_(previewBox) {}

  void ShowMessage(const MessageBoxCall& call) override { ShowMessageBox(call); }
  SaveAnswer AskToSaveChanges(const QuestionCall& call) override {
    return AskToSaveChangesBox(call);
  }
  KeptAnswer AskToOpenKeptChanges(const QuestionCall& call) override {
    return AskToOpenKeptChangesBox(call);
  }
  QString AskFileName(const FileDialogCall& call) override { return AskFileNameBox(call); }
  // Without a printer's box, as cancelled.
  bool AskPrinter(QWidget* owner, QPrinter& printer, const PrintFileCheck& mayPrintTo) override {
    return printerBox_ != nullptr && printerBox_(owner, printer, mayPrintTo);
  }
  bool ShowPrintPreview(QWidget* owner, QPrinter& printer, const PagePainter& paint) override {
    return previewBox_ != nullptr && previewBox_(owner, printer, paint);
  }

private:
  PrinterBox printerBox_;
  PreviewBox previewBox_;
};

}  // namespace ui
