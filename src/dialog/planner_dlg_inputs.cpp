// The inputs: bringing the window in line with the text table, the lists,
// and the rules by which only the inputs that the current choices use stay
// enabled.
#include <QComboBox>
#include <QRect>
#include <QWidget>
#include <string>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "dialog/planner_dlg.h"
#include "resource.h"
#include "texts/picture_size_texts.h"
#include "texts/text_table.h"
#include "ui/combo_box.h"

namespace {

// The number lists show 1 to 9 with a leading space when two-digit
// numbers follow, so that the numbers line up.
std::string NumberItem(int number, bool padded) {
  std::string item = padded && number < 10 ? " " : "";
  return item.append(std::to_string(number));
}

}  // namespace

void CPlannerDlg::ApplyTexts() {
  SetWindowText(Text(MAIN_WINDOWTITLE));
  SetDlgItemText(IDC_LANGUAGE_GROUP, Text(GROUP_LANGUAGE));
  if (GetDlgItem(IDC_MODE_TIME)) {
    SetDlgItemText(IDC_MODE_TIME, Text(OPTION_CALCULATE_TIME));
    CheckDlgButton(IDC_MODE_TIME, true);
    CheckDlgButton(IDC_MODE_DISK, false);
  }
  SetDlgItemText(IDC_MODE_DISK, Text(OPTION_CALCULATE_DISK_SPACE));
  OnModeTime();
  SetDlgItemText(IDC_OPTIONS_GROUP, Text(GROUP_OPTIONS_FIELD));
  SetDlgItemText(IDC_PRODUCT_LABEL, Text(COMBO_PRODUCT));

  if (QComboBox* products = Item<QComboBox>(IDC_PRODUCT)) {
    products->clear();
    for (const RecorderModel& model : kRecorderModels) ui::AddString(products, model.name);
    products->setCurrentIndex(0);
    FillCameraList(kRecorderModels[0].cameras);
  }

  SetDlgItemText(IDC_HOURS_LABEL, Text(COMBO_HOURS_PER_DAY));
  if (QComboBox* hours = Item<QComboBox>(IDC_HOURS)) {
    hours->clear();
    std::string item;
    for (int hour = 1; hour <= 24; ++hour) {
      item = NumberItem(hour, true);
      ui::AddString(hours, item);
    }
    ui::SelectString(hours, item);
  }

  SetDlgItemText(IDC_CAMERAS_LABEL, Text(COMBO_CAM_COUNT));
  SetDlgItemText(IDC_DURATION_LABEL, Text(EDIT_FIELD_DURATION));
  SetDlgItemText(IDC_DISKSIZE_LABEL, Text(EDIT_FIELD_HD));
  SetDlgItemText(IDC_PICSIZE_LABEL, Text(COMBO_MODE));

  if (QComboBox* sizes = Item<QComboBox>(IDC_PICSIZE)) {
    sizes->clear();
    for (const PictureSize& size : kPictureSizes)
      if (size.listed) ui::AddString(sizes, Text(PictureSizeText(size)));
    ui::SelectString(sizes, Text(COMBO_MODE_FULLSIZE));
  }

  SetDlgItemText(IDC_SMART_GROUP, Text(GROUP_SMART_RECORDING));
  SetDlgItemText(IDC_SMART, Text(CHECKBOX_SMART_RECORDING));
  OnSmartRecording();
  SetDlgItemText(IDC_MOTION_LABEL, Text(COMBO_AVERAGE_MOTION));

  if (QComboBox* motion = Item<QComboBox>(IDC_MOTION)) {
    motion->clear();
    for (int tens = 1; tens <= 9; ++tens) ui::AddString(motion, std::to_string(tens) + "0%");
    motion->setCurrentIndex(0);
  }

  SetDlgItemText(IDC_EVENTCOUNT_LABEL, Text(EDIT_FIELD_EVENTCOUNT));
  SetDlgItemText(IDC_EVENTDURATION_LABEL, Text(EDIT_FIELD_EVENTDURATION));

  // The result field covers the inside of its frame, in pixels.
  if (QWidget* frame = GetDlgItem(IDC_RESULT_GROUP)) {
    const QRect outer = frame->geometry();
    const int left = outer.left() + 2;
    const int top = outer.top() + 8;
    const int right = outer.left() + outer.width() - 3;
    const int bottom = outer.top() + outer.height() - 3;
    if (QWidget* result = GetDlgItem(IDC_RESULT)) {
      result->setGeometry(left, top, right - left, bottom - top);
      result->update();
    }
  }

  SetDlgItemText(ui::IDOK, Text(BUTTON_OK));
  SetDlgItemText(IDC_CALCULATE, Text(BUTTON_CALCULATE));
}

void CPlannerDlg::OnProductChanged() {
  ClearResult();
  if (const RecorderModel* model = FindRecorderModel(GetComboText(IDC_PRODUCT)))
    FillCameraList(model->cameras);
}

void CPlannerDlg::FillCameraList(int count) {
  QComboBox* cameras = Item<QComboBox>(IDC_CAMERAS);
  if (!cameras) return;
  cameras->clear();
  std::string item;
  for (int camera = 1; camera <= count; ++camera) {
    item = NumberItem(camera, count > 10);
    ui::AddString(cameras, item);
  }
  if (count >= 1) ui::SelectString(cameras, item);
}

void CPlannerDlg::OnModeTime() {
  if (IsDlgButtonChecked(IDC_MODE_TIME) == 1) {
    EnableItem(IDC_DURATION_LABEL, false);
    EnableItem(IDC_DURATION, false);
    EnableItem(IDC_DISKSIZE_LABEL, true);
    EnableItem(IDC_DISKSIZE, true);
  }
  ClearResult();
}

void CPlannerDlg::OnModeDisk() {
  if (IsDlgButtonChecked(IDC_MODE_DISK) == 1) {
    EnableItem(IDC_DURATION_LABEL, true);
    EnableItem(IDC_DURATION, true);
    EnableItem(IDC_DISKSIZE_LABEL, false);
    EnableItem(IDC_DISKSIZE, false);
  }
  ClearResult();
}

void CPlannerDlg::OnSmartRecording() {
  const bool smart = IsDlgButtonChecked(IDC_SMART) == 1;
  for (const int id : {IDC_EVENTDURATION_LABEL, IDC_EVENTDURATION, IDC_EVENTCOUNT_LABEL,
                       IDC_EVENTCOUNT, IDC_MOTION_LABEL, IDC_MOTION, IDC_EVENT_GROUP})
    EnableItem(id, smart);
  ClearResult();
}

void CPlannerDlg::OnEventFieldChanged() {
  ClearResult();
  EnableItem(IDC_MOTION, !HasEventInput());
}

bool CPlannerDlg::HasEventInput() const {
  return !GetDlgItemText(IDC_EVENTCOUNT, 100).empty() ||
         !GetDlgItemText(IDC_EVENTDURATION, 100).empty();
}
