#include "direct_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QUrl>

namespace {

// The home page, opened by a press on the banner.
class BannerLink : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton)
      QDesktopServices::openUrl(QUrl(QStringLiteral("https://www.telvara.com")));
  }
};

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QLabel* Label(const QString& text, const QRect& geometry, QWidget* parent, const char* name) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

QComboBox* List(const QStringList& items, int current, const QRect& geometry, QWidget* parent,
                const char* name) {
  auto* list = Named(new QComboBox(parent), name);
  list->addItems(items);
  list->setCurrentIndex(current);
  list->setGeometry(geometry);
  return list;
}

QLineEdit* NumberField(const QRect& geometry, QWidget* parent, const char* name) {
  auto* field = Named(new QLineEdit(parent), name);
  field->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
  field->setMaxLength(15);
  field->setGeometry(geometry);
  return field;
}

QGroupBox* Group(const QString& title, const QRect& geometry, QWidget* parent, const char* name) {
  auto* group = Named(new QGroupBox(title, parent), name);
  group->setGeometry(geometry);
  return group;
}

QPushButton* Flag(const QString& image, const QRect& geometry, QWidget* parent, const char* name) {
  auto* flag = Named(new QPushButton(parent), name);
  flag->setFlat(true);
  flag->setIcon(QIcon(image));
  flag->setIconSize(QSize(31, 22));
  flag->setGeometry(geometry);
  return flag;
}

QStringList Numbers(int last) {
  QStringList numbers;
  for (int n = 1; n <= last; ++n) numbers << QString::number(n);
  return numbers;
}

}  // namespace

QFont DirectDialog::WindowFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

DirectDialog::DirectDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("IDD_MAIN_DIALOG"));
  setWindowTitle(tr("Telvara Vardex"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setFixedSize(624, 484);
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/images/icon_%1.png").arg(size));
  setWindowIcon(icon);

  auto* banner = Named(new BannerLink(this), "IDC_BANNER");
  banner->setPixmap(QIcon(QStringLiteral(":/images/banner.png")).pixmap(QSize(600, 85)));
  banner->setGeometry(11, 11, 600, 85);
  banner->setCursor(Qt::PointingHandCursor);
  banner->setToolTip(tr("Visite the Telvara Systems Home Page"));

  MakeModeGroup();
  MakeLanguageGroup();
  MakeOptionsGroup();
  MakeSmartGroup();
  MakeResultGroup();

  auto* calculate = Named(new QPushButton(tr("Calculate"), this), "IDC_CALCULATE");
  calculate->setGeometry(539, 419, 75, 23);
  calculate->setDefault(true);
  auto* ok = Named(new QPushButton(tr("OK"), this), "IDOK");
  ok->setGeometry(539, 450, 75, 23);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void DirectDialog::MakeModeGroup() {
  Group(QString(), QRect(29, 107, 362, 54), this, "IDC_MODE_GROUP");
  auto* time = Named(new QRadioButton(tr("Calculate Time"), this), "IDC_MODE_TIME");
  time->setGeometry(45, 119, 243, 16);
  time->setChecked(true);
  auto* disk = Named(new QRadioButton(tr("Calculate Disk Space"), this), "IDC_MODE_DISK");
  disk->setGeometry(45, 137, 240, 16);
}

void DirectDialog::MakeLanguageGroup() {
  Group(tr("Select a Language"), QRect(413, 107, 183, 54), this, "IDC_LANGUAGE_GROUP");
  Flag(QStringLiteral(":/images/flag_es.png"), QRect(464, 127, 32, 23), this, "IDC_LANG_ES");
  Flag(QStringLiteral(":/images/flag_de.png"), QRect(507, 127, 32, 23), this, "IDC_LANG_DE");
  Flag(QStringLiteral(":/images/flag_en.png"), QRect(551, 127, 32, 23), this, "IDC_LANG_EN");
}

void DirectDialog::MakeOptionsGroup() {
  Group(tr("Options"), QRect(29, 172, 567, 218), this, "IDC_OPTIONS_GROUP");
  Label(tr("Product:"), QRect(41, 193, 113, 16), this, "IDC_PRODUCT_LABEL");
  List({QStringLiteral("RX-A"), QStringLiteral("RX-B"), QStringLiteral("RX-C"),
        QStringLiteral("RX-D"), QStringLiteral("RX-E"), QStringLiteral("RX-F")},
       0, QRect(165, 195, 123, 22), this, "IDC_PRODUCT");
  Label(tr("Cameras:"), QRect(41, 226, 113, 16), this, "IDC_CAMERAS_LABEL");
  List(Numbers(4), 3, QRect(164, 224, 57, 22), this, "IDC_CAMERAS");
  Label(tr("Disk Size (GB):"), QRect(41, 258, 113, 28), this, "IDC_DISKSIZE_LABEL");
  NumberField(QRect(164, 258, 122, 20), this, "IDC_DISKSIZE");
  Label(tr("Duration (days):"), QRect(41, 289, 113, 16), this, "IDC_DURATION_LABEL")
      ->setEnabled(false);
  NumberField(QRect(164, 289, 122, 20), this, "IDC_DURATION")->setEnabled(false);
  Label(tr("Recording hours per day"), QRect(41, 320, 113, 26), this, "IDC_HOURS_LABEL");
  QStringList hours = Numbers(24);
  for (int hour = 0; hour < 9; ++hour) hours[hour].prepend(QLatin1Char(' '));
  List(hours, 23, QRect(164, 315, 57, 22), this, "IDC_HOURS");
  Label(tr("Mode (average picture size):"), QRect(41, 351, 113, 28), this, "IDC_PICSIZE_LABEL");
  List({tr("Full Size (25KB)"), tr("15 KB"), tr("20 KB"), tr("30 KB"), tr("35 KB")}, 0,
       QRect(164, 346, 123, 22), this, "IDC_PICSIZE");
}

void DirectDialog::MakeSmartGroup() {
  Group(tr("Smart recording"), QRect(335, 184, 254, 176), this, "IDC_SMART_GROUP");
  Named(new QCheckBox(tr("Use smart recording"), this), "IDC_SMART")
      ->setGeometry(350, 202, 225, 16);
  // Until smart recording is chosen, its choices wait.
  const QList<QWidget*> choices = {
      Label(tr("Average Motion:"), QRect(353, 226, 137, 15), this, "IDC_MOTION_LABEL"),
      List({QStringLiteral("10%"), QStringLiteral("20%"), QStringLiteral("30%"),
            QStringLiteral("40%"), QStringLiteral("50%"), QStringLiteral("60%"),
            QStringLiteral("70%"), QStringLiteral("80%"), QStringLiteral("90%")},
           0, QRect(500, 224, 57, 22), this, "IDC_MOTION"),
      Group(QString(), QRect(350, 260, 230, 89), this, "IDC_EVENT_GROUP"),
      Label(tr("Event count:"), QRect(362, 278, 128, 15), this, "IDC_EVENTCOUNT_LABEL"),
      NumberField(QRect(500, 273, 68, 20), this, "IDC_EVENTCOUNT"),
      Label(tr("Average event duration in minutes:"), QRect(362, 301, 128, 36), this,
            "IDC_EVENTDURATION_LABEL"),
      NumberField(QRect(500, 301, 68, 20), this, "IDC_EVENTDURATION")};
  for (QWidget* choice : choices) choice->setEnabled(false);
}

void DirectDialog::MakeResultGroup() {
  Group(QString(), QRect(30, 401, 491, 60), this, "IDC_RESULT_GROUP");
  auto* result = Named(new QLabel(this), "IDC_RESULT");
  result->setGeometry(32, 409, 486, 49);
  result->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  result->setWordWrap(true);
  result->setAutoFillBackground(true);
  QPalette grey = result->palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  result->setPalette(grey);
  QFont bold(QStringLiteral("Arial"));
  bold.setPixelSize(12);
  bold.setBold(true);
  result->setFont(bold);
}
