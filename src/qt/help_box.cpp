#include "qt/help_box.h"

#include <QKeySequence>
#include <QPushButton>
#include <QStringList>
#include <iterator>
#include <string_view>
#include <vector>

#include "base/translation.h"
#include "qt/dialogs.h"
#include "qt/display_text.h"
#include "qt/keys.h"
#include "toolkit/button_keys.h"
#include "toolkit/pad_buttons.h"

namespace qt {

namespace {

// A text of the help in the game's language.
QString shown(const char* japanese) {
  return display_text(text::tr(japanese));
}

// What the game is about.
QString about() {
  return shown(text::mark(
             "「すすむ」と「もどる」で１００メートルの道を歩き、出会った敵と戦います。")) +
         QChar(u'\n') +
         shown(text::mark("道の土地を買えば宿屋に泊まれ、神殿が現れれば別の職業に転生できます。")) +
         QChar(u'\n') + shown(text::mark("敵に勝って強くなるほど、物語が先へ進みます。"));
}

// The keys of one line, one after the other.
QString key_list(const QStringList& keys) {
  return keys.join(shown(text::mark("、")));
}

QString line(const QString& keys, const QString& text) {
  return QStringLiteral("  %1　%2\n").arg(keys, text);
}

QString from(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

// The keys of the window's buttons, one button a line in the table's order, with its caption, or
// what it does when it has none.
QString button_lines(const QWidget& window) {
  QString lines;
  QStringList listed;
  for (const toolkit::ButtonKey& entry : toolkit::button_keys()) {
    const QString name = from(entry.button);
    if (listed.contains(name)) continue;
    const auto* button = window.findChild<const QPushButton*>(name);
    if (button == nullptr) continue;
    listed << name;
    const QString caption = button->text();
    lines +=
        line(keys_of_button_text(entry.button), caption.isEmpty() ? action_text(entry) : caption);
  }
  return lines;
}

// Whether the key presses a button of the window, or is a key of every window.
bool key_of_window(const QWidget& window, std::string_view key) {
  const std::vector<std::string_view> buttons = toolkit::buttons_of_key(key);
  if (buttons.empty()) return true;
  for (std::string_view button : buttons) {
    if (window.findChild<const QPushButton*>(from(button)) != nullptr) return true;
  }
  return false;
}

// The keys that do the same in both windows: the zoom's, the hurry's and the help's.
QString window_lines() {
  QStringList zoom_keys;
  for (int step : {+1, -1, 0}) {
    for (const ZoomKey& zoom_key : kZoomKeys) {
      if (zoom_key.step != step) continue;
      zoom_keys << QKeySequence(QKeyCombination(kZoomModifier, zoom_key.key))
                       .toString(QKeySequence::PortableText);
      break;
    }
  }
  return line(key_list(zoom_keys), shown(text::mark("拡大、縮小、元の大きさ"))) +
         line(QStringLiteral("Shift"), shown(text::mark("押している間、早く進む"))) +
         line(QKeySequence(kHelpKey).toString(QKeySequence::PortableText),
              shown(text::mark("このヘルプ"))) +
         line(language_key_text(), shown(text::mark("日本語と英語の切り替え")));
}

// The pad's buttons that act in the window, each with the keys it stands for there.
QString pad_lines(const QWidget& window) {
  QString lines;
  for (const toolkit::PadButton& pad : toolkit::pad_buttons()) {
    QStringList keys;
    for (std::string_view key : toolkit::pad_keys(pad.keys)) {
      if (key_of_window(window, key) && !keys.contains(key_text(key))) keys << key_text(key);
    }
    if (keys.isEmpty()) continue;
    lines += line(from(pad.label), shown(text::mark("%1 と同じ")).arg(key_list(keys)));
  }
  return lines;
}

// A line "  key　what" of the help as a cell of its table, the key in bold.
QString cell_of(const QString& line) {
  const QString item = line.trimmed();
  const qsizetype gap = item.indexOf(QChar(u'　'));
  if (gap < 0) return item.toHtmlEscaped();
  return QStringLiteral("<b>%1</b>%2")
      .arg(item.left(gap).toHtmlEscaped(), item.mid(gap).toHtmlEscaped());
}

// A section of the help's text, its heading and then one "  key　what" a line, as a heading above
// a table whose two columns read downward: the box stays half as tall, small screens included.
QString section_layout(const QString& section) {
  QStringList lines = section.split(QChar(u'\n'), Qt::SkipEmptyParts);
  if (lines.isEmpty()) return {};
  const QString heading = lines.takeFirst();
  const qsizetype rows = (lines.size() + 1) / 2;
  QString table;
  for (qsizetype row = 0; row < rows; ++row) {
    table += QStringLiteral("<tr>");
    for (qsizetype at : {row, row + rows}) {
      table += QStringLiteral("<td style=\"padding-right: 2em\">%1</td>")
                   .arg(at < lines.size() ? cell_of(lines[at]) : QString());
    }
    table += QStringLiteral("</tr>");
  }
  return QStringLiteral("<p style=\"margin-top: 1em\"><b>%1</b></p><table>%2</table>")
      .arg(heading.toHtmlEscaped(), table);
}

// The help's text as the box shows it: the three lines about the game as they are, each list in
// two columns.
QString help_layout(const QString& text) {
  QStringList sections = text.split(QStringLiteral("\n\n"));
  QString laid_out =
      QStringLiteral("<p>%1</p>")
          .arg(sections.takeFirst().toHtmlEscaped().replace(QChar(u'\n'), QStringLiteral("<br>")));
  for (const QString& section : sections) laid_out += section_layout(section);
  return laid_out;
}

}  // namespace

QString help_text(const QWidget& window) {
  return about() + QStringLiteral("\n\n") + shown(text::mark("キー")) + QChar(u'\n') +
         button_lines(window) + window_lines() + QChar(u'\n') +
         shown(text::mark("ゲームパッド（←→は十字キーか左スティック）")) + QChar(u'\n') +
         pad_lines(window);
}

void show_help(QWidget& window, const QString& caption) {
  show_message(&window, caption, help_layout(help_text(window)), QMessageBox::NoIcon);
}

}  // namespace qt
