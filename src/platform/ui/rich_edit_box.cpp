#include "platform/ui/rich_edit_box.h"

#include <QScrollBar>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>

#include "platform/ui/appearance.h"
#include "platform/ui/qt_values.h"

namespace chengyue {
namespace {

QTextBlockFormat block_format(const LineFormat& line) {
  QTextBlockFormat format;
  format.setLineHeight(line.pitch, QTextBlockFormat::FixedHeight);
  format.setTopMargin(line.gap_above);
  return format;
}

QTextCharFormat char_format(const LineFormat& line, Color color) {
  QTextCharFormat format;
  format.setForeground(to_qt(color));
  if (line.stretch != QFont::Unstretched) {
    format.setFontStretch(line.stretch);
  }
  return format;
}

}  // namespace

RichEditBox::RichEditBox(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(NoWrap);
  setTabChangesFocus(true);
  draw_thin_frame(*this);

  // Chart text has no ligatures or kerning, and a cast is quicker for not looking for them.
  QFont plain = font();
  plain.setStyleStrategy(QFont::PreferNoShaping);
  plain.setKerning(false);
  setFont(plain);
}

void RichEditBox::set_text_margins(const QMargins& margins) {
  QTextFrameFormat format = document()->rootFrame()->frameFormat();
  format.setLeftMargin(margins.left());
  format.setTopMargin(margins.top());
  format.setRightMargin(margins.right());
  format.setBottomMargin(margins.bottom());
  document()->rootFrame()->setFrameFormat(format);
}

void RichEditBox::show_text(const StyledText& text, const std::vector<LineFormat>& formats) {
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();

  auto line = formats.begin();
  cursor.setBlockFormat(block_format(*line));
  for (const StyledText::Run& run : text.runs()) {
    const QStringList pieces = to_qt(run.text).split('\n');
    for (qsizetype index = 0; index < pieces.size(); ++index) {
      if (index > 0) {
        line = std::min(line + 1, formats.end() - 1);
        cursor.insertBlock(block_format(*line));
      }
      cursor.insertText(pieces[index], char_format(*line, run.color));
    }
  }
  // Otherwise each line is shaped twice: once to lay it out and again to paint it.
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    block.layout()->setCacheEnabled(true);
  }
  cursor.endEditBlock();
}

void RichEditBox::scroll_to_top() {
  moveCursor(QTextCursor::Start);
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

void RichEditBox::forbid_scrolling() {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    connect(bar, &QScrollBar::valueChanged, bar, [bar] { bar->setValue(0); });
  }
}

// With Ctrl a stock box zooms, which shrinks a font that is sized in pixels to a single point.
void RichEditBox::wheelEvent(QWheelEvent* event) {
  QAbstractScrollArea::wheelEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace chengyue
