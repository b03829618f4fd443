#include "birth/ui/chart_tab.h"

#include <QBoxLayout>

#include "solar_time/city_database.h"

namespace chengyue {

ChartTab::ChartTab(const PanelNames& names, const std::filesystem::path& program_folder, Moment now)
    : panel_(new BirthPanel(names, city_database_path(program_folder), this)),
      columns_(new QHBoxLayout(this)) {
  columns_->setContentsMargins(0, 4, 1, 4);
  columns_->setSpacing(0);
  columns_->addWidget(panel_);

  panel_->show_time({parts_of(now), Calendar::gregorian, false});
  connect(panel_, &BirthPanel::cast_clicked, this, &ChartTab::cast);
}

void ChartTab::add_column(QWidget* column, int stretch) { columns_->addWidget(column, stretch); }

}  // namespace chengyue
