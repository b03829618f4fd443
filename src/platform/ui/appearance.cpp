/*
 * Gives the whole application one style, palette, font and language, then offers helpers that
 * build on them. set_up_appearance has to run before font_of_size and draw_thin_frame are used,
 * because they start from the font and palette then in force.
 */
#include "platform/ui/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLibraryInfo>
#include <QTranslator>

namespace chengyue {
namespace {

// Left to itself, Qt would replace a missing 宋体 by a proportional face.
QString fixed_pitch_family() {
  const QStringList installed = QFontDatabase::families();
  // The same face can be listed under its Chinese or its English name, depending on the system.
  for (const char* family : {"宋体", "SimSun"}) {
    if (installed.contains(family)) {
      return family;
    }
  }
  return "Noto Sans Mono CJK SC";
}

QPalette light_palette() {
  QPalette palette(QColor(0xF1EDE4), QColor(0xF6F3EC));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xFAF8F3));
  palette.setColor(QPalette::Highlight, QColor(0x2F6F73));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Mid, QColor(0xA8A293));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    // Without a group, setColor sets the colour for every state, so the grey for disabled controls
    // must come after it.
    palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Disabled, role, QColor(0x8A8578));
  }
  return palette;
}

void speak_chinese(QApplication& application) {
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  for (const char* catalogue : {"qtbase_zh_CN", "qtwebengine_zh_CN"}) {
    // Qt keeps only a pointer to an installed translator, so the application owns it and it lives
    // as long as needed. If a catalogue cannot be loaded, its texts stay untranslated.
    auto* translator = new QTranslator(&application);
    if (translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QApplication::installTranslator(translator);
    }
  }
}

}  // namespace

void set_up_appearance(QApplication& application) {
  QApplication::setStyle("Fusion");
  QApplication::setPalette(light_palette());

  QFont font(fixed_pitch_family());
  // A size in pixels keeps columns and line pitches, which are also in pixels, in step with the
  // text whatever the screen's resolution.
  font.setPixelSize(text_size);
  QApplication::setFont(font);

  speak_chinese(application);
}

QFont font_of_size(int pixels) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  return font;
}

void draw_thin_frame(QFrame& frame) {
  QPalette palette = frame.palette();
  // A plain box is drawn in the WindowText colour, so that role is changed for this frame. Any
  // text the widget draws in that role turns the same colour.
  palette.setColor(QPalette::WindowText, palette.color(QPalette::Mid));
  frame.setPalette(palette);
  frame.setFrameStyle(int{QFrame::Box} | int{QFrame::Plain});
}

}  // namespace chengyue
