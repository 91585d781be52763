// Tells screen readers that a widget is a web link: its role is a link, its
// name is the widget's accessible name or else the text it shows, and its
// press action does what a click on it does.
#pragma once

#include <QWidget>
#include <functional>

namespace ui {

// press runs when assistive technology presses the link; it lives as long
// as the widget.
void MakeAccessibleLink(QWidget* widget, std::function<void()> press);

}  // namespace ui
