#pragma once

#include <QObject>
#include <QPointF>

#include "schematic/schematic_circuit.h"
#include "schematic/schematic_highlight.h"
#include "schematic/schematic_text.h"

namespace volterna {

class InputField;
class SchematicBox;

// Links the drawing of "skema" with the input field's lines: a click on a
// branch selects the line it was read from and scrolls it into view, a
// click on a node's bar highlights every branch that meets the node, and
// the caret's line highlights its branch. From the keyboard, the focus ring
// highlights the branch it stands on, or the node with its branches, and
// Enter on a branch selects its line and takes the caret there to edit it.
class SchematicLink : public QObject {
 public:
  // `circuit` is what `drawing` shows, kept by the owner; `measure` measures
  // the drawing's texts as it was laid out.
  SchematicLink(QObject& owner, SchematicBox& drawing, const InputField& field,
                const SchematicCircuit& circuit, MeasureText measure);

  // Highlights the branch of the caret's line, or nothing when no whole
  // branch was read from it; after each drawing and each move of the caret.
  void FollowCaret();

 private:
  void Click(QPointF at);
  void Choose(int branchNumber);
  void Highlight(SchematicHighlight highlight);
  // Selects `line` (from 1) of the field and scrolls it into view.
  void SelectLine(int line);
  // The line (from 1) of the field that the caret stands on.
  int CaretLine() const;

  SchematicBox& drawing_;
  const InputField& field_;
  const SchematicCircuit& circuit_;
  MeasureText measure_;
};

}  // namespace volterna
