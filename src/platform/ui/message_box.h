#pragma once

#include <string_view>

class QWidget;

namespace chengyue {

// Shows a text with an OK button, and returns when it has been closed.
void message_box(QWidget* parent, std::string_view text, std::string_view caption = "信息：");

}  // namespace chengyue
