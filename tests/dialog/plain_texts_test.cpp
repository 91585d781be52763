// A language file's texts are plain text wherever they show: a text that
// looks like HTML draws no link and loads no picture, and a title shows
// Qt's "[*]" as it stands.
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "dialog_fixture.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// A picture that a text read as HTML would show.
class PictureFile {
public:
  PictureFile() {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(QString::fromStdString(path().string()));
  }
  std::filesystem::path path() const { return folder_ / "picture.png"; }

private:
  TempDir folder_;
};

// How a label of the same look in the same place shows text as plain text.
QImage AsPlainText(QLabel* like, const QString& text) {
  QLabel plain(like->parentWidget());
  plain.setTextFormat(Qt::PlainText);
  plain.setFont(like->font());
  plain.setAlignment(like->alignment());
  plain.setWordWrap(like->wordWrap());
  plain.setText(text);
  plain.setGeometry(like->geometry());
  plain.show();
  return plain.grab().toImage();
}

QImage Shown(QWidget* widget) { return widget->grab().toImage(); }

struct HtmlRow {
  const char* name;
  const char* text;  // %1 stands for a picture file's path
};

const HtmlRow kHtmlRows[] = {
    {"Bold", "<b>Product</b>:"},
    {"Link", "<a href=\"https://example.com\">Product</a>"},
    {"Picture", "<img src=\"%1\">"},
    {"Table", "<table><tr><td>A</td></tr></table>"},
};

class PlainTextTest : public DialogFixture<testing::TestWithParam<HtmlRow>> {
protected:
  QString Text() const {
    return QString::fromLatin1(GetParam().text)
        .arg(QString::fromStdString(picture_.path().string()));
  }

  PictureFile picture_;
};

TEST_P(PlainTextTest, LabelShowsTheTextAsItStands) {
  SetText(COMBO_PRODUCT, Text().toStdString());
  ASSERT_TRUE(Open());
  auto* label = Control<QLabel>(IDC_PRODUCT_LABEL);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(Shown(label), AsPlainText(label, Text()));
}

TEST_P(PlainTextTest, MessageBoxShowsTheTextAsItStands) {
  SetText(ERROR_NO_HARDDISK_SIZE, Text().toStdString());
  ASSERT_TRUE(Open());
  // The real box this time, looked at while it is open.
  const auto recorder = std::exchange(prompts_.message, nullptr);
  QImage shown, plain;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    for (auto* label : box->findChildren<QLabel*>())
      if (label->text() == Text()) {
        shown = Shown(label);
        plain = AsPlainText(label, Text());
      }
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
  });
  Click(IDC_CALCULATE);
  prompts_.message = recorder;
  ASSERT_FALSE(shown.isNull()) << "no box showed the text";
  EXPECT_EQ(shown, plain);
}

INSTANTIATE_TEST_SUITE_P(Html, PlainTextTest, testing::ValuesIn(kHtmlRows), RowName<HtmlRow>);

TEST_F(DialogTest, TitlesShowTheirPlaceholderMarksAsTheyStand) {
  SetText(MAIN_WINDOWTITLE, "Plan [*] and [*][*]");
  ASSERT_TRUE(Open());
  EXPECT_EQ(dlg().windowHandle()->title(), QStringLiteral("Plan [*] and [*][*]"));

  const auto recorder = std::exchange(prompts_.message, nullptr);
  QString caption;
  QTimer::singleShot(0, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      caption = box->windowHandle()->title();
      QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    }
  });
  Click(IDC_CALCULATE);
  prompts_.message = recorder;
  EXPECT_EQ(caption, QStringLiteral("Plan [*] and [*][*]"));
}

}  // namespace
