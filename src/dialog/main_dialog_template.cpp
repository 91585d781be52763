#include "dialog/main_dialog_template.h"

#include <array>

#include "resource.h"

namespace {

using ui::ControlKind;
using ui::kNoId;

constexpr bool kTab = true;
constexpr bool kNoTab = false;

// In template order, which is the tab order of the controls marked kTab.
// The mode buttons are one stop, at the checked one, as a group of radio
// buttons whose first carries the tab stop is in a Windows dialog: without
// it the mode could not be chosen from the keyboard.
// Positions and sizes in dialog units: x, y, width, height.
// clang-format off
constexpr std::array<ui::ControlTemplate, 34> kControls{{
    {IDC_PRODUCT, "IDC_PRODUCT", ControlKind::DropDownList, kTab, {110, 120, 82, 63}, ""},
    {IDC_CAMERAS, "IDC_CAMERAS", ControlKind::DropDownList, kTab, {109, 138, 38, 55}, ""},
    {IDC_DISKSIZE, "IDC_DISKSIZE", ControlKind::NumericField, kTab, {109, 159, 81, 12}, ""},
    {IDC_DURATION, "IDC_DURATION", ControlKind::NumericField, kTab, {109, 178, 81, 12}, ""},
    {IDC_HOURS, "IDC_HOURS", ControlKind::DropDownList, kTab, {109, 194, 38, 55}, ""},
    {IDC_PICSIZE, "IDC_PICSIZE", ControlKind::DropDownList, kTab, {109, 213, 82, 55}, ""},
    {IDC_MOTION, "IDC_MOTION", ControlKind::DropDownList, kTab, {333, 138, 38, 55}, ""},
    {IDC_EVENTCOUNT, "IDC_EVENTCOUNT", ControlKind::NumericField, kTab, {333, 168, 45, 12}, ""},
    {IDC_EVENTDURATION, "IDC_EVENTDURATION", ControlKind::NumericField, kTab, {333, 185, 45, 12}, ""},
    {IDC_CALCULATE, "IDC_CALCULATE", ControlKind::DefaultPushButton, kTab, {359, 258, 50, 14}, "Calc"},
    {ui::IDOK, "IDOK", ControlKind::PushButton, kTab, {359, 277, 50, 14}, "OK"},
    {IDC_RESULT, "IDC_RESULT", ControlKind::ResultField, kNoTab, {18, 274, 330, 17}, ""},
    {kNoId, "IDC_BANNER", ControlKind::Picture, kNoTab, {7, 7, 402, 52}, "", IDB_BANNER},
    {IDC_MODE_GROUP, "IDC_MODE_GROUP", ControlKind::GroupBox, kNoTab, {19, 66, 241, 33}, ""},
    {IDC_MODE_TIME, "IDC_MODE_TIME", ControlKind::RadioButton, kTab, {30, 73, 162, 10}, "Radio1"},
    {IDC_MODE_DISK, "IDC_MODE_DISK", ControlKind::RadioButton, kNoTab, {30, 84, 160, 10}, "Radio2"},
    {IDC_OPTIONS_GROUP, "IDC_OPTIONS_GROUP", ControlKind::GroupBox, kNoTab, {19, 106, 378, 134}, "Static"},
    {IDC_PRODUCT_LABEL, "IDC_PRODUCT_LABEL", ControlKind::Label, kNoTab, {27, 119, 75, 10}, "Static"},
    {IDC_CAMERAS_LABEL, "IDC_CAMERAS_LABEL", ControlKind::Label, kNoTab, {27, 139, 75, 10}, "Static"},
    {IDC_DURATION_LABEL, "IDC_DURATION_LABEL", ControlKind::Label, kNoTab, {27, 178, 75, 10}, "Static"},
    {IDC_PICSIZE_LABEL, "IDC_PICSIZE_LABEL", ControlKind::Label, kNoTab, {27, 216, 75, 17}, "Static"},
    {IDC_SMART_GROUP, "IDC_SMART_GROUP", ControlKind::GroupBox, kNoTab, {223, 113, 169, 108}, "Static"},
    {IDC_SMART, "IDC_SMART", ControlKind::CheckBox, kTab, {233, 124, 150, 10}, "Check1"},
    {IDC_EVENT_GROUP, "IDC_EVENT_GROUP", ControlKind::GroupBox, kNoTab, {233, 160, 153, 55}, ""},
    {IDC_EVENTCOUNT_LABEL, "IDC_EVENTCOUNT_LABEL", ControlKind::Label, kNoTab, {241, 171, 85, 9}, "Static"},
    {IDC_EVENTDURATION_LABEL, "IDC_EVENTDURATION_LABEL", ControlKind::Label, kNoTab, {241, 185, 85, 22}, "Static"},
    {IDC_MOTION_LABEL, "IDC_MOTION_LABEL", ControlKind::Label, kNoTab, {235, 139, 91, 9}, "Static"},
    {IDC_DISKSIZE_LABEL, "IDC_DISKSIZE_LABEL", ControlKind::Label, kNoTab, {27, 159, 75, 17}, "Static"},
    {IDC_HOURS_LABEL, "IDC_HOURS_LABEL", ControlKind::Label, kNoTab, {27, 197, 75, 16}, "Static"},
    {IDC_RESULT_GROUP, "IDC_RESULT_GROUP", ControlKind::GroupBox, kNoTab, {20, 247, 327, 37}, ""},
    {IDC_LANGUAGE_GROUP, "IDC_LANGUAGE_GROUP", ControlKind::GroupBox, kNoTab, {275, 66, 122, 33}, "Sprachauswahl"},
    {IDC_LANG_EN, "IDC_LANG_EN", ControlKind::FlagButton, kTab, {367, 78, 21, 14}, "Button2"},
    {IDC_LANG_DE, "IDC_LANG_DE", ControlKind::FlagButton, kTab, {338, 78, 21, 14}, "Button2"},
    {IDC_LANG_ES, "IDC_LANG_ES", ControlKind::FlagButton, kTab, {309, 78, 21, 14}, "Button2"},
}};
// clang-format on

}  // namespace

// The caption is empty: ApplyTexts sets it.
const ui::DialogTemplate kMainDialogTemplate{"IDD_MAIN_DIALOG", {416, 298}, "", true, kControls};
