#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <vector>

#include "figures/volterna_figures.h"
#include "support/calculation_window.h"
#include "widgets/figure_box.h"
#include "widgets/pause.h"
#include "widgets/print_surface.h"
#include "widgets/program_end.h"
#include "widgets/twips.h"

using volterna::FigureBox;
using volterna::PrintSurface;
using volterna::testing::CalculationWindow;

namespace {

// The example's description as the walk-through builds it up, line by line.
const QStringList kDescription = {
    QStringLiteral("numëri i nyjeve:"),
    QStringLiteral("5"),
    QStringLiteral("numëri i degëve:"),
    QStringLiteral("8"),
    QStringLiteral("Informacioni për degët (referoju figurës):"),
    QStringLiteral("NyjaA , NyjaB, r + jX, Er + jEi, Jr + jJi"),
    QStringLiteral("1, 2, 15 + j3, 0, 3 + j2"),
    QStringLiteral("1, 3, 5 - j, 0, 0"),
    QStringLiteral("3, 5, 10 + j2, 20 , 2 + j"),
    QStringLiteral("2, 3, 10 + j4, 0, 0"),
    QStringLiteral("3, 5, -j4, 0, 0"),
    QStringLiteral("3, 4, 30, 0, 0"),
    QStringLiteral("2, 4, 30 + j2, 20 + j2, 0"),
    QStringLiteral("4, 5, 4 +j6, 0, 0"),
};
// How many of those lines stand in the column after each step, 0 to 22:
// the node count once the five nodes are marked, the branch count once the
// eight branches are, the two typed lines at step 14, then a branch a step.
const int kLinesAfterStep[23] = {0, 1, 1, 1, 1, 2, 3,  3,  3,  3,  3, 3,
                                 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};

const QString kRefusal = QStringLiteral(
    "Nëse doni të llogarisni qarkun e shembullit,\r"
    "të dhënat e tij duhet ti shkruani në fushën jeshile! \r\r"
    "(Kliko mbi butonin [X] para llogaritjes)");

constexpr double kColumnLeft = 2500;
constexpr double kColumnTop = 4500;

struct ColumnLine {
  QPointF position;
  QString text;
};

// The printed text as lines: texts printed one behind the other on the same
// line run together.
std::vector<ColumnLine> PrintedColumn(const PrintSurface& surface) {
  std::vector<ColumnLine> lines;
  for (const PrintSurface::PrintedText& printed : surface.Texts()) {
    if (lines.empty() || lines.back().position.y() != printed.position.y()) {
      lines.push_back({printed.position, printed.text});
    } else {
      lines.back().text += printed.text;
    }
  }
  return lines;
}

// A started window whose typing does not wait between characters.
struct Walk {
  Walk() { QVERIFY(w.Ready()); }

  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    auto* control = w.Find<Control>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }
  void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Click("CmdNext");
  }
  // Clicks each named control in turn; "CmdNext*N" is N clicks on ">".
  void ClickAll(const QStringList& names) {
    for (const QString& name : names) {
      if (name.startsWith(u"CmdNext*")) {
        Steps(name.mid(8).toInt());
      } else {
        Click(qPrintable(name));
      }
    }
  }
  bool Hidden(const char* name) const { return Find(name)->isHidden(); }
  QString Frame() const { return Find<FigureBox>("PicShembulli")->Figure(); }
  PrintSurface& Surface() const { return *w.form.findChild<PrintSurface*>(); }
  QTimer& Timer() const { return *w.form.findChild<QTimer*>(QStringLiteral("Timer1")); }
  // One text line of the window's font.
  double LinePitch() const {
    return QFontMetricsF(w.form.font()).height() * volterna::kTwipsPerPixel;
  }

  volterna::ReplacedPause no_pause{[] {}};
  CalculationWindow w;
  const QStringList frames = volterna::figures::walkThroughFramePaths();
};

}  // namespace

class ExampleWalkThroughTest : public QObject {
  Q_OBJECT

 private slots:
  void columnGrowsStepByStepToTheWholeDescription();
  void eachStepShowsItsOwnFrame();
  void startingShowsFrameZeroAndPrintsNothing_data();
  void startingShowsFrameZeroAndPrintsNothing();
  void xClosesTheExample_data();
  void xClosesTheExample();
  void helpToggleAfterTheLastStepLeavesNextIdle();
  void helpToggleHidesAndShowsTheHelpView_data();
  void helpToggleHidesAndShowsTheHelpView();
  void calculationIsRefusedWhileTheExampleShows();
  void clickOnTheClosingFigureEndsTheProgram();
  void typedCharactersShowOneByOneAndClicksWaitTheirTurn();
};

void ExampleWalkThroughTest::columnGrowsStepByStepToTheWholeDescription() {
  Walk walk;
  walk.Click("CmdShembulli");
  for (int step = 0; step <= 22; ++step) {
    if (step > 0) walk.Click("CmdNext");
    QCOMPARE(walk.w.form.WalkThrough().ExampleStep, step);
    const std::vector<ColumnLine> column = PrintedColumn(walk.Surface());
    QCOMPARE(int(column.size()), kLinesAfterStep[step]);
    for (std::size_t i = 0; i < column.size(); ++i) {
      QCOMPARE(column[i].text, kDescription[int(i)]);
      QCOMPARE(column[i].position.x(), kColumnLeft);
      QCOMPARE(column[i].position.y(), kColumnTop + double(i) * walk.LinePitch());
    }
  }
  // In the window's own font and colour.
  for (const PrintSurface::PrintedText& printed : walk.Surface().Texts()) {
    QCOMPARE(printed.font, walk.w.form.font());
    QCOMPARE(printed.colour, QColor(128, 128, 255));
  }

  const std::size_t texts = walk.Surface().Texts().size();
  walk.Click("CmdNext");
  QCOMPARE(walk.Surface().Texts().size(), texts);
  QCOMPARE(walk.w.form.WalkThrough().ExampleStep, 22);
  QCOMPARE(walk.Frame(), walk.frames[22]);
  QVERIFY(!walk.Hidden("PicShembulli"));
}

void ExampleWalkThroughTest::eachStepShowsItsOwnFrame() {
  Walk walk;
  QCOMPARE(walk.frames.size(), 23);
  // The figure box's own picture is the bare circuit.
  QCOMPARE(walk.Frame(), walk.frames[0]);

  walk.Click("CmdShembulli");
  std::vector<QImage> shown;
  for (int step = 0; step <= 22; ++step) {
    if (step > 0) walk.Click("CmdNext");
    QCOMPARE(walk.Frame(), walk.frames[step]);
    shown.push_back(walk.Find("PicShembulli")->grab().toImage());
    QCOMPARE(shown.back().size(), QSize(444, 347));
  }
  for (int a = 0; a <= 22; ++a) {
    for (int b = a + 1; b <= 22; ++b) {
      const bool same = a == 13 && b == 14;
      QVERIFY2((shown[a] == shown[b]) == same, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    }
  }
}

void ExampleWalkThroughTest::startingShowsFrameZeroAndPrintsNothing_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("start");
  const QString next = QStringLiteral("CmdNext");
  const QString shembulli = QStringLiteral("CmdShembulli");
  QTest::newRow("Shembull --- at start") << QStringList{} << shembulli;
  QTest::newRow("> at start") << QStringList{} << next;
  QTest::newRow("Shembull --- mid-way") << QStringList{shembulli, "CmdNext*16"} << shembulli;
  QTest::newRow("Shembull --- after the last step")
      << QStringList{shembulli, "CmdNext*22"} << shembulli;
  QTest::newRow("> after x") << QStringList{shembulli, "CmdNext*10", "CmdX"} << next;
  QTest::newRow("> after the help toggle mid-way")
      << QStringList{shembulli, "CmdNext*5", "CmdHelp"} << next;
  QTest::newRow("> after the first click on Exit mid-way")
      << QStringList{shembulli, "CmdNext*5", "cmdexit"} << next;
}

void ExampleWalkThroughTest::startingShowsFrameZeroAndPrintsNothing() {
  QFETCH(QStringList, before);
  QFETCH(QString, start);
  Walk walk;
  walk.ClickAll(before);
  walk.Find("Pic")->show();  // a phasor diagram of an earlier calculation

  walk.Click(qPrintable(start));

  QCOMPARE(walk.w.form.WalkThrough().ExampleStep, 0);
  QCOMPARE(walk.Frame(), walk.frames[0]);
  QVERIFY(!walk.Hidden("PicShembulli"));
  for (const char* name : {"Pic", "LblSqarime", "ImgRastetEdeges", "img_DegetAnormale"}) {
    QVERIFY2(walk.Hidden(name), name);
  }
  QVERIFY(walk.Surface().Texts().empty());

  // The column starts afresh at its top.
  walk.Click("CmdNext");
  const std::vector<ColumnLine> column = PrintedColumn(walk.Surface());
  QCOMPARE(int(column.size()), 1);
  QCOMPARE(column[0].text, kDescription[0]);
  QCOMPARE(column[0].position, QPointF(kColumnLeft, kColumnTop));
  QCOMPARE(walk.Frame(), walk.frames[1]);
}

void ExampleWalkThroughTest::xClosesTheExample_data() {
  QTest::addColumn<QStringList>("before");
  QTest::newRow("mid-way") << QStringList{"CmdShembulli", "CmdNext*16"};
  QTest::newRow("with the help view on show") << QStringList{};
  QTest::newRow("with the closing figure on show") << QStringList{"cmdexit"};
}

void ExampleWalkThroughTest::xClosesTheExample() {
  QFETCH(QStringList, before);
  Walk walk;
  walk.ClickAll(before);

  walk.Click("CmdX");

  QCOMPARE(walk.w.form.WalkThrough().ExampleStep, 0);
  QVERIFY(walk.Surface().Texts().empty());
  QVERIFY(walk.Surface().Points().empty());
  for (const char* name : {"PicShembulli", "LblSqarime", "ImgRastetEdeges", "img_DegetAnormale"}) {
    QVERIFY2(walk.Hidden(name), name);
  }
  // The instructions timer keeps running behind the hidden label.
  QVERIFY(walk.Timer().isActive());
}

void ExampleWalkThroughTest::helpToggleAfterTheLastStepLeavesNextIdle() {
  Walk walk;
  walk.ClickAll({"CmdShembulli", "CmdNext*22", "CmdHelp"});
  QVERIFY(walk.Hidden("PicShembulli"));
  QCOMPARE(walk.w.form.WalkThrough().ExampleStep, 22);

  walk.Click("CmdNext");
  QVERIFY(walk.Hidden("PicShembulli"));
  QVERIFY(walk.Surface().Texts().empty());
  QCOMPARE(walk.w.form.WalkThrough().ExampleStep, 22);
}

void ExampleWalkThroughTest::helpToggleHidesAndShowsTheHelpView_data() {
  QTest::addColumn<QString>("toggle");
  QTest::newRow("?") << QStringLiteral("CmdHelp");
  QTest::newRow("generalized-branch figure") << QStringLiteral("ImgDegaePergjithesuar");
}

void ExampleWalkThroughTest::helpToggleHidesAndShowsTheHelpView() {
  QFETCH(QString, toggle);
  Walk walk;
  auto* label = walk.Find<QLabel>("LblSqarime");
  QVERIFY(!walk.Hidden("ImgRastetEdeges"));
  QTRY_VERIFY(!label->text().isEmpty());
  const QString instructions = label->text();
  QVERIFY(instructions.startsWith(u"1. Caktoni nyjet"));

  // On show at start: the toggle hides it and stops the timer.
  walk.Click(qPrintable(toggle));
  QVERIFY(walk.Hidden("ImgRastetEdeges"));
  QVERIFY(walk.Hidden("LblSqarime"));
  QVERIFY(!walk.Timer().isActive());
  QCOMPARE(QApplication::focusWidget(), walk.Find("TxtInerFile"));

  // Hidden: the toggle ends the example, clears the window and shows the
  // help view, whose instructions come back at the next tick.
  walk.Click("CmdShembulli");
  walk.Click("CmdNext");
  walk.Click(qPrintable(toggle));
  QVERIFY(walk.Hidden("PicShembulli"));
  QCOMPARE(QApplication::focusWidget(), walk.Find("TxtInerFile"));
  QVERIFY(!walk.Hidden("ImgRastetEdeges"));
  QVERIFY(!walk.Hidden("LblSqarime"));
  QVERIFY(walk.Surface().Texts().empty());
  QVERIFY(label->text().isEmpty());
  QSignalSpy ticks(&walk.Timer(), &QTimer::timeout);
  QVERIFY(ticks.wait(1000));
  QCOMPARE(ticks.size(), 1);
  QCOMPARE(label->text(), instructions);
}

void ExampleWalkThroughTest::calculationIsRefusedWhileTheExampleShows() {
  Walk walk;
  walk.ClickAll({"CmdShembulli", "CmdNext*5"});

  walk.w.Calculate();

  QCOMPARE(walk.w.MessageTexts(), QStringList{kRefusal});
  QCOMPARE(walk.w.form.WalkThrough().ExampleStep, 5);
  QCOMPARE(walk.Frame(), walk.frames[5]);
  QVERIFY(!walk.Hidden("PicShembulli"));
  QCOMPARE(int(PrintedColumn(walk.Surface()).size()), 2);
  walk.Click("CmdNext");
  QCOMPARE(PrintedColumn(walk.Surface()).back().text, kDescription[2]);
}

void ExampleWalkThroughTest::clickOnTheClosingFigureEndsTheProgram() {
  const volterna::InterceptedProgramEnd end;
  Walk walk;
  walk.ClickAll({"CmdShembulli", "CmdNext*3", "cmdexit"});
  QVERIFY(!walk.Hidden("img_DegetAnormale"));
  QCOMPARE(end.Requests(), 0);

  walk.Click("img_DegetAnormale");

  QCOMPARE(end.Requests(), 1);
}

void ExampleWalkThroughTest::typedCharactersShowOneByOneAndClicksWaitTheirTurn() {
  Walk walk;
  walk.ClickAll({"CmdShembulli", "CmdNext*13"});
  PrintSurface& surface = walk.Surface();
  auto* next = walk.Find<QAbstractButton>("CmdNext");

  // How many texts the surface held when it was last painted.
  std::size_t painted_texts = 0;
  struct PaintWatch : QObject {
    PrintSurface* surface;
    std::size_t* painted;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) *painted = surface->Texts().size();
      return false;
    }
  } watch;
  watch.surface = &surface;
  watch.painted = &painted_texts;
  surface.installEventFilter(&watch);

  // At each pause: the texts printed so far, the texts painted, the step.
  struct Pause {
    std::size_t printed;
    std::size_t painted;
    int step;
  };
  std::vector<Pause> pauses;
  const auto click_next_later = [next] {
    const QPointF centre = QRectF(next->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QCoreApplication::postEvent(
          next, new QMouseEvent(type, centre, next->mapToGlobal(centre), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
    }
  };
  const std::size_t printed_before = surface.Texts().size();
  {
    const volterna::ReplacedPause watched_pause([&] {
      pauses.push_back(
          {surface.Texts().size(), painted_texts, walk.w.form.WalkThrough().ExampleStep});
      // Two clicks on ">" made while the lines are being typed.
      if (pauses.size() == 1 || pauses.size() == 40) click_next_later();
    });
    walk.Click("CmdNext");
  }

  // One pause a character; before each, that character was printed on its
  // own and painted, and no click had been handled.
  const std::size_t typed = kDescription[4].size() + kDescription[5].size();
  QCOMPARE(pauses.size(), typed);
  for (std::size_t i = 0; i < pauses.size(); ++i) {
    QCOMPARE(pauses[i].printed, printed_before + i + 1);
    QCOMPARE(pauses[i].painted, pauses[i].printed);
    QCOMPARE(pauses[i].step, 14);
  }

  // Afterwards both clicks are handled, in turn and once each.
  QTRY_COMPARE(walk.w.form.WalkThrough().ExampleStep, 16);
  // Events posted in turn arrive in turn: once a marker posted now has
  // arrived, every click posted before it has been handled, and no third
  // step followed.
  bool marker_arrived = false;
  QMetaObject::invokeMethod(
      &walk.w.form, [&marker_arrived] { marker_arrived = true; }, Qt::QueuedConnection);
  QTRY_VERIFY(marker_arrived);
  QCOMPARE(walk.w.form.WalkThrough().ExampleStep, 16);
  const std::vector<ColumnLine> column = PrintedColumn(surface);
  QCOMPARE(int(column.size()), 8);
  for (int i = 4; i < 8; ++i) QCOMPARE(column[i].text, kDescription[i]);
  surface.removeEventFilter(&watch);
}

QTEST_MAIN(ExampleWalkThroughTest)
#include "example_walk_through_test.moc"
