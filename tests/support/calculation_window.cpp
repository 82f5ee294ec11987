/*
 * Drives the program's main window from tests: the constructor finds the controls by object name,
 * gives the window its own folder inside a temporary one and shows it, and Ready must succeed
 * before the other helpers act. Input goes in as simulated keys and clicks. Results come back as
 * plain lists of lines: message box texts, the field's text, and the text drawn on the print
 * surface mapped to character columns. The free functions turn results-file bytes into trimmed
 * lines that tests can compare.
 */
#include "support/calculation_window.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <cmath>

#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/file_list_box.h"
#include "widgets/print_surface.h"
#include "widgets/twips.h"

namespace volterna::testing {
namespace {

// Replaces a whole printed line when one of its texts is off the column grid or overlaps the text
// before it.
const QString kOutOfColumn = QStringLiteral("<out of column>");
// The results file's title and the empty line after it; the tables follow.
const QByteArray kTitle = QByteArrayLiteral("Rezultatet e llogaritjes:\r\n\r\n");

// Only spaces are removed; tabs stay. Example: "a b  " becomes "a b".
QString RightTrimmed(QString line) {
  while (line.endsWith(QLatin1Char(' '))) line.chop(1);
  return line;
}

void DropTrailingEmptyLines(QStringList& lines) {
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
}

// Positions come from floating-point font metrics, so values closer than a millionth of a twip
// count as equal.
bool Near(double a, double b) { return std::abs(a - b) < 1e-6; }

// Key by key; QTest's own typing knows only ASCII, so ë and ç are sent as
// keys of their own.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // ASCII goes through keyClick. Any other character is sent with its upper-case code point as
    // the key and itself as the event text, so ë arrives as key Ë carrying "ë".
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                          Qt::NoModifier);
    }
  }
}

}  // namespace

CalculationWindow::CalculationWindow()
    : folder(root.path() + "/dosja"),
      LblEmerFile(Find<QLabel>("LblEmerFile")),
      Drive1(Find<DriveListBox>("Drive1")),
      Dir1(Find<DirListBox>("Dir1")),
      File(Find<FileListBox>("File")),
      TxtInerFile(Find<QPlainTextEdit>("TxtInerFile")),
      TxtAsName(Find<QLineEdit>("TxtAsName")),
      CmdSave(Find<QPushButton>("CmdSave")),
      surface(form.findChild<PrintSurface*>()) {
  // Numbers the program formats or parses use "." whatever the machine's locale.
  QLocale::setDefault(QLocale::c());
  // Must exist before Ready points the directory list at it.
  QDir(root.path()).mkdir("dosja");
  form.show();
}

bool CalculationWindow::Ready() {
  // Start-up, on the first exposure, points the lists at the program's
  // folder; they are moved afterwards.
  return QTest::qWaitForWindowExposed(&form) && Dir1->SetPath(folder) && File->Path() == folder;
}

QString CalculationWindow::InFolder(const QString& fileName) const {
  return folder + "/" + fileName;
}

void CalculationWindow::TypeCircuit(const QStringList& lines) {
  QPlainTextEdit* field = TxtInerFile;
  field->clear();
  // Focus first so the key events reach the field. Return is sent only between lines, so three
  // lines give two breaks and no trailing one.
  field->setFocus();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(field, Qt::Key_Return);
    TypeText(field, lines[i]);
  }
}

void CalculationWindow::SaveAs(const QString& name) {
  TxtAsName->clear();
  TypeText(TxtAsName, name);
  QTest::mouseClick(CmdSave, Qt::LeftButton);
}

void CalculationWindow::Load(const QString& fileName, const QByteArray& bytes) {
  // On failure QVERIFY returns from this function, so the refresh and selection are skipped. The
  // refresh makes the new file appear in the list before it is looked up by name.
  QVERIFY(WriteBytes(InFolder(fileName), bytes));
  File->Refresh();
  Select(fileName);
}

void CalculationWindow::Select(const QString& fileName) {
  // The index is the name's position in the list; a name that is not listed gives -1. The label
  // showing the full path confirms the load happened.
  File->SetListIndex(static_cast<int>(FileEntries().indexOf(fileName)));
  QCOMPARE(LblEmerFile->text(), InFolder(fileName));
}

void CalculationWindow::Calculate() {
  QTest::mouseClick(Find<QPushButton>("CmdStart"), Qt::LeftButton);
}

void CalculationWindow::Choose(const char* option) {
  auto* button = Find<QRadioButton>(option);
  // Clicked at (6, 8) from the button's top left rather than at its centre; the check below
  // confirms that the click took.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(button->isChecked());
}

QStringList CalculationWindow::FileEntries() const {
  QStringList names;
  for (int i = 0; i < File->ListCount(); ++i) names << File->List(i);
  return names;
}

QString CalculationWindow::FieldText() const { return testing::FieldText(*TxtInerFile); }

QString FieldText(const QPlainTextEdit& field) {
  // The document's own characters: its plain text would turn non-breaking
  // spaces into blanks.
  QString text = field.document()->toRawText();
  // Both separators become "\n", so line breaks compare the same however the document stored them.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

QStringList CalculationWindow::MessageTexts() const {
  QStringList texts;
  for (const ShownMessage& message : messages.Shown()) texts << message.text;
  return texts;
}

QStringList CalculationWindow::PrintedLines() const {
  const auto& texts = surface->Texts();
  QStringList lines;
  double end_of_previous = -1;
  int previous_line = -1;
  // Each text is placed using its own font: its line is y divided by the pitch, rounded, and its
  // column is x divided by the width of a "0". Example: with a cell of 105 twips, x = 315 gives
  // column 3, so the text follows three padding spaces.
  for (const PrintSurface::PrintedText& printed : texts) {
    const QFontMetricsF metrics(printed.font);
    const double cell = metrics.horizontalAdvance(QLatin1Char('0')) * kTwipsPerPixel;
    // Printed lines lie a whole number of pixels apart: the font's line
    // height and one pixel of air.
    const double pitch = (std::ceil(metrics.height()) + 1) * kTwipsPerPixel;
    const int line = static_cast<int>(std::lround(printed.position.y() / pitch));
    while (lines.size() <= line) lines << QString();
    QString& text = lines[line];
    const double x = printed.position.x();
    // A text starting exactly where the previous one on the same line ended is appended without
    // padding, whatever its column.
    if (line == previous_line && Near(x, end_of_previous)) {
      text += printed.text;
    } else {
      const long column = std::lround(x / cell);
      // Off grid when x or y is not within tolerance of a grid point, or when the column lies left
      // of text already on the line. Example: column 2 after "abc" overlaps.
      if (!Near(x, column * cell) || !Near(printed.position.y(), line * pitch) ||
          column < text.size()) {
        text = kOutOfColumn;
      } else {
        // leftJustified pads with spaces up to the column and never truncates.
        text = text.leftJustified(column) + printed.text;
      }
    }
    previous_line = line;
    // The end is measured in twips with this text's own font, for the next text's adjacency test.
    end_of_previous = x + metrics.horizontalAdvance(printed.text) * kTwipsPerPixel;
  }
  for (QString& line : lines) line = RightTrimmed(line);
  DropTrailingEmptyLines(lines);
  return lines;
}

QStringList TrimmedLines(const QByteArray& bytes) {
  // Latin-1 maps every byte to one character, so any bytes decode. A final CR LF yields an empty
  // last element, which is dropped below.
  QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
  for (QString& line : lines) line = RightTrimmed(line);
  DropTrailingEmptyLines(lines);
  return lines;
}

QStringList TableLines(const QByteArray& resultsFile) {
  // Everything up to the end of the title and its empty line is skipped. Without the title, a
  // single marker line is returned, which no expected table matches.
  const qsizetype title = resultsFile.indexOf(kTitle);
  if (title < 0) return {QStringLiteral("<no tables>")};
  return TrimmedLines(resultsFile.mid(title + kTitle.size()));
}

}  // namespace volterna::testing
