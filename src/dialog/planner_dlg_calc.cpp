// The Calculate button and the look of the result field.
#include <QColor>

#include "calc/picture_sizes.h"
#include "calc/storage_calc.h"
#include "dialog/planner_dlg.h"
#include "platform/decimal.h"
#include "resource.h"
#include "texts/text_table.h"
#include "ui/message_box.h"
#include "ui/static_text.h"
#include "ui/table_text.h"

// A press on Calculate gathers the window's inputs as text, packs them into one StorageInputs and
// writes the computed line into the result field. The checked mode decides which main field is
// read: the disk size when time is asked for, the duration otherwise. If that field is empty, a
// message appears and the earlier result stays. The result field's font and brush are made when it
// is first coloured and then kept in members.
void CPlannerDlg::OnCalculate() {
  const bool timeMode = IsDlgButtonChecked(IDC_MODE_TIME) == 1;
  const std::string mainText = GetDlgItemText(timeMode ? IDC_DISKSIZE : IDC_DURATION);
  if (mainText.empty()) {
    const TextId message = timeMode ? ERROR_NO_HARDDISK_SIZE : ERROR_NO_RECORDING_DURATION;
    ui::InfoMessageBox(this, ui::FromTableText(Text(message)),
                       ui::FromTableText(Text(MAIN_WINDOWTITLE)));
    return;
  }

  const std::string product = GetComboText(IDC_PRODUCT);
  const std::string hours = GetComboText(IDC_HOURS);
  const std::string cameras = GetComboText(IDC_CAMERAS);
  const std::string pictureSize = GetComboText(IDC_PICSIZE);
  const bool smart = IsDlgButtonChecked(IDC_SMART) == 1;
  std::string eventCount, eventDuration, motion;
  // Text in either event field outranks the motion list, so only one kind of input is passed on.
  // With smart recording off all three strings stay empty, even if the disabled fields still hold
  // text.
  if (smart && HasEventInput()) {
    eventCount = GetDlgItemText(IDC_EVENTCOUNT, 100);
    eventDuration = GetDlgItemText(IDC_EVENTDURATION, 100);
  } else if (smart) {
    motion = GetComboText(IDC_MOTION);
  }

  StorageInputs inputs;
  inputs.mode = timeMode ? CalcMode::Time : CalcMode::Disk;
  inputs.mainValue = platform::ToInt64(mainText);
  inputs.product = product;
  inputs.hours = hours;
  inputs.cameras = cameras;
  // The list shows translated words, so the entry is looked up by the text on display.
  inputs.pictureSize = FindPictureSizeByText(pictureSize);
  inputs.smartRecording = smart;
  inputs.eventCount = eventCount;
  inputs.eventDuration = eventDuration;
  inputs.motion = motion;

  const std::string line = ResultLine(inputs.mode, StorageAnswer(inputs));
  SetDlgItemText(IDC_RESULT, line.c_str());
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
