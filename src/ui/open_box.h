// The box that asks for a file to open, in place of Qt's file box, which
// leaves out every name that is not UTF-8 (its listing skips the names a
// QString cannot hold): the folders of a folder and its files of one
// suffix, listed from the system's own names and held as path_text.h holds
// them, so that each of them opens.
//
// Enter or a double click on a folder goes into it, on ".." up one, on a
// file takes it, as Open does for the chosen line; a folder or a file typed
// into the field and Enter go there. Escape and Cancel take nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace ui {

class OpenBox : public QDialog {
  Q_OBJECT

public:
  // folder: where to start, in the form of path_text.h (the current folder
  // when empty); suffix: of the files listed ("json"); filter: the words
  // for them ("Site plans (*.json)").
  OpenBox(QWidget* owner, const QString& caption, const QString& folder, const QString& filter,
          const QString& suffix);

  // The file taken, in the form of path_text.h; empty while none is.
  QString file() const { return file_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  // False, and the listing as it was, when the folder cannot be read.
  bool List(const std::filesystem::path& folder);
  void Take(const QListWidgetItem* item);
  void GoTo(const QString& typed);

  QString suffix_;
  std::filesystem::path folder_;
  QString file_;
  QLineEdit* path_;
  QListWidget* entries_;
};

}  // namespace ui
