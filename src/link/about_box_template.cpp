#include "link/about_box_template.h"

#include <array>

#include "link/home_page.h"
#include "resource.h"
#include "texts/version_line.h"

namespace {

using ui::ControlKind;
using ui::kNoId;

// In template order. Positions and sizes in dialog units: x, y, width,
// height. These lines read the same in every language.
// clang-format off
constexpr std::array<ui::ControlTemplate, 7> kControls{{
    {kNoId, "IDC_ABOUT_ICON", ControlKind::Icon, false, {40, 46, 20, 20}, "", IDR_MAINFRAME},
    {kNoId, "IDC_VERSION_LINE", ControlKind::Text, false, {73, 50, 119, 8}, kVersionLine},
    {kNoId, "IDC_NOTICE_LINE", ControlKind::Text, false, {73, 94, 119, 8},
     "Copyright \u00A9 2026 Telvara Systems"},
    {ui::IDOK, "IDOK", ControlKind::DefaultPushButton, true, {208, 113, 50, 14}, "OK"},
    {kNoId, "IDC_ABOUT_BANNER", ControlKind::Picture, false, {7, 7, 251, 30}, "", IDB_ABOUT_BANNER},
    {kNoId, "IDC_AUTHOR_LINE", ControlKind::Text, false, {73, 62, 138, 10},
     "Produced by Telvara Systems"},
    // A tab stop after OK, so that the keyboard reaches the home page too.
    {IDC_WEBLINK, "IDC_WEBLINK", ControlKind::Text, true, {73, 82, 71, 8}, kHomePage},
}};
// clang-format on

}  // namespace

// OnInitDialog gives the box the calculator window's title.
const ui::DialogTemplate kAboutBoxTemplate{
    "IDD_ABOUTBOX", {265, 134}, "Info \u00FCber Vardex", false, kControls};
