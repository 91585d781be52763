// The template IDD_MAIN_DIALOG: the calculator window and its controls.
#pragma once

#include "ui/dialog_template.h"

extern const ui::DialogTemplate kMainDialogTemplate;
