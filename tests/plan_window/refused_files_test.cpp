// Every file the window writes, the plan, the CSV, the PDF and a printout
// to a file, is saved alike: only over a regular file or as a new one, and
// a file that cannot be written gets a warning that says why, while what
// stands at the path stays as it was. A FIFO is never waited on, a device
// never written.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>

#include "plan_window/plan_window_fixture.h"
#include "support/named_rows.h"
#include "support/small_disk.h"
#include "support/watchdog.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// How the user writes the file at the path the boxes give.
struct WayRow {
  const char* name;
  std::function<void(PlanWindowDriver&, const fs::path&)> write;
};

const WayRow kWayRows[] = {
    {"SaveAs",
     [](PlanWindowDriver& user, const fs::path& path) {
       user.files_ = {path};
       user.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
     }},
    {"ExportCsv",
     [](PlanWindowDriver& user, const fs::path& path) {
       user.files_ = {path};
       user.MenuItem("exportCsv");
     }},
    {"ExportPdf",
     [](PlanWindowDriver& user, const fs::path& path) {
       user.files_ = {path};
       user.MenuItem("exportPdf");
     }},
    {"PrintToFile",
     [](PlanWindowDriver& user, const fs::path& path) {
       user.printTo_ = path;
       user.Key(Qt::Key_P, Qt::ControlModifier);
     }},
};

// What stands where the file is to go: made in the test's folder, or on a
// disk of its own; nothing when this machine cannot make it.
struct Place {
  fs::path path;
  std::unique_ptr<SmallDisk> disk;
};

struct TargetRow {
  const char* name;
  std::function<std::optional<Place>(const fs::path& folder)> make;
  const char* why;  // the box's last line
};

const TargetRow kTargetRows[] = {
    {"Fifo",
     [](const fs::path& folder) -> std::optional<Place> {
       MakeFifo(folder / "site");
       return Place{folder / "site", nullptr};
     },
     "It is a folder, a FIFO or a device, not a file."},
    // A null device of the test's own, behind a link in the user's folder.
    {"LinkToADevice",
     [](const fs::path& folder) -> std::optional<Place> {
       if (mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
         return std::nullopt;
       fs::create_symlink("null", folder / "site");
       return Place{folder / "site", nullptr};
     },
     "It is a folder, a FIFO or a device, not a file."},
    {"ReadOnlyFile",
     [](const fs::path& folder) -> std::optional<Place> {
       WriteBytes(folder / "site", "old");
       fs::permissions(folder / "site", fs::perms::owner_read | fs::perms::group_read);
       return Place{folder / "site", nullptr};
     },
     "The file is read-only."},
    // Root writes every folder but one on a disk mounted read-only.
    {"FolderThatCannotBeWritten",
     [](const fs::path& folder) -> std::optional<Place> {
       if (PermissionsBind()) {
         fs::create_directory(folder / "locked");
         fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return Place{folder / "locked" / "site", nullptr};
       }
       auto disk = std::make_unique<SmallDisk>(SmallDisk::kReadOnly);
       if (!disk->mounted()) return std::nullopt;
       const fs::path path = *disk / "site";
       return Place{path, std::move(disk)};
     },
     "The folder cannot be written."},
    {"FullDisk",
     [](const fs::path&) -> std::optional<Place> {
       auto disk = std::make_unique<SmallDisk>();
       if (!disk->mounted()) return std::nullopt;
       disk->FillUp();
       const fs::path path = *disk / "site";
       return Place{path, std::move(disk)};
     },
     "The disk is full."},
};

// What a path holds, as far as a test can tell without opening it.
std::string Holding(const fs::path& path) {
  const fs::file_status link = fs::symlink_status(path);
  const fs::file_status target = fs::status(path);
  std::string holding = std::to_string(static_cast<int>(link.type())) + "/" +
                        std::to_string(static_cast<int>(target.type()));
  if (target.type() == fs::file_type::regular) holding += ":" + ReadBytes(path);
  return holding;
}

class RefusedFile
    : public PlanWindowFixture<testing::TestWithParam<std::tuple<WayRow, TargetRow>>> {};

TEST_P(RefusedFile, GetsAWarningThatSaysWhyAndChangesNothing) {
  const auto& [way, target] = GetParam();
  std::optional<Place> place = target.make(folder_.path());
  if (!place) GTEST_SKIP() << "this machine cannot make it: only root makes devices and disks";
  const std::string before = Holding(place->path);
  ASSERT_TRUE(Open());
  const Watchdog watchdog;

  way.write(*this, place->path);

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].icon, ui::BoxIcon::kWarning);
  EXPECT_EQ(boxes_[0].text,
            QStringLiteral("The file could not be written:\n%1\n%2")
                .arg(QString::fromStdString(place->path.string()), QLatin1String(target.why)));
  EXPECT_EQ(boxes_[0].owner, window());
  EXPECT_EQ(Holding(place->path), before);
}

std::string WayAndTargetName(const testing::TestParamInfo<std::tuple<WayRow, TargetRow>>& info) {
  return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Writers, RefusedFile,
                         testing::Combine(testing::ValuesIn(kWayRows),
                                          testing::ValuesIn(kTargetRows)),
                         WayAndTargetName);

// A link to a regular file is written through: the link stays, its target
// takes the new bytes, with its mode.
class LinkedFile : public PlanWindowFixture<testing::TestWithParam<WayRow>> {};

TEST_P(LinkedFile, IsWrittenThroughToItsTarget) {
  const WayRow& way = GetParam();
  WriteBytes(folder_ / "target", "old");
  fs::permissions(folder_ / "target", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("target", folder_ / "site");
  ASSERT_TRUE(Open());

  way.write(*this, folder_ / "site");

  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(fs::is_symlink(folder_ / "site"));
  EXPECT_NE(ReadBytes(folder_ / "target"), "old");
  EXPECT_EQ(fs::status(folder_ / "target").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

INSTANTIATE_TEST_SUITE_P(Writers, LinkedFile, testing::ValuesIn(kWayRows), RowName<WayRow>);

// Qt's own print box, as the user fills it in: printing to a FIFO is
// refused with the window's warning before the box looks at the file, which
// would wait for a reader; the box stays for another choice.
TEST_F(PlanWindowTest, PrintBoxRefusesAFifoWithoutWaitingOnIt) {
  MakeFifo(folder_ / "pipe.pdf");
  prompts_.printer = nullptr;
  ASSERT_TRUE(Open());
  const Watchdog watchdog;
  bool stayed = false;
  QTimer user;
  user.setInterval(10);
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    user.stop();
    auto* file = box->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* printers = box->findChild<QComboBox*>(QStringLiteral("printers"));
    if (file != nullptr && printers != nullptr) {
      // The printer list's last entry prints to a PDF file.
      printers->setFocus();
      QTest::keyClick(printers, Qt::Key_End);
      file->setFocus();
      QTest::keyClick(file, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(file, QString::fromStdString((folder_ / "pipe.pdf").string()));
      QTest::keyClick(file, Qt::Key_Return);
      stayed = box->isVisible();
    } else {
      ADD_FAILURE() << "the print box has no file printer";
    }
    QTest::keyClick(box, Qt::Key_Escape);
  });
  user.start();
  Key(Qt::Key_P, Qt::ControlModifier);

  EXPECT_TRUE(stayed);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].icon, ui::BoxIcon::kWarning);
  EXPECT_TRUE(
      boxes_[0].text.endsWith(QStringLiteral("\nIt is a folder, a FIFO or a device, not a file.")))
      << boxes_[0].text.toStdString();
  EXPECT_EQ(fs::symlink_status(folder_ / "pipe.pdf").type(), fs::file_type::fifo);
}

}  // namespace
