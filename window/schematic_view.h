#pragma once

#include <QObject>

#include "schematic/schematic_circuit.h"
#include "schematic/schematic_text.h"
#include "window/results_area.h"

class QTimer;

namespace volterna {

class CircuitFiles;
class InputField;
class OptionButton;
class SchematicBox;
class SchematicLink;
class WindowCalculation;

// "skema": while it is chosen, the results area shows the drawing of the
// circuit that the input field holds, redrawn as it is typed, with the
// branch of the caret's line highlighted, and offers it as an SVG file.
class SchematicView : public QObject {
 public:
  // Dialogs and messages are shown over `window`.
  SchematicView(QWidget& window, OptionButton& chosen, SchematicBox& drawing,
                const ResultsArea& area, const InputField& field, const CircuitFiles& files,
                const WindowCalculation& calculation);

 private:
  void Choose();
  void ScheduleRedraw();
  void ScheduleCaretFollow();
  // Once a frame: the drawing anew when the text changed, else only the
  // highlight that follows the caret.
  void Refresh();
  // The drawing shows while "skema" is chosen and no figure of the example,
  // the help or the closing takes the results area.
  void ShowSchematic();
  // Also highlights the branch of the caret's line.
  void DrawSchematic();
  // After a calculation with "skema" chosen: the drawing with the results
  // in place of the printed tables.
  void DrawSchematicResults();
  // The circuit the drawing shows: the input field's text as the reader
  // reads it, with the results of the last calculation while the field
  // holds the text that was calculated.
  SchematicCircuit SchematicCircuitNow() const;
  void SaveAsSvg();

  QWidget& window_;
  OptionButton& chosen_;
  SchematicBox& drawing_;
  ResultsArea area_;
  const InputField& field_;
  const CircuitFiles& files_;
  const WindowCalculation& calculation_;
  // Redraws the drawing, and moves its highlight after the caret, at most
  // once a frame while the field is typed in.
  QTimer* redraw_ = nullptr;
  // The field changed since the drawing was made.
  bool stale_ = false;
  SchematicCircuit circuit_;
  MeasureText screen_widths_;
  SchematicLink* link_ = nullptr;
};

}  // namespace volterna
