// CPlannerDlg, the calculator window: the program's only main window.
//
// Where each concern lives:
//   planner_dlg.cpp        life cycle, the message map, the window menu, the
//                          window icon, the small helpers GetComboText,
//                          ClearResult and EnableItem, and what a screen
//                          reader says of the controls
//   planner_dlg_inputs.cpp ApplyTexts, the lists and the camera refill, and
//                          the enabling rules of the mode and
//                          smart-recording controls
//   planner_dlg_calc.cpp   OnCalculate, which converts the controls into the
//                          calculation's settings, and the look of the
//                          result field
//   planner_dlg_language.cpp  the flag buttons that switch the language, and
//                          what follows it
//   planner_dlg_banner.cpp the banner that links to the home page, with its
//                          cursor and tooltip
//   planner_dlg_plan.cpp   the window menu's item that opens the site plan
//                          windows, which end with this one, asking about a
//                          plan not saved
//   main_dialog_template.cpp  the controls, as the template lays them out
//   plan_window_maker.cpp  the site plan window, from its module
//
// How a click travels: ui::CDialog turns a control's Qt signal into the
// Windows notification (a button's clicked into BN_CLICKED, a list's
// choice of another item into CBN_SELCHANGE, an edit's textChanged into
// EN_CHANGE) and hands it to OnCommand, which finds the handler in
// kMessageMap. OnCalculate reads the controls by identifier, converts what
// they hold into RecorderSettings (calc/storage_calc.h), and writes the
// answer, worded by texts/result_line.h, into IDC_RESULT, whose painting
// asks OnCtlColor for its bold font and grey background. A flag's handler
// loads the language file (texts/language_files.h), has the user told of a
// missing one through the window's prompts (ui/prompts.h), sets the code
// of the program's language (ui/language_code.h), whose change the site
// plan windows and Qt's own texts follow, and sets every text again.
// Messages to the window itself (its creation, the mouse over the banner,
// the window menu's commands) are virtual methods of ui::CDialog that this
// class overrides.
#pragma once

#include <QBrush>
#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "calc/storage_calc.h"
#include "dialog/plan_window_maker.h"
#include "ui/dialog.h"
#include "ui/language_code.h"
#include "ui/prompts.h"
#include "ui/tool_tip_ctrl.h"

class CPlannerDlg : public ui::CDialog {
  Q_OBJECT

public:
  // language: the program's language code, which the flags switch. The
  // window and its site plan windows ask the user through prompts, the real
  // boxes when null, and get the plan windows from makePlanWindow.
  CPlannerDlg(QWidget* parent, ui::LanguageCode& language, ui::Prompts* prompts = nullptr,
              PlanWindowMaker makePlanWindow = &MakePlanWindowFromModule);
  ~CPlannerDlg() override;

  // The selected item's text of the list id; empty without a selection or
  // without such a list.
  std::string GetComboText(int id) const;
  void ClearResult();
  void EnableItem(int id, bool enable);

  // The result field's font and brush, made at its first painting.
  const QFont* resultFont() const { return m_pResultFont.get(); }
  const QBrush* resultBrush() const { return m_hResultBrush.get(); }
  // The banner's tooltip.
  const ui::CToolTipCtrl& bannerTip() const { return m_bannerTip; }

  // Whether a point of the client area lies on the banner's link.
  static bool IsInBanner(QPoint point);

  // Shows the site plan window above this one, the one opened last while it
  // is open or a new one of a new plan, and opens the file in it unless
  // file is empty; its path in the form of ui/path_text.h, which keeps any
  // name's bytes.
  void OpenPlanWindow(const QString& file);

  // Each file in a site plan window of its own, above this one, as a file
  // manager hands the program the files chosen.
  void OpenPlanWindows(const QStringList& files);

protected:
  bool OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;
  bool OnCommand(ui::Notification notification, int controlId) override;

  // Life cycle and window menu.
  void OnSysCommand(unsigned command) override;
  void OnDestroy() override;
  void done(int result) override;

  // Banner link.
  int OnCreate() override;
  void OnMouseMove(QPoint point) override;
  void OnLButtonDown(QPoint point) override;
  bool PreTranslateMessage(const ui::MouseMessage& message) override;

  // The look of the result field.
  const QBrush* OnCtlColor(ui::CDC& dc, QWidget* control) override;

private:
  static const ui::MessageEntry<CPlannerDlg> kMessageMap[];

  // The window icon's large sizes.
  void SetLargeIcons();

  // What the window asks the user through.
  ui::Prompts& Ask() { return prompts_ != nullptr ? *prompts_ : boxes_; }

  // Language switching.
  void OnLangEn();
  void OnLangDe();
  void OnLangEs();
  void SwitchLanguage(const char* code);
  void RefreshLanguageDependents();
  void FollowLanguage();

  // The site plan window.
  void AppendPlanItem();
  plan_window::SitePlanWindow* NewPlanWindow();
  bool PlanWindowMayClose();
  void KeepUnsavedPlan();

  // Accessibility.
  void SetUpAccessibility();
  void NameBanner();
  QWidget* Banner() const;

  // Texts, lists and enabling rules.
  void ApplyTexts();
  void FillCameraList(int count);
  void OnProductChanged();
  void OnModeTime();
  void OnModeDisk();
  void OnSmartRecording();
  void OnEventFieldChanged();
  bool HasEventInput() const;

  // Calculation and result field.
  void OnCalculate();
  int ListNumber(int id) const;
  SmartRecording ChosenSmartRecording() const;
  void CreateResultFont();

  std::unique_ptr<QFont> m_pResultFont;
  std::unique_ptr<QBrush> m_hResultBrush;
  QCursor m_hHandCursor{Qt::PointingHandCursor};
  QCursor m_hArrowCursor{Qt::ArrowCursor};
  ui::CToolTipCtrl m_bannerTip;
  int m_bOverBanner = 0;
  bool largeIconsDue_ = true;
  ui::LanguageCode& language_;
  ui::Prompts* prompts_;  // given; null: boxes_
  ui::Boxes boxes_;
  PlanWindowMaker makePlanWindow_;
  // The site plan windows, the one opened last at the end. Each lives as
  // long as this window at most, as its child; once closed, until another
  // opens.
  std::vector<QPointer<plan_window::SitePlanWindow>> planWindows_;
};
