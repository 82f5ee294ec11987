#include "widgets/message_box.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "widgets/light_palette.h"

namespace volterna {
namespace {

ScriptedMessageBoxes* scripted = nullptr;

// The widest a line of a message may be: well within what the box grows to
// on its own, and at most half the screen.
int LineWidthLimit(const QWidget* parent) {
  const QScreen* screen = parent != nullptr && parent->screen() != nullptr
                              ? parent->screen()
                              : QGuiApplication::primaryScreen();
  const int half = screen != nullptr ? screen->availableGeometry().width() / 2 : 400;
  return std::min(400, half);
}

// `line` cut into pieces no wider than `limit`, each after its last "/" or
// blank where there is one, else where the width runs out. A long path has
// no blanks for the box's own word wrap, which would cut it off instead.
QStringList Pieces(QString line, const QFontMetrics& metrics, int limit) {
  QStringList pieces;
  while (line.size() > 1 && metrics.horizontalAdvance(line) > limit) {
    qsizetype fits = 1;
    while (fits < line.size() && metrics.horizontalAdvance(line.left(fits + 1)) <= limit) ++fits;
    if (line[fits - 1].isHighSurrogate() && fits > 1) --fits;
    const qsizetype mark = std::max(line.lastIndexOf(QLatin1Char('/'), fits - 1),
                                    line.lastIndexOf(QLatin1Char(' '), fits - 1));
    const qsizetype cut = mark > 0 ? mark + 1 : fits;
    pieces << line.left(cut);
    line.remove(0, cut);
  }
  pieces << line;
  return pieces;
}

// The text as the box shows it: its own line breaks, and breaks inside
// lines too wide to be seen whole.
QString BrokenToWidth(const QString& text, const QFontMetrics& metrics, int limit) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines << Pieces(line, metrics, limit);
  return lines.join(QLatin1Char('\n'));
}

MessageBoxAnswer AskOk(QMessageBox& box, MessageBoxButtons buttons) {
  if (buttons == MessageBoxButtons::OkCancel) {
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
  }
  box.setDefaultButton(QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::Cancel;
}

MessageBoxAnswer AskToSave(QMessageBox& box) {
  QPushButton* save = box.addButton(QStringLiteral("Ruaj"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Mos ruaj"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Anulo"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return MessageBoxAnswer::Save;
  if (box.clickedButton() == discard) return MessageBoxAnswer::Discard;
  return MessageBoxAnswer::Cancel;
}

}  // namespace

MessageBoxAnswer ShowMessageBox(QWidget* parent, const QString& text, MessageBoxIcon icon,
                                MessageBoxButtons buttons) {
  if (scripted != nullptr) return scripted->Answer({text, icon, buttons});

  QMessageBox box(parent);
  box.setPalette(LightPalette());
  box.setWindowTitle(QStringLiteral("Volterna"));
  box.setTextFormat(Qt::PlainText);
  QString lines = text;
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QFontMetrics metrics = label != nullptr ? label->fontMetrics() : box.fontMetrics();
  box.setText(BrokenToWidth(lines, metrics, LineWidthLimit(parent)));
  box.setIcon(icon == MessageBoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
  return buttons == MessageBoxButtons::SaveDiscardCancel ? AskToSave(box) : AskOk(box, buttons);
}

ScriptedMessageBoxes::ScriptedMessageBoxes() : outer_(scripted) { scripted = this; }

ScriptedMessageBoxes::~ScriptedMessageBoxes() { scripted = outer_; }

void ScriptedMessageBoxes::QueueAnswer(MessageBoxAnswer answer) { answers_.push_back(answer); }

void ScriptedMessageBoxes::AnswerWith(
    std::function<MessageBoxAnswer(const ShownMessage&)> answerer) {
  answerer_ = std::move(answerer);
}

MessageBoxAnswer ScriptedMessageBoxes::Answer(const ShownMessage& message) {
  shown_.push_back(message);
  if (next_answer_ < answers_.size()) return answers_[next_answer_++];
  if (answerer_) return answerer_(message);
  return message.buttons == MessageBoxButtons::SaveDiscardCancel ? MessageBoxAnswer::Save
                                                                 : MessageBoxAnswer::Ok;
}

}  // namespace volterna
