#pragma once

// The input panel of a chart tab: who was born when and where.

#include <array>
#include <filesystem>

#include "birth/birth.h"
#include "platform/ui/plain_group_box.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace chengyue {

// The object names of one panel's controls.
struct PanelNames {
  const char* panel;
  const char* name;
  const char* male;
  const char* female;
  const char* gregorian;
  const char* lunar;
  const char* leap_month;
  std::array<const char*, 5> lists;  // year, month, day, hour, minute
  const char* split_zi_hour;
  const char* city;
  const char* calibrate;
  const char* status;
  const char* cast;
  const char* save;
};

class BirthPanel : public PlainGroupBox {
  Q_OBJECT

 public:
  BirthPanel(const PanelNames& names, std::filesystem::path city_database, QWidget* parent);

  BirthInput input() const;
  std::string name() const;

  // The texts of the five lists, as they stand, and nothing else.
  void copy_texts_from(const BirthPanel& other);

  void show_time(const EnteredTime& time);
  void show_person(std::string_view name, Sex sex);

  // The column of controls, to which a tab adds its own.
  QBoxLayout& column() { return *column_; }

 signals:
  void cast_clicked();
  void save_clicked();

 private:
  void add_person(const PanelNames& names);
  void add_calendar_choice(const PanelNames& names);
  void add_date_and_time(const PanelNames& names);
  void add_city(const PanelNames& names);
  void add_buttons(const PanelNames& names);
  void add_row(std::initializer_list<QWidget*> controls);

  void choose_calendar(Calendar calendar);
  void check_city();
  void calibrate();

  std::filesystem::path city_database_;
  QBoxLayout* column_;
  QLineEdit* name_ = nullptr;
  QRadioButton* male_ = nullptr;
  QRadioButton* female_ = nullptr;
  QCheckBox* gregorian_ = nullptr;
  QCheckBox* lunar_ = nullptr;
  QCheckBox* leap_month_ = nullptr;
  std::array<QComboBox*, 5> lists_{};
  QCheckBox* split_zi_hour_ = nullptr;
  QLineEdit* city_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace chengyue
