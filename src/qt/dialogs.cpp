#include "qt/dialogs.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPushButton>
#include <QStringList>
#include <utility>

#include "base/translation.h"
#include "qt/display_text.h"

namespace qt {

namespace {

// A message box that remembers whether its close box closed it.
class ConfirmationBox final : public QMessageBox {
 public:
  explicit ConfirmationBox(QWidget* parent) : QMessageBox(parent) {}
  bool closed_by_close_box() const { return closed_by_close_box_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    closed_by_close_box_ = true;
    QMessageBox::closeEvent(event);
  }

 private:
  bool closed_by_close_box_ = false;
};

// The game often goes on drawing right after a box closes, before the window system has told the
// window what the box uncovered; the window's next repaint must then draw over the place where
// the box stood.
void redraw_owner_later(QWidget* parent) {
  if (parent == nullptr) return;
  QWidget* window = parent->window();
  window->update();
  for (QWidget* child : window->findChildren<QWidget*>()) child->update();
}

constexpr QChar kWordJoiner(0x2060);

// The marks after which a sentence may break: Japanese stops and commas, exclamation and question
// marks, and an English full stop before a space. Between any other two characters the box's own
// wrapping would break a word.
bool ends_phrase(const QString& paragraph, qsizetype i) {
  const QChar c = paragraph[i];
  if (c == u'.') return i + 1 < paragraph.size() && paragraph[i + 1] == u' ';
  return QStringLiteral("。、！？!?").contains(c);
}

// The paragraph cut after each run of phrase-ending marks.
QStringList phrases(const QString& paragraph) {
  QStringList result;
  QString phrase;
  for (qsizetype i = 0; i < paragraph.size(); ++i) {
    phrase += paragraph[i];
    bool next_ends = i + 1 < paragraph.size() && ends_phrase(paragraph, i + 1);
    if (ends_phrase(paragraph, i) && !next_ends) result << std::exchange(phrase, QString());
  }
  if (!phrase.isEmpty() || result.isEmpty()) result << phrase;
  return result;
}

// The phrase without the spaces that separated it from the phrase before, for a line it begins.
QString without_leading_spaces(const QString& phrase) {
  qsizetype start = 0;
  while (start < phrase.size() && phrase[start] == u' ') ++start;
  return phrase.mid(start);
}

// The phrase with a word joiner (U+2060, drawn as nothing) between every two of its characters,
// where no line may break: a message box wraps a text wider than half the screen, and would
// otherwise break it between any two Japanese characters.
QString unbreakable(const QString& phrase) {
  QString joined;
  for (int i = 0; i < phrase.size(); ++i) {
    joined += phrase[i];
    bool within = i + 1 < phrase.size() && !phrase[i].isHighSurrogate() && !phrase[i + 1].isMark();
    if (within) joined += kWordJoiner;
  }
  return joined;
}

// The question with its line breaks: those it has, and one before each phrase that would make
// its line wider than the width; a phrase wider than that stands whole on a line of its own.
QString question_lines(const QString& question, const QFontMetrics& metrics) {
  const int width = kQuestionLineChars * metrics.horizontalAdvance(QChar(u'　'));
  QStringList lines;
  for (const QString& paragraph : question.split(QChar(u'\n'))) {
    QString line;
    for (const QString& phrase : phrases(paragraph)) {
      if (!line.isEmpty() && metrics.horizontalAdvance(line + phrase) > width) {
        lines << std::exchange(line, QString());
        line = unbreakable(without_leading_spaces(phrase));
        continue;
      }
      line += unbreakable(phrase);
    }
    lines << line;
  }
  return lines.join(QChar(u'\n'));
}

}  // namespace

toolkit::Answer ask_confirmation(QWidget* parent, const QString& question) {
  ConfirmationBox box(parent);
  box.setWindowTitle(display_text(text::tr("確認")));
  box.setIcon(QMessageBox::Question);
  box.setText(question_lines(question, box.fontMetrics()));
  QPushButton* yes = box.addButton(display_text(text::tr("はい")), QMessageBox::YesRole);
  QPushButton* no = box.addButton(display_text(text::tr("いいえ")), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  // Y and N answer too, as players of such games expect; the captions stay as they are.
  yes->setShortcut(QKeySequence(Qt::Key_Y));
  no->setShortcut(QKeySequence(Qt::Key_N));
  box.setEscapeButton(no);
  box.exec();
  redraw_owner_later(parent);
  if (box.closed_by_close_box()) return toolkit::Answer::no;
  return box.clickedButton() == yes ? toolkit::Answer::yes : toolkit::Answer::no;
}

void show_message(QWidget* parent, const QString& caption, const QString& text,
                  QMessageBox::Icon icon) {
  QMessageBox box(parent);
  box.setWindowTitle(caption);
  box.setIcon(icon);
  box.setText(text);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
  redraw_owner_later(parent);
}

}  // namespace qt
