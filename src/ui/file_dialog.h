// The box that asks for a file to open or to write.
#pragma once

#include <QString>

class QWidget;

namespace ui {

enum class FileUse { kOpen, kWrite };

struct FileDialogCall {
  QWidget* owner;
  FileUse use;
  QString caption;
  QString proposed;  // the file or folder to start from; may be empty
  QString filter;    // as Qt's: "Site plans (*.json)"
  QString suffix;    // added to a name written without one: "json"
};

// The file the user chose, or empty when he cancelled, in the form of
// path_text.h: a file to open from ui/open_box.h, which lists every name,
// one to write from Qt's file box. Writing over a file that exists is
// asked about by the box itself.
QString AskFileNameBox(const FileDialogCall& call);

}  // namespace ui
