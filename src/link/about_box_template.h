// The template IDD_ABOUTBOX: the About box and its controls.
#pragma once

#include "ui/dialog_template.h"

extern const ui::DialogTemplate kAboutBoxTemplate;
