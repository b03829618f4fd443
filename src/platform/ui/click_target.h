#pragma once

// A transparent button that lies over another control, takes its clicks and writes its own text
// over it.

#include <QAbstractButton>

#include "reference/color.h"

namespace chengyue {

class ClickTarget : public QAbstractButton {
 public:
  ClickTarget(QPoint text_origin, int line_pitch, Color text_color, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint text_origin_;
  int line_pitch_;
  Color text_color_;
};

}  // namespace chengyue
