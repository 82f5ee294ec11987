/*
 * Shows the circuit's drawing in the results area while its option is checked and no example, help
 * or closing figure holds the area. Text edits and caret moves are gathered by a single-shot timer
 * of one screen frame. Refresh then either rebuilds the drawing when stale_ is set, or only moves
 * the caret highlight through link_. DrawSchematic rereads the field into circuit_ and lays it out
 * with screen text widths. SaveAsSvg lays out the same circuit_ again with conservative widths.
 * link_ reads circuit_ by reference, so circuit_ is always replaced before FollowCaret runs.
 */
#include "window/schematic_view.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "files/schematic_svg_file.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "schematic/schematic_texts.h"
#include "widgets/figure_box.h"
#include "widgets/image_box.h"
#include "widgets/message_box.h"
#include "widgets/option_button.h"
#include "widgets/print_surface.h"
#include "widgets/save_file_dialog.h"
#include "widgets/schematic_box.h"
#include "widgets/schematic_painter.h"
#include "widgets/visibility_change.h"
#include "window/circuit_files.h"
#include "window/input_field.h"
#include "window/schematic_link.h"
#include "window/window_calculation.h"

namespace volterna {
namespace {

constexpr double kFramesPerSecond = 60;

QString Words(const SchematicCircuit& circuit) {
  return QString::fromStdString(SchematicDescription(circuit));
}

}  // namespace

// In member order link_ is built last, after circuit_ and screen_widths_ exist. It keeps a
// reference to circuit_ and its own copy of the measure.
SchematicView::SchematicView(QWidget& window, OptionButton& chosen, SchematicBox& drawing,
                             const ResultsArea& area, const InputField& field,
                             const CircuitFiles& files, const WindowCalculation& calculation)
    : QObject(&window),
      window_(window),
      chosen_(chosen),
      drawing_(drawing),
      area_(area),
      field_(field),
      files_(files),
      calculation_(calculation),
      redraw_(new QTimer(this)),
      screen_widths_(ScreenTextWidth()),
      link_(new SchematicLink(*this, drawing, field, circuit_, screen_widths_)) {
  redraw_->setSingleShot(true);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // This falls back to 60 frames when there is no screen or its rate is not positive.
  const double rate =
      screen != nullptr && screen->refreshRate() > 0 ? screen->refreshRate() : kFramesPerSecond;
  // The interval is rounded up in milliseconds. At 60 Hz, 1000/60 = 16.67 gives 17 ms; at 144 Hz
  // it gives 7 ms.
  redraw_->setInterval(static_cast<int>(std::ceil(1000 / rate)));
  connect(redraw_, &QTimer::timeout, this, &SchematicView::Refresh);
  connect(&chosen, &OptionButton::toggled, this, &SchematicView::Choose);
  connect(&field.Field(), &QPlainTextEdit::textChanged, this, &SchematicView::ScheduleRedraw);
  connect(&field.Field(), &QPlainTextEdit::cursorPositionChanged, this,
          &SchematicView::ScheduleCaretFollow);
  connect(&drawing, &SchematicBox::SaveAsSvgChosen, this, &SchematicView::SaveAsSvg);
  connect(&calculation, &WindowCalculation::Solved, this, &SchematicView::DrawSchematicResults);
  // Showing or hiding any of these figures recomputes whether the drawing may show.
  for (QWidget* figure :
       {static_cast<QWidget*>(&area.example), static_cast<QWidget*>(&area.instructions),
        static_cast<QWidget*>(&area.closingFigure)}) {
    OnShowOrHide(*figure, [this] { ShowSchematic(); });
  }
}

void SchematicView::Choose() {
  // Choosing the drawing puts the help view away, as a calculation does.
  if (chosen_.isChecked()) {
    area_.instructions.hide();
    area_.branchCases.hide();
  }
  ShowSchematic();
}

void SchematicView::ShowSchematic() {
  const bool shown = chosen_.isChecked() && area_.example.isHidden() &&
                     area_.instructions.isHidden() && area_.closingFigure.isHidden();
  // Edits made while the drawing is hidden schedule nothing, so the drawing is rebuilt as it
  // becomes visible.
  if (shown && drawing_.isHidden()) DrawSchematic();
  drawing_.setVisible(shown);
}

void SchematicView::ScheduleRedraw() {
  stale_ = true;
  ScheduleCaretFollow();
}

void SchematicView::ScheduleCaretFollow() {
  // The first change of a frame starts the wait; the others join it.
  if (!drawing_.isHidden() && !redraw_->isActive()) redraw_->start();
}

void SchematicView::Refresh() {
  // A full draw also follows the caret.
  if (stale_) return DrawSchematic();
  link_->FollowCaret();
}

void SchematicView::DrawSchematic() {
  // Stopped so that a pending tick does not draw the same text again.
  redraw_->stop();
  stale_ = false;
  // Must come before the layout and FollowCaret, which both read circuit_.
  circuit_ = SchematicCircuitNow();
  drawing_.SetDrawing(LayOutSchematic(circuit_, screen_widths_), Words(circuit_));
  link_->FollowCaret();
}

SchematicCircuit SchematicView::SchematicCircuitNow() const {
  SchematicCircuit circuit = ReadSchematicCircuit(field_.Lines().toStdString());
  // The results of the last calculation, while the field holds its text.
  const LastCalculation& last = calculation_.Last();
  // solvedText was taken from the loaded file text when the results were recorded. Any edit since
  // then leaves the drawing without results.
  if (last.solved && field_.TextCrLf().toStdString() == last.solvedText) {
    circuit.results = SchematicResultsOf(*last.solved, QLocale().decimalPoint().toStdString());
  }
  return circuit;
}

void SchematicView::DrawSchematicResults() {
  if (!chosen_.isChecked()) return;
  // The drawing takes the tables' place on the window, as the phasor
  // diagram does; the results file keeps them.
  area_.surface.Clear();
  // A hidden drawing is rebuilt later, when ShowSchematic shows it.
  if (!drawing_.isHidden()) DrawSchematic();
}

void SchematicView::SaveAsSvg() {
  // Beside the current circuit file under its name, or in the folder shown.
  const QFileInfo circuit(files_.CurrentFile());
  // For "/home/u/a.b.cir" this proposes "/home/u/a.b.svg". A current file that is not absolute
  // falls back to "skema.svg" in the listed folder.
  const QString proposed = circuit.isAbsolute()
                               ? circuit.dir().filePath(circuit.completeBaseName() + ".svg")
                               : QDir(files_.Folder()).filePath(QStringLiteral("skema.svg"));
  const QString path = AskSaveFileName(&window_, QStringLiteral("Ruaj skemën si SVG"), proposed,
                                       QStringLiteral("Skema SVG (*.svg)"));
  if (path.isEmpty()) return;
  // Text widths that any viewer's face stays within, the screen's aside.
  const SchematicDrawing drawing = LayOutSchematic(circuit_, ConservativeTextWidth);
  const QString failure = SaveSchematicSvg(path, drawing, Words(circuit_));
  if (failure.isEmpty()) return;
  ShowMessageBox(&window_,
                 QStringLiteral("Skema nuk u ruajt në skedarin %1\r%2").arg(path, failure),
                 MessageBoxIcon::None, MessageBoxButtons::Ok);
}

}  // namespace volterna
