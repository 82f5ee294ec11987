/*
 * Drives the calculation window through its own controls for the tests. The constructor makes the
 * folder "dosja" under root's path and shows the form. Ready then points the directory list at
 * that folder, and the file list must follow it there. Load, TypeCircuit, SaveAs, Calculate and
 * Choose act as a user would: keys, clicks and selections. PrintedLines rebuilds text lines from
 * the print surface's positioned pieces by snapping them to a character grid. TrimmedLines and
 * TableLines turn a results file into lines that can be compared with those.
 */
#include "calculation_window.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "dir_list_box.h"
#include "file_list_box.h"
#include "print_surface.h"
#include "twips.h"

namespace volterna::testing {
namespace {

// Replaces a whole printed line whose piece is off the grid or overlaps earlier text, so the
// comparison fails on a readable line.
const QString kOutOfColumn = QStringLiteral("<out of column>");
// The results file's title and the empty line after it; the tables follow.
const QByteArray kTitle = QByteArrayLiteral("Rezultatet e llogaritjes:\r\n\r\n");

// Only spaces are cut, not tabs. For example, "ab  " becomes "ab".
QString RightTrimmed(QString line) {
  while (line.endsWith(QLatin1Char(' '))) line.chop(1);
  return line;
}

// Only empty lines at the end are removed; empty lines between tables stay.
void DropTrailingEmptyLines(QStringList& lines) {
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
}

// Positions are computed in floating point from font metrics, so exact equality would reject
// pieces that are really on the grid.
bool Near(double a, double b) { return std::abs(a - b) < 1e-6; }

// Key by key; QTest's own typing knows only ASCII, so ë and ç are sent as
// keys of their own.
void TypeText(QWidget* widget, const QString& text) {
  // Works on UTF-16 code units, one key event for each.
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      // The key code is the upper-case letter's code point, and the event's text is the character
      // itself. So ë is sent as key Ë with text "ë".
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                          Qt::NoModifier);
    }
  }
}

}  // namespace

// folder is built from root's path in the initializer list, which works only if root is declared
// before folder in the class.
CalculationWindow::CalculationWindow() : folder(root.path() + "/dosja") {
  // Numbers formatted through QLocale then no longer depend on the machine's locale.
  QLocale::setDefault(QLocale::c());
  QDir(root.path()).mkdir("dosja");
  form.show();
}

// Short-circuits: the path is set only once the window is exposed. The last check confirms that
// the file list followed the directory list to the same folder.
bool CalculationWindow::Ready() {
  return QTest::qWaitForWindowExposed(&form) && Find<DirListBox>("Dir1")->SetPath(folder) &&
         Find<FileListBox>("File")->Path() == folder;
}

QString CalculationWindow::InFolder(const QString& fileName) const {
  return folder + "/" + fileName;
}

// Lines are joined by Return presses between them, so no line end is typed after the last line.
void CalculationWindow::TypeCircuit(const QStringList& lines) {
  auto* field = Find<QPlainTextEdit>("TxtInerFile");
  field->clear();
  field->setFocus();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(field, Qt::Key_Return);
    TypeText(field, lines[i]);
  }
}

void CalculationWindow::SaveAs(const QString& name) {
  auto* nameField = Find<QLineEdit>("TxtAsName");
  nameField->clear();
  QTest::keyClicks(nameField, name);
  QTest::mouseClick(Find<QPushButton>("CmdSave"), Qt::LeftButton);
}

// Refresh makes the newly written file appear in the list before it is searched. If no entry
// matches, no index is set and the label check fails.
void CalculationWindow::Load(const QString& fileName, const QByteArray& bytes) {
  QFile file(InFolder(fileName));
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
  file.close();
  auto* list = Find<FileListBox>("File");
  list->Refresh();
  for (int i = 0; i < list->ListCount(); ++i) {
    if (list->List(i) == fileName) list->SetListIndex(i);
  }
  QCOMPARE(Find<QLabel>("LblEmerFile")->text(), InFolder(fileName));
}

void CalculationWindow::Calculate() {
  QTest::mouseClick(Find<QPushButton>("CmdStart"), Qt::LeftButton);
}

// Clicks at a fixed point of the button, then checks that the click really checked it.
void CalculationWindow::Choose(const char* name) {
  QTest::mouseClick(Find<QRadioButton>(name), Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(Find<QRadioButton>(name)->isChecked());
}

// Test data files are looked up in the folder given by VOLTERNA_TEST_DATA_DIR.
QByteArray DataFile(const char* name) {
  return ReadBytes(QDir(VOLTERNA_TEST_DATA_DIR).filePath(name));
}

QStringList CalculationWindow::MessageTexts() const {
  QStringList texts;
  for (const ShownMessage& message : messages.Shown()) texts << message.text;
  return texts;
}

QStringList CalculationWindow::PrintedLines() const {
  const auto& texts = form.findChild<PrintSurface*>()->Texts();
  QStringList lines;
  double end_of_previous = -1;
  int previous_line = -1;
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
    if (line == previous_line && Near(x, end_of_previous)) {
      text += printed.text;
    } else {
      const long column = std::lround(x / cell);
      if (!Near(x, column * cell) || !Near(printed.position.y(), line * pitch) ||
          column < text.size()) {
        text = kOutOfColumn;
      } else {
        text = text.leftJustified(column) + printed.text;
      }
    }
    previous_line = line;
    // The next piece is compared against this end, in twips, to decide whether it continues the
    // same run of text.
    end_of_previous = x + metrics.horizontalAdvance(printed.text) * kTwipsPerPixel;
  }
  // Trailing padding is removed, so results compare equal to file lines without trailing blanks.
  for (QString& line : lines) line = RightTrimmed(line);
  DropTrailingEmptyLines(lines);
  return lines;
}

// Decodes as Latin-1 and splits on CR LF. The empty piece after a final CR LF is then dropped as a
// trailing empty line.
QStringList TrimmedLines(const QByteArray& bytes) {
  QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
  for (QString& line : lines) line = RightTrimmed(line);
  DropTrailingEmptyLines(lines);
  return lines;
}

// If the title is missing, a single marker line is returned so the comparison fails visibly.
// Otherwise the title and the empty line after it are skipped.
QStringList TableLines(const QByteArray& resultsFile) {
  const qsizetype title = resultsFile.indexOf(kTitle);
  if (title < 0) return {QStringLiteral("<no tables>")};
  return TrimmedLines(resultsFile.mid(title + kTitle.size()));
}

}  // namespace volterna::testing
