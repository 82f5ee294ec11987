/*
 * Checks the main window's state from the moment it is built and started: each named control's
 * place and size in twips, font, colours and caption, the option buttons and timer, the window
 * title, the input field's template and focus, the instructions' animation, the example lines, the
 * start folder's lists, the lower figure's height-dependent placement, the tab order and the
 * two-step Exit. Tests that build Form1 without showing it see only what the constructor sets up.
 * Tests that use StartedForm see the window after it is shown and exposed. Data-driven tests use
 * the row tag as the object name of the control they look up. Expected texts are assembled from
 * kDesignLines through DesignLines, with either line ending.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/file_list_box.h"
#include "widgets/print_surface.h"
#include "widgets/program_end.h"
#include "widgets/twips.h"
#include "window/form1.h"

using volterna::Form1;

namespace {

// The input field's design text, line by line.
const QStringList kDesignLines = {
    QStringLiteral("1. Caktoni nyjet e qarkut duke inkuadruar çdo element të tij në një "
                   "degë të përgjithësuar siç tregohet në figurë."),
    QStringLiteral("2. Emërtoni nyjet 1, 2, 3, ... N (nyja N konsiderohet e tokëzuar)"),
    QStringLiteral("3. Shkruani në fushën jeshile informacionin për çdo degë (shiko "
                   "shembujt) duke respektuar rrjeshtat:"),
    QString(),
    QStringLiteral("numëri i nyjeve:"),
    QStringLiteral("?"),
    QStringLiteral("numëri i degëve:"),
    QStringLiteral("?"),
    QStringLiteral("Informacioni për degët (referoju figurës):"),
    QStringLiteral("NyjaA,") + QString(3, ' ') + QStringLiteral("NyjaB,") + QString(4, ' ') +
        QStringLiteral("R+jX,") + QString(3, ' ') + QStringLiteral("Er+jEi,") + QString(3, ' ') +
        QStringLiteral("Jr+jJi") + QString(3, ' '),
    QStringLiteral("?, ?, ?, ?, ?"),
    QStringLiteral("?, ?, ?, ?, ?"),
    QStringLiteral("?, ?, ?, ?, ?"),
    QString(19, '.') + QStringLiteral("  klikoni : (1)  ") + '"' +
        QStringLiteral("Save / Save as:") + '"' + QStringLiteral(",  (2)  ") + '"' +
        QStringLiteral("Llogarit qarkun") + '"',
};

// Lines first to last (1-based), each ended by `lineEnd`.
QString DesignLines(int first, int last, const QString& lineEnd) {
  // Lines are counted from 1, so first must be at least 1 and last at most 14, the size of
  // kDesignLines. Every line, the last included, gets lineEnd, so DesignLines(5, 13, kNewLine)
  // ends with "\n".
  QString text;
  for (int line = first; line <= last; ++line) text += kDesignLines[line - 1] + lineEnd;
  return text;
}

// \r\n is the ending of the texts the window keeps (InstructionsText), and the 179 and 545 counts
// are measured with it. \n is what QPlainTextEdit and QLabel hand back, one character fewer per
// line.
const QString kCrLf = QStringLiteral("\r\n");
const QString kNewLine = QStringLiteral("\n");

template <typename Control = QWidget>
Control* Find(const QWidget& form, const char* name) {
  // findChild searches all descendants by default, so controls nested inside other controls, such
  // as PicSekuenca in frmPicHolder, are found too. A missing name aborts the whole run through
  // qFatal instead of leaving a null pointer for a test to dereference.
  auto* control = form.findChild<Control*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

// A window shown and exposed, so that its start-up has run.
std::unique_ptr<Form1> StartedForm(int clientHeight = 843) {
  auto form = std::make_unique<Form1>();
  // Only the height is set; the width stays as the constructor left it. The default 843 matches
  // the "design area" row of the figure-placement test.
  form->resize(form->width(), clientHeight);
  form->show();
  // qWaitForWindowExposed returns false when its timeout passes, and the run then stops instead of
  // testing a window that never appeared.
  if (!QTest::qWaitForWindowExposed(form.get())) qFatal("the window was never exposed");
  return form;
}

// Gives the visible caption for the four widget kinds that have one and an empty string for any
// other. A row without a caption therefore expects an empty value, and the QLineEdit TxtAsName is
// compared by its text.
QString Caption(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
  if (auto* field = qobject_cast<const QLineEdit*>(control)) return field->text();
  return QString();
}

}  // namespace

class Form1StartTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStartAsDesigned_data();
  void controlsStartAsDesigned();
  void controlsHaveTheirFonts_data();
  void controlsHaveTheirFonts();
  void controlsHaveTheirColours_data();
  void controlsHaveTheirColours();
  void optionsAndTimerStartAsDesigned();

  void captionCarriesTheVersion();
  void inputFieldIsCutToTheSkeletonAndHasTheFocus();
  void instructionsReappearOneTickAfterStartAnimation();
  void exampleLinesAreLoaded();
  void listsShowTheStartFolder();
  void branchCasesFigureIsPlacedByTheWindowHeight_data();
  void branchCasesFigureIsPlacedByTheWindowHeight();
  void tabOrderSkipsHiddenControls_data();
  void tabOrderSkipsHiddenControls();

  void exitShowsTheTryItFigureThenEndsTheProgram();
};

void Form1StartTest::controlsStartAsDesigned_data() {
  QTest::addColumn<double>("left");
  QTest::addColumn<double>("top");
  QTest::addColumn<double>("width");
  QTest::addColumn<double>("height");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<QString>("caption");

  // The row tag is the control's object name, and the caption defaults to empty for controls that
  // have none. All positions and sizes are given in twips.
  const auto row = [](const char* name, double left, double top, double width, double height,
                      bool visible, const QString& caption = QString()) {
    QTest::newRow(name) << left << top << width << height << visible << caption;
  };
  row("LblEmerFile", 120, 90, 8775, 255, true, QStringLiteral("File Name"));
  row("Drive1", 120, 360, 2415, 315, true);
  row("Dir1", 120, 720, 2415, 1440, true);
  row("File", 120, 2160, 2415, 1455, true);
  row("TxtInerFile", 2640, 360, 4095, 2895, true);
  row("ImgDegaePergjithesuar", 6960, 360, 6450, 3120, true);
  row("CmdSave", 2640, 3360, 1335, 375, true, QStringLiteral("Save / Save as:"));
  row("TxtAsName", 4200, 3360, 2535, 285, true, QString());
  row("CmdHelp", 6840, 3360, 615, 375, true, QStringLiteral("?"));
  row("CmdStart", 7560, 3360, 1335, 375, true, QStringLiteral("Llogarit qarkun"));
  row("cmdexit", 9000, 3360, 615, 375, true, QStringLiteral("Exit"));
  row("CmdX", 11280, 3360, 375, 375, true, QStringLiteral("x"));
  row("CmdShembulli", 11760, 3360, 1215, 375, true, QStringLiteral("Shembull ---"));
  row("CmdNext", 13080, 3360, 375, 375, true, QStringLiteral(">"));
  row("Label1", 6120, 3840, 1335, 255, true, QStringLiteral("Rezultatet:"));
  row("optRezNum", 7560, 3840, 1455, 240, true, QStringLiteral("numerike"));
  row("optRezGraf", 8880, 3840, 1095, 240, true, QStringLiteral("grafike"));
  row("optRezEkuacione", 10080, 3840, 1455, 240, true, QStringLiteral("ekuacionet"));
  // Right of "ekuacionet" on its row, as far from it as it is from "grafike".
  row("optRezSkema", 11640, 3840, 1095, 240, true, QStringLiteral("skema"));
  // The drawing of "skema" takes the results area below the options.
  row("PicSkema", 120, 4320, 15780, 8205, false);
  row("Pic", 600, 4320, 8805, 8325, false);
  row("LblSqarime", 2400, 4440, 11535, 3495, true, QStringLiteral("Sqarime"));
  row("img_DegetAnormale", 1680, 4440, 16020, 4260, false);
  row("PicShembulli", 7200, 4560, 6660, 5205, false);
  row("frmPicHolder", 120, 4680, 1335, 1095, false, QStringLiteral("frmPicHolder"));
  row("ImgRastetEdeges", 240, 7200, 15810, 2985, true);
}

void Form1StartTest::controlsStartAsDesigned() {
  QFETCH(double, left);
  QFETCH(double, top);
  QFETCH(double, width);
  QFETCH(double, height);
  QFETCH(bool, visible);
  QFETCH(QString, caption);

  // The form is built but never shown, so only the constructor's state is checked.
  const Form1 form;
  const QWidget* control = Find(form, QTest::currentDataTag());
  // Each listed control must be a direct child of the window, not nested inside a frame.
  QCOMPARE(control->parentWidget(), &form);
  QCOMPARE(volterna::TwipsLeft(*control), left);
  QCOMPARE(volterna::TwipsTop(*control), top);
  QCOMPARE(volterna::TwipsWidth(*control), width);
  QCOMPARE(volterna::TwipsHeight(*control), height);
  // 15 twips to the pixel; all design values are whole pixels.
  QCOMPARE(control->geometry(), QRect(left / 15, top / 15, width / 15, height / 15));
  // isHidden is used instead of isVisible because nothing is visible in a form that was never
  // shown; isHidden tells only whether the control was explicitly hidden.
  QCOMPARE(!control->isHidden(), visible);
  QCOMPARE(Caption(control), caption);
}

void Form1StartTest::controlsHaveTheirFonts_data() {
  QTest::addColumn<bool>("arial");  // the design's face, otherwise the system's sans-serif
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("italic");

  const auto arial = [](const char* name, double points, bool bold, bool italic) {
    QTest::newRow(name) << true << points << bold << italic;
  };
  // Controls without a font of their own are expected at 8.25 pt in the system's general font,
  // neither bold nor italic.
  const auto sans = [](const char* name) {
    QTest::newRow(name) << false << 8.25 << false << false;
  };
  // The window's own font: the design's sans-serif face, 9.75 pt bold, taken by controls without a
  // font of their own.
  arial("LblEmerFile", 9.75, true, false);
  arial("CmdX", 9.75, true, false);
  arial("CmdNext", 9.75, true, false);
  arial("LblSqarime", 9.75, true, false);
  arial("frmPicHolder", 9.75, true, false);
  sans("Drive1");
  sans("Dir1");
  sans("File");
  sans("CmdSave");
  sans("CmdStart");
  sans("Pic");
  arial("TxtInerFile", 9, true, false);
  arial("TxtAsName", 9, true, false);
  arial("CmdHelp", 9.75, false, false);
  arial("cmdexit", 9.75, false, false);
  arial("CmdShembulli", 8.25, false, false);
  arial("Label1", 9.75, false, true);
  arial("optRezNum", 9.75, false, true);
  arial("optRezGraf", 9.75, false, true);
  arial("optRezEkuacione", 9.75, false, true);
  arial("optRezSkema", 9.75, false, true);
}

void Form1StartTest::controlsHaveTheirFonts() {
  QFETCH(bool, arial);
  QFETCH(double, points);
  QFETCH(bool, bold);
  QFETCH(bool, italic);

  const Form1 form;
  const QFont font = Find(form, QTest::currentDataTag())->font();
  QCOMPARE(font.pointSizeF(), points);
  QCOMPARE(font.bold(), bold);
  QCOMPARE(font.italic(), italic);
  // QFontInfo reports the family actually matched on this machine, not the one requested. Either
  // of the two families counts as the design face.
  const QString family = QFontInfo(font).family();
  if (arial) {
    QVERIFY2(family == QStringLiteral("Arial") || family == QStringLiteral("Liberation Sans"),
             qPrintable(family));
  } else {
    // The family is compared with whatever the platform resolves as its general font, so the check
    // does not depend on which sans-serif is installed.
    QCOMPARE(family, QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
  }
}

void Form1StartTest::controlsHaveTheirColours_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QPalette::ColorRole>("role");
  QTest::addColumn<QColor>("colour");

  const QColor white(255, 255, 255);
  const QColor green(192, 255, 192);
  const QColor red(255, 0, 0);
  QTest::newRow("window background") << QString() << QPalette::Window << white;
  QTest::newRow("LblEmerFile text") << "LblEmerFile" << QPalette::WindowText << red;
  QTest::newRow("TxtInerFile background") << "TxtInerFile" << QPalette::Base << green;
  QTest::newRow("TxtAsName background") << "TxtAsName" << QPalette::Base << green;
  QTest::newRow("TxtAsName text") << "TxtAsName" << QPalette::Text << red;
  QTest::newRow("optRezNum background") << "optRezNum" << QPalette::Window << white;
  QTest::newRow("optRezGraf background") << "optRezGraf" << QPalette::Window << white;
  QTest::newRow("optRezEkuacione background") << "optRezEkuacione" << QPalette::Window << white;
  QTest::newRow("optRezSkema background") << "optRezSkema" << QPalette::Window << white;
  QTest::newRow("PicSkema background") << "PicSkema" << QPalette::Window << white;
  QTest::newRow("Pic background") << "Pic" << QPalette::Window << white;
  QTest::newRow("LblSqarime background") << "LblSqarime" << QPalette::Window << white;
  QTest::newRow("LblSqarime text") << "LblSqarime" << QPalette::WindowText << QColor(128, 128, 255);
}

void Form1StartTest::controlsHaveTheirColours() {
  QFETCH(QString, name);
  QFETCH(QPalette::ColorRole, role);
  QFETCH(QColor, colour);

  const Form1 form;
  const QWidget* control = name.isEmpty() ? &form : form.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  // A Window colour only reaches the screen when the control fills its own background. The check
  // therefore demands autoFillBackground and reads the colour of the control's backgroundRole,
  // which need not be QPalette::Window.
  if (role == QPalette::Window) {
    // The colour the control fills its background with.
    QVERIFY(control->autoFillBackground());
    QCOMPARE(control->palette().color(control->backgroundRole()), colour);
  } else {
    // Text roles are read straight from the palette, without a background check.
    QCOMPARE(control->palette().color(role), colour);
  }
}

void Form1StartTest::optionsAndTimerStartAsDesigned() {
  const Form1 form;
  QVERIFY(Find<QRadioButton>(form, "optRezNum")->isChecked());
  QVERIFY(!Find<QRadioButton>(form, "optRezGraf")->isChecked());
  QVERIFY(!Find<QRadioButton>(form, "optRezEkuacione")->isChecked());
  QVERIFY(!Find<QRadioButton>(form, "optRezSkema")->isChecked());
  // Labels are transparent: the window's white shows through.
  QVERIFY(!Find(form, "LblEmerFile")->autoFillBackground());
  QVERIFY(!Find(form, "Label1")->autoFillBackground());

  const auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
  QVERIFY(timer != nullptr);
  // Before start-up the timer is idle; it is started later, which is what the instructions test
  // waits on. Its interval is 50 ms.
  QVERIFY(!timer->isActive());
  QCOMPARE(timer->interval(), 50);

  const QWidget* frames = Find(form, "PicSekuenca");
  QCOMPARE(frames->parentWidget(), Find(form, "frmPicHolder"));
  QVERIFY(frames->isHidden());
  // 6720 × 5265 twips is 448 × 351 pixels.
  QCOMPARE(volterna::TwipsWidth(*frames), 6720.0);
  QCOMPARE(volterna::TwipsHeight(*frames), 5265.0);
}

void Form1StartTest::captionCarriesTheVersion() {
  const auto form = StartedForm();
  QCOMPARE(form->windowTitle(), QStringLiteral("Volterna  AC / DC  (Version 3.1.2)"));
  QCOMPARE(form->objectName(), QStringLiteral("Form1"));
}

void Form1StartTest::inputFieldIsCutToTheSkeletonAndHasTheFocus() {
  const auto form = StartedForm();
  const auto* field = Find<QPlainTextEdit>(*form, "TxtInerFile");
  QCOMPARE(field->toPlainText(), DesignLines(5, 13, kNewLine));
  QCOMPARE(DesignLines(5, 13, kCrLf).size(), 179);
  // The field holds the keyboard focus once start-up has run.
  QCOMPARE(QApplication::focusWidget(), field);
}

void Form1StartTest::instructionsReappearOneTickAfterStartAnimation() {
  const auto form = StartedForm();
  const QString design_text = DesignLines(1, 14, kCrLf);
  QCOMPARE(design_text.size(), 545);
  // Before any timer tick, the window already holds all 14 lines with \r\n endings, which is 545
  // characters.
  QCOMPARE(form->InstructionsText(), design_text);

  auto* label = Find<QLabel>(*form, "LblSqarime");
  auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
  QSignalSpy ticks(timer, &QTimer::timeout);
  // QSignalSpy::wait returns true as soon as one timeout arrives, by default within 5 seconds.
  // After that single tick, the label shows the full text with \n endings.
  QVERIFY(ticks.wait());
  const QString shown = DesignLines(1, 14, kNewLine);
  QCOMPARE(label->text(), shown);

  // "?" puts the help view away; pressed again, it shows it and starts the
  // instructions' animation anew.
  auto* help = Find<QPushButton>(*form, "CmdHelp");
  help->click();
  // The first click puts the help view away and the second shows it again. Right after the second
  // click the label is empty and the timer is running again.
  help->click();
  QCOMPARE(label->text(), QString());
  QVERIFY(timer->isActive());
  // The spy is cleared so that wait looks for a new tick, not the one already recorded.
  ticks.clear();
  QVERIFY(ticks.wait());
  QCOMPARE(label->text(), shown);
  // Restarting the animation leaves the stored instructions unchanged.
  QCOMPARE(form->InstructionsText(), design_text);
}

void Form1StartTest::exampleLinesAreLoaded() {
  const auto form = StartedForm();
  // Only indices 1, 5, 6, 13 and 15 to 22 are filled; every other entry of the 25 must match a
  // default std::string.
  std::array<std::string, 25> expected;
  expected[1] = "numëri i nyjeve:";
  expected[5] = "5";
  expected[6] = "numëri i degëve:";
  expected[13] = "8";
  expected[15] = "1, 2, 15 + j3, 0, 3 + j2";
  expected[16] = "1, 3, 5 - j, 0, 0";
  expected[17] = "3, 5, 10 + j2, 20 , 2 + j";
  expected[18] = "2, 3, 10 + j4, 0, 0";
  expected[19] = "3, 5, -j4, 0, 0";
  expected[20] = "3, 4, 30, 0, 0";
  expected[21] = "2, 4, 30 + j2, 20 + j2, 0";
  expected[22] = "4, 5, 4 +j6, 0, 0";
  for (std::size_t index = 0; index < expected.size(); ++index) {
    // The entries are compared one by one, so a failure names the first index that differs.
    QCOMPARE(form->WalkThrough().ExampleLines[index], expected[index]);
  }
  volterna::ExampleWalkThrough loaded_again = form->WalkThrough();
  // A copy that already holds the lines is loaded again. The whole-array comparison shows that a
  // second load ends with the same 25 lines and does not add to them.
  loaded_again.LoadExampleLines();
  QVERIFY(loaded_again.ExampleLines == expected);
}

void Form1StartTest::listsShowTheStartFolder() {
  // The test program's folder is writable, so it is the start folder.
  const QString folder = QDir(QCoreApplication::applicationDirPath()).absolutePath();
  QFile circuit(QDir(folder).filePath(QStringLiteral("qarku-i-nisjes.txt")));
  // The file is created before the window starts, so the file list filled at start-up can include
  // it.
  QVERIFY(circuit.open(QIODevice::WriteOnly));
  circuit.close();

  const auto form = StartedForm();
  // The file is removed right after start-up. The list is still expected to name it, so the check
  // reads the list as start-up filled it.
  circuit.remove();
  const auto* drives = Find<volterna::DriveListBox>(*form, "Drive1");
  const auto* folders = Find<volterna::DirListBox>(*form, "Dir1");
  const auto* files = Find<volterna::FileListBox>(*form, "File");
  QCOMPARE(folders->Path(), folder);
  QCOMPARE(files->Path(), folder);
  // Both lists point at the start folder, and the drive box's drive must be the beginning of that
  // folder's path.
  QVERIFY2(folder.startsWith(drives->Drive()), qPrintable(drives->Drive()));
  QStringList entries;
  for (int i = 0; i < files->ListCount(); ++i) entries << files->List(i);
  QVERIFY2(entries.contains(QStringLiteral("qarku-i-nisjes.txt")), qPrintable(entries.join(' ')));
}

void Form1StartTest::branchCasesFigureIsPlacedByTheWindowHeight_data() {
  QTest::addColumn<int>("clientHeight");
  QTest::newRow("768 pixels") << 768;
  QTest::newRow("shorter than the instructions need") << 600;
  QTest::newRow("design area") << 843;
  QTest::newRow("tall window") << 1050;
}

void Form1StartTest::branchCasesFigureIsPlacedByTheWindowHeight() {
  QFETCH(int, clientHeight);
  const auto form = StartedForm(clientHeight);
  // frameGeometry includes the window frame, so this is the outer height in pixels converted to
  // twips at 15 per pixel.
  const double outer_height = form->frameGeometry().height() * 15.0;
  const QWidget* figure = Find(*form, "ImgRastetEdeges");
  // 1.15 times the figure's 2985 twips: 3432.75 twips above the outer
  // bottom; but never over the instructions label, which ends 4440 + 3495
  // twips down.
  const double top = std::max(outer_height - 3432.75, 7935.0);
  QCOMPARE(volterna::TwipsTop(*figure), top);
  // −150 twips is −10 pixels, so the figure starts slightly left of the window's edge.
  QCOMPARE(volterna::TwipsLeft(*figure), -150.0);
  QCOMPARE(figure->pos(), QPoint(-10, qRound(top / 15)));
  QCOMPARE(volterna::TwipsHeight(*figure), 2985.0);
}

void Form1StartTest::tabOrderSkipsHiddenControls_data() {
  QTest::addColumn<bool>("picturesShown");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<QStringList>("order");
  const QStringList design = {
      "CmdStart",     "Pic",     "Drive1",    "File",       "TxtInerFile",     "CmdSave",
      "TxtAsName",    "cmdexit", "Dir1",      "CmdHelp",    "CmdNext",         "CmdShembulli",
      "PicShembulli", "CmdX",    "optRezNum", "optRezGraf", "optRezEkuacione", "optRezSkema",
      "PicSkema"};
  // Of the four option buttons only the selected one is a tab stop; the
  // arrow keys move between them. The drawing is one while "skema" shows it.
  const auto without = [&design](std::initializer_list<const char*> names) {
    QStringList order = design;
    for (const char* name : names) order.removeAll(QLatin1String(name));
    return order;
  };
  const auto options = {"optRezNum", "optRezGraf", "optRezEkuacione", "optRezSkema"};
  const auto others = [&without, &options](const char* selected, bool pictures) {
    QStringList order = without({"PicSkema"});
    // Both branches start again from the full design order. Without pictures shown, Pic and
    // PicShembulli are dropped as well as PicSkema.
    if (!pictures) order = without({"Pic", "PicShembulli", "PicSkema"});
    for (const char* option : options) {
      // Converting to std::string makes this a comparison of text, not of pointers.
      if (option != std::string(selected)) order.removeAll(QLatin1String(option));
    }
    return order;
  };
  QTest::newRow("at start") << false << QStringLiteral("optRezNum") << others("optRezNum", false);
  QTest::newRow("pictures shown") << true << QStringLiteral("optRezNum")
                                  << others("optRezNum", true);
  QTest::newRow("grafike selected")
      << false << QStringLiteral("optRezGraf") << others("optRezGraf", false);
  QTest::newRow("ekuacionet selected")
      << false << QStringLiteral("optRezEkuacione") << others("optRezEkuacione", false);
  QStringList drawing = others("optRezSkema", false);
  // PicSkema is last in the design order, so appending it keeps its place when "skema" is
  // selected.
  drawing.append(QStringLiteral("PicSkema"));
  QTest::newRow("skema selected") << false << QStringLiteral("optRezSkema") << drawing;
}

void Form1StartTest::tabOrderSkipsHiddenControls() {
  QFETCH(bool, picturesShown);
  QFETCH(QString, selected);
  QFETCH(QStringList, order);

  const auto form = StartedForm();
  if (picturesShown) {
    Find(*form, "Pic")->show();
    Find(*form, "PicShembulli")->show();
  }
  // Checking the option changes which of the four option buttons is the group's tab stop, and for
  // "skema" it also brings in PicSkema.
  form->findChild<QRadioButton*>(selected)->setChecked(true);
  Find(*form, "CmdStart")->setFocus();
  QStringList visited = {QApplication::focusWidget()->objectName()};
  // One Tab press per expected control, so the last press must wrap around to the first control.
  // The expected list is therefore the order with its first name added again at the end.
  for (int i = 1; i <= order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, order + QStringList{order.first()});
}

void Form1StartTest::exitShowsTheTryItFigureThenEndsTheProgram() {
  // Created before the window, so that its Requests() count covers both clicks on Exit.
  const volterna::InterceptedProgramEnd end;
  const auto form = StartedForm();
  // The example figure and the phasor diagram on show, text printed.
  Find(*form, "PicShembulli")->show();
  Find(*form, "Pic")->show();
  auto* surface = form->findChild<volterna::PrintSurface*>();
  QVERIFY(surface != nullptr);
  // Moves the print position to 2500 and prints a line, so that the first Exit click can be seen
  // to clear the text and move the print position back to 0.
  surface->SetCurrentX(2500);
  surface->Print(QStringLiteral("numëri i nyjeve:"));

  auto* exit = Find<QAbstractButton>(*form, "cmdexit");
  // The first click does not end the program. It shows img_DegetAnormale at (0, 4440) twips, which
  // is (0, 296) pixels, hides the four listed controls and clears the printed text.
  QTest::mouseClick(exit, Qt::LeftButton);
  const QWidget* try_it = Find(*form, "img_DegetAnormale");
  QVERIFY(!try_it->isHidden());
  QCOMPARE(volterna::TwipsLeft(*try_it), 0.0);
  QCOMPARE(volterna::TwipsTop(*try_it), 4440.0);
  QCOMPARE(try_it->pos(), QPoint(0, 296));
  for (const char* hidden : {"PicShembulli", "Pic", "ImgRastetEdeges", "LblSqarime"}) {
    QVERIFY2(Find(*form, hidden)->isHidden(), hidden);
  }
  QVERIFY(surface->Texts().empty());
  QCOMPARE(surface->CurrentX(), 0.0);
  QCOMPARE(end.Requests(), 0);

  // The second click on Exit makes exactly one request to end the program.
  QTest::mouseClick(exit, Qt::LeftButton);
  QCOMPARE(end.Requests(), 1);
}

// QTEST_MAIN supplies main, creates the QApplication and runs every private slot in declaration
// order. The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(Form1StartTest)
#include "form1_start_test.moc"
