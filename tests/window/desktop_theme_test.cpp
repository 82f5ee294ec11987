// The window under a real desktop theme, as a GNOME desktop in dark mode
// gives it to a program: GTK's dark Adwaita through the toolkit's GTK
// platform theme, on an X server (CTest runs it on an Xvfb of its own, with
// the style the theme chooses and with Fusion). Every text measured from
// the rendered pixels stands against its own background at a contrast of
// at least 4.5 : 1 (WCAG 2), message boxes included, except the texts whose
// colours the window's design gives, which keep exactly those colours.

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include "shown_text.h"

using volterna::testing::AddWindowTextRows;
using volterna::testing::CheckWindowText;
using volterna::testing::Contrast;
using volterna::testing::HighestContrast;
using volterna::testing::MessageBoxPicture;
using volterna::testing::StartedWindow;

class DesktopThemeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void textsStandOutFromTheirBackgrounds_data();
  void textsStandOutFromTheirBackgrounds();
  void messageBoxTextStandsOut();

 private:
  QTemporaryDir folder_;
};

void DesktopThemeTest::initTestCase() {
  // The desktop's scheme is the dark one asked for: without the theme, the
  // toolkit's own palette is light and this test would prove nothing.
  const QPalette desktop = QApplication::palette();
  qInfo("platform %s, style %s, desktop text %s on %s", qPrintable(QApplication::platformName()),
        qPrintable(QApplication::style()->name()),
        qPrintable(desktop.color(QPalette::WindowText).name()),
        qPrintable(desktop.color(QPalette::Window).name()));
  QCOMPARE(QApplication::platformName(), QStringLiteral("xcb"));
  QVERIFY(desktop.color(QPalette::WindowText).lightness() >
          desktop.color(QPalette::Window).lightness());
  QVERIFY(Contrast(desktop.color(QPalette::WindowText), desktop.color(QPalette::Window)) >= 4.5);
  // A blinking cursor would make two pictures differ.
  QApplication::setCursorFlashTime(0);
  for (const char* name : {"a.txt", "b.txt"}) {
    QFile file(folder_.filePath(QLatin1String(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("1, 2, 3, 0, 0\r\n") > 0);
  }
}

void DesktopThemeTest::textsStandOutFromTheirBackgrounds_data() { AddWindowTextRows(); }

void DesktopThemeTest::textsStandOutFromTheirBackgrounds() {
  StartedWindow w(folder_.path());
  QVERIFY(w.Ready());
  CheckWindowText(w);
}

void DesktopThemeTest::messageBoxTextStandsOut() {
  const QString text = QString::fromUtf8("Të dhënat e qarkut në fushë nuk janë ruajtur.");
  const QImage with = MessageBoxPicture(text, false);
  const QImage without = MessageBoxPicture(text, true);
  QVERIFY(!with.isNull());
  QCOMPARE(with.size(), without.size());
  const double ratio = HighestContrast(with, without);
  qInfo("message box text: %.2f : 1", ratio);
  QVERIFY(ratio >= 4.5);
}

QTEST_MAIN(DesktopThemeTest)
#include "desktop_theme_test.moc"
