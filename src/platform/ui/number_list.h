#pragma once

// A drop-down list of consecutive numbers that may also be typed into. Its keys, its wheel and its
// drop-down go on from the number typed, where a stock list goes on from the item last chosen.

#include <QComboBox>

namespace chengyue {

class NumberList : public QComboBox {
 public:
  NumberList(int first, int last, QWidget* parent);

  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void follow_typed_number();

  int first_;
};

}  // namespace chengyue
