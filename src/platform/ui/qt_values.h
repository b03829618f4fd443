#pragma once

// Between the values of the rules and those of Qt.

#include <QColor>
#include <QDate>
#include <QString>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "reference/color.h"

namespace chengyue {

inline QString to_qt(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

// A typed text with the full-width digits, signs and blanks of an input method made plain. Only
// those: normalising the whole text would also turn "3²" into 32.
inline std::string half_width(QString text) {
  for (QChar& character : text) {
    if (character.decompositionTag() == QChar::Wide) {
      character = character.decomposition().front();
    }
  }
  return text.toStdString();
}

inline QColor to_qt(Color color) { return QColor::fromRgb(static_cast<QRgb>(color)); }

inline constexpr qint64 julian_day_of_1970 = 2440588;

inline QDate to_qt(Day day) {
  return QDate::fromJulianDay(julian_day_of_1970 + day.time_since_epoch().count());
}

inline Day day_of(QDate date) {
  return Day(std::chrono::days(date.toJulianDay() - julian_day_of_1970));
}

// The one reading of the machine's clock and time zone.
inline Moment current_date_time() {
  const QDateTime now = QDateTime::currentDateTime();
  return day_of(now.date()) + std::chrono::seconds(now.time().msecsSinceStartOfDay() / 1000);
}

}  // namespace chengyue
