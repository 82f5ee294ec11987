// "skema": while it is chosen, the results area shows the drawing of the
// circuit that the input field holds, redrawn as it is typed, and offers it
// as an SVG file.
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
#include "widgets/dir_list_box.h"
#include "widgets/elided_label.h"
#include "widgets/figure_box.h"
#include "widgets/image_box.h"
#include "widgets/message_box.h"
#include "widgets/option_button.h"
#include "widgets/print_surface.h"
#include "widgets/save_file_dialog.h"
#include "widgets/schematic_box.h"
#include "widgets/schematic_painter.h"
#include "widgets/visibility_change.h"
#include "window/form1.h"

namespace volterna {
namespace {

constexpr double kFramesPerSecond = 60;

QString Words(const SchematicCircuit& circuit) {
  return QString::fromStdString(SchematicDescription(circuit));
}

}  // namespace

void Form1::ConnectSchematic() {
  screen_widths_ = ScreenTextWidth();
  schematic_redraw_ = new QTimer(this);
  schematic_redraw_->setSingleShot(true);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate =
      screen != nullptr && screen->refreshRate() > 0 ? screen->refreshRate() : kFramesPerSecond;
  schematic_redraw_->setInterval(static_cast<int>(std::ceil(1000 / rate)));
  connect(schematic_redraw_, &QTimer::timeout, this, &Form1::DrawSchematic);
  connect(optRezSkema, &OptionButton::toggled, this, &Form1::optRezSkema_Click);
  connect(TxtInerFile, &QPlainTextEdit::textChanged, this, &Form1::TxtInerFile_Change);
  connect(PicSkema, &SchematicBox::SaveAsSvgChosen, this, &Form1::PicSkema_SaveAsSvg);
  for (QWidget* figure : {static_cast<QWidget*>(PicShembulli), static_cast<QWidget*>(LblSqarime),
                          static_cast<QWidget*>(img_DegetAnormale)}) {
    OnShowOrHide(*figure, [this] { ShowSchematic(); });
  }
}

void Form1::optRezSkema_Click() {
  // Choosing the drawing puts the help view away, as a calculation does.
  if (optRezSkema->isChecked()) {
    LblSqarime->hide();
    ImgRastetEdeges->hide();
  }
  ShowSchematic();
}

void Form1::ShowSchematic() {
  const bool shown = optRezSkema->isChecked() && PicShembulli->isHidden() &&
                     LblSqarime->isHidden() && img_DegetAnormale->isHidden();
  if (shown && PicSkema->isHidden()) DrawSchematic();
  PicSkema->setVisible(shown);
}

void Form1::TxtInerFile_Change() {
  // The first change of a frame starts the wait; the others join it.
  if (!PicSkema->isHidden() && !schematic_redraw_->isActive()) schematic_redraw_->start();
}

void Form1::DrawSchematic() {
  schematic_redraw_->stop();
  schematic_circuit_ = SchematicCircuitNow();
  PicSkema->SetDrawing(LayOutSchematic(schematic_circuit_, screen_widths_),
                       Words(schematic_circuit_));
}

SchematicCircuit Form1::SchematicCircuitNow() const {
  SchematicCircuit circuit = ReadSchematicCircuit(InputFieldLines().toStdString());
  // The results of the last calculation, while the field holds its text.
  const LastCalculation& last = last_calculation_;
  if (last.solved && InputFieldTextCrLf().toStdString() == last.solvedText) {
    circuit.results = SchematicResultsOf(*last.solved, QLocale().decimalPoint().toStdString());
  }
  return circuit;
}

void Form1::DrawSchematicResults() {
  if (!optRezSkema->isChecked()) return;
  // The drawing takes the tables' place on the window, as the phasor
  // diagram does; the results file keeps them.
  surface_->Clear();
  if (!PicSkema->isHidden()) DrawSchematic();
}

void Form1::PicSkema_SaveAsSvg() {
  // Beside the current circuit file under its name, or in the folder shown.
  const QString current = LblEmerFile->text();
  const QFileInfo circuit(current);
  const QString proposed = circuit.isAbsolute()
                               ? circuit.dir().filePath(circuit.completeBaseName() + ".svg")
                               : QDir(Dir1->Path()).filePath(QStringLiteral("skema.svg"));
  const QString path = AskSaveFileName(this, QStringLiteral("Ruaj skemën si SVG"), proposed,
                                       QStringLiteral("Skema SVG (*.svg)"));
  if (path.isEmpty()) return;
  // Text widths that any viewer's face stays within, the screen's aside.
  const SchematicDrawing drawing = LayOutSchematic(schematic_circuit_, ConservativeTextWidth);
  const QString failure = SaveSchematicSvg(path, drawing, Words(schematic_circuit_));
  if (failure.isEmpty()) return;
  ShowMessageBox(this, QStringLiteral("Skema nuk u ruajt në skedarin %1\r%2").arg(path, failure),
                 MessageBoxIcon::None, MessageBoxButtons::Ok);
}

}  // namespace volterna
