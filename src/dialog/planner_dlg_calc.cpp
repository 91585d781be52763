// The Calculate button and the look of the result field.
#include <QColor>

#include "calc/recorder_models.h"
#include "calc/storage_calc.h"
#include "dialog/planner_dlg.h"
#include "platform/decimal.h"
#include "resource.h"
#include "texts/picture_size_texts.h"
#include "texts/result_line.h"
#include "texts/text_table.h"
#include "ui/static_text.h"
#include "ui/table_text.h"

void CPlannerDlg::OnCalculate() {
  const bool timeMode = IsDlgButtonChecked(IDC_MODE_TIME) == 1;
  const std::string mainText = GetDlgItemText(timeMode ? IDC_DISKSIZE : IDC_DURATION);
  if (mainText.empty()) {
    const TextId message = timeMode ? ERROR_NO_HARDDISK_SIZE : ERROR_NO_RECORDING_DURATION;
    Ask().Inform(this, ui::FromTableText(Text(message)), ui::FromTableText(Text(MAIN_WINDOWTITLE)));
    return;
  }

  RecorderSettings settings;
  settings.model = FindRecorderModel(GetComboText(IDC_PRODUCT));
  settings.hours = ListNumber(IDC_HOURS);
  settings.cameras = ListNumber(IDC_CAMERAS);
  settings.picture = FindPictureSizeByText(GetComboText(IDC_PICSIZE));
  settings.smart = ChosenSmartRecording();

  const CalcMode mode = timeMode ? CalcMode::Time : CalcMode::Disk;
  const double mainValue = static_cast<double>(platform::ToInt64(mainText));
  const std::string line =
      ResultLine(mode, StorageAnswer(mode, KilobytesPerDay(settings), mainValue));
  SetDlgItemText(IDC_RESULT, line.c_str());
}

// The lists hold numbers, " 1" to "24" and "10%" to "90%", read as the C
// library reads them.
int CPlannerDlg::ListNumber(int id) const {
  return static_cast<int>(platform::ToInt64(GetComboText(id)));
}

SmartRecording CPlannerDlg::ChosenSmartRecording() const {
  if (IsDlgButtonChecked(IDC_SMART) != 1) return std::monostate{};
  // Event input, once there is any, decides alone: the motion is not read.
  if (HasEventInput()) {
    const std::string count = GetDlgItemText(IDC_EVENTCOUNT, 100);
    const std::string minutes = GetDlgItemText(IDC_EVENTDURATION, 100);
    // Both are needed, else the events count for nothing.
    if (count.empty() || minutes.empty()) return EventRecording{0, 0};
    return EventRecording{platform::ToInt64(count),
                          static_cast<double>(platform::ToInt64(minutes))};
  }
  return MotionRecording{ListNumber(IDC_MOTION)};
}

const QBrush* CPlannerDlg::OnCtlColor(ui::CDC& dc, QWidget* control) {
  const QBrush* brush = ui::CDialog::OnCtlColor(dc, control);
  if (GetDlgCtrlID(control) != IDC_RESULT) return brush;
  // Made once, then reused at each later colouring.
  if (!m_pResultFont) CreateResultFont();
  dc.SelectObject(*m_pResultFont);
  dc.SetBkMode(true);
  if (!m_hResultBrush) m_hResultBrush = std::make_unique<QBrush>(QColor(192, 192, 192));
  // The caller gets a bare pointer; the member keeps ownership, so the brush outlives this call.
  return m_hResultBrush.get();
}

void CPlannerDlg::CreateResultFont() {
  // Bold Arial of 12 pixels; Liberation Sans has the same metrics where
  // Arial is missing.
  auto font = std::make_unique<QFont>();
  font->setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font->setStyleHint(QFont::SansSerif);
  font->setPixelSize(12);
  font->setWeight(QFont::Bold);
  m_pResultFont = std::move(font);
}
