#pragma once

// What the two chart tabs share: a birth panel on the left, then the chart, then the case list.

#include <QWidget>

#include "birth/ui/birth_panel.h"

namespace chengyue {

class ChartTab : public QWidget {
 public:
  BirthPanel& panel() { return *panel_; }

  // Casts the chart of the panel as it stands. An impossible birth gets a message instead, and
  // the earlier chart stays.
  virtual void cast() = 0;

  // Adds the next column. Columns share the spare width in the ratio of their `stretch`.
  void add_column(QWidget* column, int stretch);

 protected:
  ChartTab(const PanelNames& names, const std::filesystem::path& program_folder, Moment now);

 private:
  BirthPanel* panel_;
  QBoxLayout* columns_;
};

}  // namespace chengyue
