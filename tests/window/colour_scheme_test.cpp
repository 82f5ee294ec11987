// The window under a dark desktop colour scheme (the Fusion style with a
// dark palette): it is drawn pixel for pixel as under the toolkit's light
// palette, message boxes included, and every text measured from the
// rendered pixels stands against its own background at a contrast of at
// least 4.5 : 1 (WCAG 2), except the texts whose colours the window's design
// gives, which keep exactly those colours.

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include "shown_text.h"
#include "tools/dark_palette.h"

using namespace volterna;

using volterna::testing::AddWindowTextRows;
using volterna::testing::CheckWindowText;
using volterna::testing::HighestContrast;
using volterna::testing::MessageBoxPicture;
using volterna::testing::StartedWindow;

class ColourSchemeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowIsDrawnAlikeUnderADarkScheme();
  void messageBoxIsDrawnAlikeUnderADarkScheme();
  void textsStandOutFromTheirBackgrounds_data();
  void textsStandOutFromTheirBackgrounds();
  void messageBoxTextStandsOut();

 private:
  QTemporaryDir folder_;
  QPalette light_;
};

void ColourSchemeTest::initTestCase() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  light_ = QApplication::palette();
  // A blinking cursor would make two pictures differ.
  QApplication::setCursorFlashTime(0);
  for (const char* name : {"a.txt", "b.txt"}) {
    QFile file(folder_.filePath(QLatin1String(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("1, 2, 3, 0, 0\r\n") > 0);
  }
}

void ColourSchemeTest::windowIsDrawnAlikeUnderADarkScheme() {
  QApplication::setPalette(light_);
  QImage light;
  {
    StartedWindow w(folder_.path());
    QVERIFY(w.Ready());
    light = w.Picture();
  }
  QApplication::setPalette(DarkPalette());
  StartedWindow w(folder_.path());
  QVERIFY(w.Ready());
  const QImage dark = w.Picture();

  QCOMPARE(dark.size(), light.size());
  QVERIFY(dark == light);
}

void ColourSchemeTest::messageBoxIsDrawnAlikeUnderADarkScheme() {
  const QString text = QString::fromUtf8("Të dhënat e qarkut në fushë nuk janë ruajtur.");
  QApplication::setPalette(light_);
  const QImage light = MessageBoxPicture(text, false);
  QApplication::setPalette(DarkPalette());
  const QImage dark = MessageBoxPicture(text, false);

  QVERIFY(!light.isNull());
  QVERIFY(dark == light);
}

void ColourSchemeTest::textsStandOutFromTheirBackgrounds_data() { AddWindowTextRows(); }

void ColourSchemeTest::textsStandOutFromTheirBackgrounds() {
  QApplication::setPalette(DarkPalette());
  StartedWindow w(folder_.path());
  QVERIFY(w.Ready());
  CheckWindowText(w);
}

void ColourSchemeTest::messageBoxTextStandsOut() {
  QApplication::setPalette(DarkPalette());
  const QString text = QString::fromUtf8("Të dhënat e qarkut në fushë nuk janë ruajtur.");
  const QImage with = MessageBoxPicture(text, false);
  const QImage without = MessageBoxPicture(text, true);
  QCOMPARE(with.size(), without.size());
  const double ratio = HighestContrast(with, without);
  qInfo("message box text: %.2f : 1", ratio);
  QVERIFY(ratio >= 4.5);
}

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
