#include "ui/open_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "ui/path_text.h"
#include "ui/table_text.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

constexpr int kPathRole = Qt::UserRole;
constexpr int kFolderRole = Qt::UserRole + 1;
// In characters and lines of the box's font.
constexpr int kWidthInCharacters = 90;
constexpr int kHeightInLines = 26;

struct Entry {
  QString shown;
  fs::path path;
  bool folder;
};

bool HasSuffix(const fs::path& name, const QString& suffix) {
  return PathText(name.extension().string())
             .compare(QLatin1Char('.') + suffix, Qt::CaseInsensitive) == 0;
}

// The folders, then the files of the suffix, each by name; no hidden ones,
// as Qt's box shows none. Nothing when the folder cannot be read.
std::optional<std::vector<Entry>> EntriesOf(const fs::path& folder, const QString& suffix) {
  std::vector<Entry> entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.starts_with('.')) continue;
    std::error_code ignored;
    const bool isFolder = entry->is_directory(ignored);
    if (!isFolder && !(entry->is_regular_file(ignored) && HasSuffix(entry->path(), suffix)))
      continue;
    entries.push_back({ShownPath(PathText(name)), entry->path(), isFolder});
  }
  if (error) return std::nullopt;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.folder != b.folder) return a.folder;
    return a.shown.localeAwareCompare(b.shown) < 0;
  });
  return entries;
}

void AddItem(QListWidget* list, QStyle::StandardPixmap icon, const QString& text,
             const fs::path& path, bool folder) {
  auto* item = new QListWidgetItem(list->style()->standardIcon(icon), text, list);
  item->setData(kPathRole, PathText(path.string()));
  item->setData(kFolderRole, folder);
}

}  // namespace

OpenBox::OpenBox(QWidget* owner, const QString& caption, const QString& folder,
                 const QString& filter, const QString& suffix)
    : QDialog(owner), suffix_(suffix), path_(new QLineEdit(this)), entries_(new QListWidget(this)) {
  setObjectName(QStringLiteral("OpenBox"));
  setWindowTitle(AsWindowTitle(caption));
  path_->setObjectName(QStringLiteral("openBoxFolder"));
  entries_->setObjectName(QStringLiteral("openBoxEntries"));
  entries_->setAccessibleName(caption);
  // Qt's own words for its own box, in the language Qt was given.
  auto* pathLabel = new QLabel(QCoreApplication::translate("QFileDialog", "Look in:"), this);
  pathLabel->setBuddy(path_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pathLabel);
  layout->addWidget(path_);
  layout->addWidget(entries_);
  layout->addWidget(new QLabel(filter, this));
  layout->addWidget(buttons);
  resize(fontMetrics().averageCharWidth() * kWidthInCharacters,
         fontMetrics().lineSpacing() * kHeightInLines);

  connect(entries_, &QListWidget::itemActivated, this, &OpenBox::Take);
  connect(path_, &QLineEdit::returnPressed, this, [this] { GoTo(path_->text()); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { Take(entries_->currentItem()); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  std::error_code error;
  const fs::path start = folder.isEmpty() ? fs::current_path(error) : PathOfText(folder);
  if (!List(start)) List(fs::current_path(error));
  entries_->setFocus();
}

// Enter belongs to the list and the field, which act on it themselves: the
// dialog would press its default button too, on the line after the one
// Enter went into.
void OpenBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

bool OpenBox::List(const fs::path& folder) {
  const std::optional<std::vector<Entry>> entries = EntriesOf(folder, suffix_);
  if (!entries) return false;
  std::error_code error;
  folder_ = fs::absolute(folder, error).lexically_normal();
  // "/tmp/plans/" as "/tmp/plans", whose parent is "/tmp".
  if (!folder_.has_filename() && folder_.has_relative_path()) folder_ = folder_.parent_path();
  path_->setText(PathText(folder_.string()));
  entries_->clear();
  if (folder_ != folder_.root_path())
    AddItem(entries_, QStyle::SP_FileDialogToParent, QStringLiteral(".."), folder_.parent_path(),
            true);
  for (const Entry& entry : *entries) {
    if (entry.folder)
      AddItem(entries_, QStyle::SP_DirIcon, entry.shown + QLatin1Char('/'), entry.path, true);
    else
      AddItem(entries_, QStyle::SP_FileIcon, entry.shown, entry.path, false);
  }
  entries_->setCurrentRow(0);
  return true;
}

void OpenBox::Take(const QListWidgetItem* item) {
  if (item == nullptr) return;
  const QString path = item->data(kPathRole).toString();
  if (!item->data(kFolderRole).toBool()) {
    file_ = path;
    accept();
  } else if (!List(PathOfText(path))) {
    QApplication::beep();
  }
}

void OpenBox::GoTo(const QString& typed) {
  const fs::path path = folder_ / PathOfText(typed);
  std::error_code error;
  if (fs::is_directory(path, error)) {
    if (List(path)) return entries_->setFocus();
  } else if (fs::is_regular_file(path, error)) {
    file_ = PathText(path.string());
    return accept();
  }
  QApplication::beep();
}

}  // namespace ui
