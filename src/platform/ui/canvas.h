#pragma once

// A white sheet with a text on it and red lines over the text.

#include <QLine>
#include <QList>
#include <QWidget>

namespace chengyue {

class Canvas : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text)

 public:
  Canvas(QPoint text_origin, int line_pitch, QWidget* parent);

  QString text() const { return text_; }
  void show_drawing(const QString& text, const QList<QLine>& lines);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint text_origin_;
  int line_pitch_;
  QString text_;
  QList<QLine> lines_;
};

}  // namespace chengyue
