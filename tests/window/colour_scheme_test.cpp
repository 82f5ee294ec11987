// The window under a dark desktop colour scheme (the Fusion style with a
// dark palette): it is drawn pixel for pixel as under the toolkit's light
// palette, message boxes included, and every text measured from the
// rendered pixels stands against its own background at a contrast of at
// least 4.5 : 1 (WCAG 2), except the texts whose colours the window's design
// gives, which keep exactly those colours.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "dark_palette.h"
#include "dir_list_box.h"
#include "file_list_box.h"
#include "form1.h"
#include "message_box.h"
#include "print_surface.h"

using namespace volterna;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kLightGreen(192, 255, 192);
const QColor kLavender(128, 128, 255);

// WCAG 2: the relative luminance of an sRGB colour, and the contrast ratio
// of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter.
double Luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measured {
  QColor text;
  QColor background;
  double ratio = 0;
  // Every colour the text's pixels show, and what shows there without it.
  QSet<QRgb> textColours;
  QSet<QRgb> backgrounds;
};

// A text as it shows in `area` of `window`: the pixels that change when the
// text goes are its pixels; the one standing out most against what shows
// there without the text gives the text's colour, that pixel without the
// text its background.
Measured MeasureShownText(QWidget& window, QRect area, const std::function<void()>& blank) {
  const QImage with = window.grab().toImage();
  blank();
  const QImage without = window.grab().toImage();
  Measured measured;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor text = with.pixelColor(x, y);
      const QColor background = without.pixelColor(x, y);
      if (text == background) continue;
      measured.textColours.insert(text.rgb());
      measured.backgrounds.insert(background.rgb());
      const double ratio = Contrast(text, background);
      if (ratio > measured.ratio) {
        measured.text = text;
        measured.background = background;
        measured.ratio = ratio;
      }
    }
  }
  return measured;
}

// The window started in `folder`, which holds a.txt (loaded) and b.txt,
// the focus in the input field as at start-up.
class StartedWindow {
 public:
  explicit StartedWindow(const QString& folder) {
    form_ = std::make_unique<Form1>();
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) return;
    form_->findChild<DirListBox*>("Dir1")->SetPath(folder);
    auto* files = form_->findChild<FileListBox*>("File");
    files->SetListIndex(files->RowOf("a.txt"));
    form_->findChild<QLineEdit*>("TxtAsName")->setText(QString::fromUtf8("qarku ë"));
    form_->findChild<QPlainTextEdit*>("TxtInerFile")->setFocus();
    form_->findChild<PrintSurface*>()->Print(QStringLiteral("Potenciali i nyjes 1"));
    // The instructions show one tick of the timer after start-up.
    ready_ = QTest::qWaitFor([this] { return !Find<QLabel>("LblSqarime")->text().isEmpty(); });
  }

  bool Ready() const { return ready_; }
  Form1& Form() { return *form_; }
  QImage Picture() { return form_->grab().toImage(); }

  template <typename Control = QWidget>
  Control* Find(const char* name) {
    return form_->findChild<Control*>(QLatin1String(name));
  }
  // Where `control`, or an area in it, shows on the window.
  QRect Area(const QWidget* control, QRect inside = QRect()) const {
    const QRect local = inside.isNull() ? control->rect() : inside;
    return local.translated(control->mapTo(form_.get(), QPoint(0, 0)));
  }

 private:
  ScriptedMessageBoxes messages_;
  std::unique_ptr<Form1> form_;
  bool ready_ = false;
};

// The real message box as it shows, grabbed while it is open; its text
// taken away first when `withoutText`.
QImage MessageBoxPicture(const QString& text, bool withoutText) {
  QImage picture;
  QTimer grabber;
  QObject::connect(&grabber, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    grabber.stop();
    if (withoutText) box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->setText(QString());
    picture = box->grab().toImage();
    box->close();
  });
  grabber.start(10);
  ShowMessageBox(nullptr, text, MessageBoxIcon::None, MessageBoxButtons::SaveDiscardCancel);
  return picture;
}

enum class Kind { Platform, Designed };

}  // namespace

Q_DECLARE_METATYPE(Kind)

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

void ColourSchemeTest::textsStandOutFromTheirBackgrounds_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("row");  // a list's entry, or -1
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<QColor>("text");        // as designed, for Kind::Designed
  QTest::addColumn<QColor>("background");  // as designed, for Kind::Designed

  for (const char* button :
       {"CmdSave", "CmdHelp", "CmdStart", "cmdexit", "CmdX", "CmdShembulli", "CmdNext"}) {
    QTest::newRow(button) << button << -1 << Kind::Platform << QColor() << QColor();
  }
  for (const char* control :
       {"Label1", "optRezNum", "optRezGraf", "optRezEkuacione", "TxtInerFile", "Drive1"}) {
    QTest::newRow(control) << control << -1 << Kind::Platform << QColor() << QColor();
  }
  // a.txt is selected, b.txt not; in the folder list the last entry is the
  // folder shown, selected, and the first the root.
  QTest::newRow("File, selected") << "File" << 0 << Kind::Platform << QColor() << QColor();
  QTest::newRow("File, not selected") << "File" << 1 << Kind::Platform << QColor() << QColor();
  QTest::newRow("Dir1, selected") << "Dir1" << -2 << Kind::Platform << QColor() << QColor();
  QTest::newRow("Dir1, not selected") << "Dir1" << 0 << Kind::Platform << QColor() << QColor();
  QTest::newRow("LblEmerFile") << "LblEmerFile" << -1 << Kind::Designed << kRed << kWhite;
  QTest::newRow("TxtAsName") << "TxtAsName" << -1 << Kind::Designed << kRed << kLightGreen;
  QTest::newRow("LblSqarime") << "LblSqarime" << -1 << Kind::Designed << kLavender << kWhite;
  QTest::newRow("printed text") << "" << -1 << Kind::Designed << kLavender << kWhite;
}

void ColourSchemeTest::textsStandOutFromTheirBackgrounds() {
  QFETCH(QString, control);
  QFETCH(int, row);
  QFETCH(Kind, kind);
  QFETCH(QColor, text);
  QFETCH(QColor, background);

  QApplication::setPalette(DarkPalette());
  StartedWindow w(folder_.path());
  QVERIFY(w.Ready());
  QWidget* widget = control.isEmpty() ? w.Find<PrintSurface>("") : w.Find(qPrintable(control));
  QVERIFY(widget != nullptr);
  QRect area = w.Area(widget);
  std::function<void()> blank;
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    QListWidgetItem* item = list->item(row == -2 ? list->count() - 1 : row);
    area = w.Area(list->viewport(), list->visualItemRect(item));
    blank = [item] { item->setText(QString()); };
  } else if (auto* surface = qobject_cast<PrintSurface*>(widget)) {
    area = w.Form().rect();
    blank = [surface] { surface->Clear(); };
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    blank = [button] { button->setText(QString()); };
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    blank = [label] { label->setText(QString()); };
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    blank = [line] { line->setText(QString()); };
  } else if (auto* field = qobject_cast<QPlainTextEdit*>(widget)) {
    blank = [field] { field->setPlainText(QString()); };
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    blank = [combo] { combo->setItemText(combo->currentIndex(), QString()); };
  }
  QVERIFY(blank);

  const Measured measured = MeasureShownText(w.Form(), area, blank);

  if (kind == Kind::Platform) {
    qInfo("%s: %.2f : 1, text %s on %s", qPrintable(QTest::currentDataTag()), measured.ratio,
          qPrintable(measured.text.name()), qPrintable(measured.background.name()));
    QVERIFY2(measured.ratio >= 4.5, qPrintable(QString::number(measured.ratio)));
  } else {
    // As designed, below 4.5 : 1 though they are: the text is drawn in its
    // colour, on its background alone.
    qInfo("%s: as designed, %.2f : 1, text %s on %s", qPrintable(QTest::currentDataTag()),
          Contrast(text, background), qPrintable(text.name()), qPrintable(background.name()));
    QVERIFY(measured.textColours.contains(text.rgb()));
    QCOMPARE(measured.backgrounds, QSet<QRgb>{background.rgb()});
  }
}

void ColourSchemeTest::messageBoxTextStandsOut() {
  QApplication::setPalette(DarkPalette());
  const QString text = QString::fromUtf8("Të dhënat e qarkut në fushë nuk janë ruajtur.");
  const QImage with = MessageBoxPicture(text, false);
  const QImage without = MessageBoxPicture(text, true);
  QCOMPARE(with.size(), without.size());
  double ratio = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) {
        ratio = std::max(ratio, Contrast(with.pixelColor(x, y), without.pixelColor(x, y)));
      }
    }
  }
  qInfo("message box text: %.2f : 1", ratio);
  QVERIFY(ratio >= 4.5);
}

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
