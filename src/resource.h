// Identifiers of the program's resources: controls, images, and the
// commands of the window menu's own items. The dialogs go by the names of
// their templates (IDD_MAIN_DIALOG, IDD_ABOUTBOX), which nothing looks up
// by a number.
#pragma once

inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDB_BANNER = 130;
inline constexpr int IDB_FLAG_EN = 131;
inline constexpr int IDB_FLAG_DE = 132;
inline constexpr int IDB_ABOUT_BANNER = 135;
inline constexpr int IDB_FLAG_ES = 136;

inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
inline constexpr unsigned IDM_SITEPLAN = 0x0020;

// Controls of IDD_MAIN_DIALOG.
inline constexpr int IDC_MODE_TIME = 1000;
inline constexpr int IDC_MODE_DISK = 1001;
inline constexpr int IDC_MODE_GROUP = 1002;
inline constexpr int IDC_OPTIONS_GROUP = 1003;
inline constexpr int IDC_PRODUCT_LABEL = 1004;
inline constexpr int IDC_CAMERAS_LABEL = 1005;
inline constexpr int IDC_DURATION_LABEL = 1006;
inline constexpr int IDC_PICSIZE_LABEL = 1007;
inline constexpr int IDC_PRODUCT = 1008;
inline constexpr int IDC_CAMERAS = 1009;
inline constexpr int IDC_PICSIZE = 1010;
inline constexpr int IDC_MOTION = 1011;
inline constexpr int IDC_DURATION = 1012;
inline constexpr int IDC_SMART_GROUP = 1013;
inline constexpr int IDC_SMART = 1014;
inline constexpr int IDC_EVENT_GROUP = 1015;
inline constexpr int IDC_EVENTCOUNT_LABEL = 1016;
inline constexpr int IDC_EVENTDURATION_LABEL = 1017;
inline constexpr int IDC_MOTION_LABEL = 1018;
inline constexpr int IDC_EVENTCOUNT = 1019;
inline constexpr int IDC_EVENTDURATION = 1020;
inline constexpr int IDC_RESULT_GROUP = 1021;
inline constexpr int IDC_RESULT = 1022;
inline constexpr int IDC_DISKSIZE_LABEL = 1023;
inline constexpr int IDC_DISKSIZE = 1024;
inline constexpr int IDC_CALCULATE = 1025;
inline constexpr int IDC_HOURS_LABEL = 1026;
inline constexpr int IDC_HOURS = 1027;
inline constexpr int IDC_LANGUAGE_GROUP = 1028;
inline constexpr int IDC_LANG_EN = 1032;
inline constexpr int IDC_LANG_DE = 1033;
inline constexpr int IDC_LANG_ES = 1034;

// Controls of IDD_ABOUTBOX.
inline constexpr int IDC_WEBLINK = 1034;
