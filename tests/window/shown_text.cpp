/*
 * Measures how the window's texts look on screen by grabbing the window with a text and again
 * after removing it, so the pixels that change are the text's, and rates them by the WCAG 2
 * contrast ratio. StartedWindow sets up the form. MeasureText picks the area to compare and a way
 * to remove the text; MeasureShownText compares the two grabs. AddWindowTextRows and
 * CheckWindowText feed one row per text through QtTest and check either a minimum ratio or the
 * designed colours. MessageBoxPicture and HighestContrast do the same for a real message box.
 */
#include "shown_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "widgets/dir_list_box.h"
#include "widgets/file_list_box.h"
#include "widgets/print_surface.h"

namespace volterna::testing {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kLightGreen(192, 255, 192);
const QColor kLavender(128, 128, 255);

// Platform texts take their colours from the toolkit and are judged by contrast alone; Designed
// texts must show the colour pair given in their row.
enum class Kind { Platform, Designed };

// WCAG 2: the relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
  // The sRGB channel transfer: 0 gives 0 and 255 gives 1.0, with a straight segment for the
  // darkest values and a 2.4 power curve above it.
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

// A text as it shows in `area` of `window`: the pixels that change when the
// text goes are its pixels; the one standing out most against what shows
// there without the text gives the text's colour, that pixel without the
// text its background.
Measured MeasureShownText(QWidget& window, QRect area, const std::function<void()>& blank) {
  // The grab with the text must come before blank(), which changes the widget for good: after a
  // measurement that text stays removed from the window.
  const QImage with = window.grab().toImage();
  blank();
  const QImage without = window.grab().toImage();
  Measured measured;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor text = with.pixelColor(x, y);
      const QColor background = without.pixelColor(x, y);
      // Unchanged pixels are not the text's. Anti-aliased edge pixels do change and land in the
      // sets with in-between colours.
      if (text == background) continue;
      measured.textColours.insert(text.rgb());
      measured.backgrounds.insert(background.rgb());
      const double ratio = Contrast(text, background);
      // Strict comparison keeps the first pixel of highest contrast. When no pixel changes, ratio
      // stays 0 and text and background stay invalid colours.
      if (ratio > measured.ratio) {
        measured.text = text;
        measured.background = background;
        measured.ratio = ratio;
      }
    }
  }
  return measured;
}

}  // namespace
}  // namespace volterna::testing

// Lets QTest::addColumn<Kind> and QFETCH carry the enum. The macro is placed at global scope,
// outside the namespaces.
Q_DECLARE_METATYPE(volterna::testing::Kind)

namespace volterna::testing {

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // Symmetric in its arguments, from 1 for equal colours up to 21 for black on white; for example
  // red (0.2126) on white (1.0) gives 1.05 / 0.2626 ≈ 4.0.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

StartedWindow::StartedWindow(const QString& folder) {
  form_ = std::make_unique<Form1>();
  form_->show();
  form_->activateWindow();
  // If the window never becomes active, the set-up is skipped and ready_ stays false.
  if (!QTest::qWaitForWindowActive(form_.get())) return;
  form_->findChild<DirListBox*>("Dir1")->SetPath(folder);
  auto* files = form_->findChild<FileListBox*>("File");
  files->SetListIndex(files->RowOf("a.txt"));
  form_->findChild<QLineEdit*>("TxtAsName")->setText(QString::fromUtf8("qarku ë"));
  form_->findChild<QPlainTextEdit*>("TxtInerFile")->setFocus();
  form_->findChild<PrintSurface*>()->Print(QStringLiteral("Potenciali i nyjes 1"));
  // The instructions show one tick of the timer after start-up.
  ready_ = QTest::qWaitFor([this] {
    return !form_->findChild<QLabel*>(QStringLiteral("LblSqarime"))->text().isEmpty();
  });
}

QImage StartedWindow::Picture() { return form_->grab().toImage(); }

std::optional<Measured> StartedWindow::MeasureText(const QString& control, int row) {
  QWidget* widget =
      control.isEmpty() ? form_->findChild<PrintSurface*>() : form_->findChild<QWidget*>(control);
  if (widget == nullptr) return std::nullopt;
  // Both grabs are of the whole form, so widget-local rectangles are moved into form coordinates.
  const auto onWindow = [this](const QWidget* inside, QRect local) {
    return local.translated(inside->mapTo(form_.get(), QPoint(0, 0)));
  };
  QRect area = onWindow(widget, widget->rect());
  std::function<void()> blank;
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    // -2 picks the last entry; with 3 entries that is item 2.
    QListWidgetItem* item = list->item(row == -2 ? list->count() - 1 : row);
    area = onWindow(list->viewport(), list->visualItemRect(item));
    blank = [item] { item->setText(QString()); };
  } else if (auto* surface = qobject_cast<PrintSurface*>(widget)) {
    // The whole window is compared, since Clear can change pixels anywhere on the form.
    area = form_->rect();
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
    // Only the current item's text is emptied, since that is the one the closed combo shows.
    blank = [combo] { combo->setItemText(combo->currentIndex(), QString()); };
  }
  // Widgets of any other kind have no way to remove their text, so nothing is measured.
  if (!blank) return std::nullopt;
  return MeasureShownText(*form_, area, blank);
}

void AddWindowTextRows() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("row");  // a list's entry, or -1
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<QColor>("text");        // as designed, for Kind::Designed
  QTest::addColumn<QColor>("background");  // as designed, for Kind::Designed

  for (const char* button :
       {"CmdSave", "CmdHelp", "CmdStart", "cmdexit", "CmdX", "CmdShembulli", "CmdNext"}) {
    QTest::newRow(button) << button << -1 << Kind::Platform << QColor() << QColor();
  }
  for (const char* control : {"Label1", "optRezNum", "optRezGraf", "optRezEkuacione", "optRezSkema",
                              "TxtInerFile", "Drive1"}) {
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

void CheckWindowText(StartedWindow& w) {
  QFETCH(QString, control);
  QFETCH(int, row);
  QFETCH(Kind, kind);
  QFETCH(QColor, text);
  QFETCH(QColor, background);

  const std::optional<Measured> shown = w.MeasureText(control, row);
  // Fails the row when the control is missing or its text cannot be removed.
  QVERIFY(shown);
  const Measured& measured = *shown;
  if (kind == Kind::Platform) {
    qInfo("%s: %.2f : 1, text %s on %s", qPrintable(QTest::currentDataTag()), measured.ratio,
          qPrintable(measured.text.name()), qPrintable(measured.background.name()));
    // The ratio checked is that of the most contrasting changed pixel, so faint edge pixels do not
    // lower it.
    QVERIFY2(measured.ratio >= 4.5, qPrintable(QString::number(measured.ratio)));
  } else {
    qInfo("%s: as designed, %.2f : 1, text %s on %s", qPrintable(QTest::currentDataTag()),
          Contrast(text, background), qPrintable(text.name()), qPrintable(background.name()));
    // The designed colour need only be among the text colours, because anti-aliasing adds others
    // at the glyph edges; the background must be the designed one alone.
    QVERIFY(measured.textColours.contains(text.rgb()));
    QCOMPARE(measured.backgrounds, QSet<QRgb>{background.rgb()});
  }
}

QImage MessageBoxPicture(const QString& text, bool withoutText) {
  QImage picture;
  QTimer grabber;
  // The timer keeps firing while the box is open, so the grab happens with the box on screen.
  QObject::connect(&grabber, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // Stopped first so a later timeout cannot grab or close again. If no box ever shows, picture
    // stays a null image.
    grabber.stop();
    if (withoutText) box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->setText(QString());
    picture = box->grab().toImage();
    box->close();
  });
  grabber.start(10);
  ShowMessageBox(nullptr, text, MessageBoxIcon::None, MessageBoxButtons::SaveDiscardCancel);
  return picture;
}

// Precondition: without is at least as large as with. Identical images give 0.
double HighestContrast(const QImage& with, const QImage& without) {
  double ratio = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) {
        ratio = std::max(ratio, Contrast(with.pixelColor(x, y), without.pixelColor(x, y)));
      }
    }
  }
  return ratio;
}

}  // namespace volterna::testing
