// Only the inputs that the current choices use stay enabled.
#include "dialog/planner_dlg.h"
#include "resource.h"

// Each handler reads the present state of its controls, enables the inputs that state uses and
// clears the result, which no longer answers the changed inputs. The mode and smart recording
// handlers also run from ApplyTexts, without a click.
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
  // One filled field is enough: an event count of 5 with no duration already disables the motion
  // list.
  return !GetDlgItemText(IDC_EVENTCOUNT, 100).empty() ||
         !GetDlgItemText(IDC_EVENTDURATION, 100).empty();
}
