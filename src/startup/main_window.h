/*
 * A top-level widget that holds the tabs and remembers whether it has been painted, so the start
 * page is requested once.
 */
#pragma once

#include <QWidget>
#include <filesystem>

#include "platform/date_time.h"

namespace chengyue {

class WebsiteTab;

class MainWindow : public QWidget {
 public:
  // `program_folder` holds save.edb and city.mdb.
  MainWindow(const std::filesystem::path& program_folder, const Clock& clock);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  WebsiteTab* website_;
  bool has_painted_ = false;
};

}  // namespace chengyue
