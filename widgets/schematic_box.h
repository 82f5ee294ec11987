#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>

#include "schematic/schematic_drawing.h"
#include "schematic/schematic_highlight.h"
#include "schematic/schematic_hit.h"
#include "schematic/schematic_neighbours.h"

namespace volterna {

// Shows the drawing of a circuit on white, scaled to fit the area it is
// given, but never below a legible size: a drawing that needs more room
// makes the box reach beyond the area to the right and down, where the
// window's scroll bars reach it. Its context menu offers the drawing as an
// SVG file. It marks what its user points at (the highlight, and the focus
// ring that the arrow keys move between the nodes and branches as they are
// drawn) and says what was clicked, focused or chosen; what that means is
// its owner's.
class SchematicBox : public QWidget {
  Q_OBJECT

 public:
  explicit SchematicBox(QWidget* parent = nullptr);

  // The area in the parent's content, in twips.
  void SetArea(double left, double top, double width, double height);
  // The drawing and its words; the highlight stays until it is set anew,
  // the focus ring while its node or branch is drawn.
  void SetDrawing(SchematicDrawing drawing, const QString& description);
  // The highlight and its words, which the description tells first.
  void SetHighlight(SchematicHighlight highlight, const QString& words);
  void SetFocused(std::optional<DrawingHit> part);

  const SchematicDrawing& Drawing() const { return drawing_; }
  const SchematicHighlight& Highlight() const { return highlight_; }
  // The node or branch the focus ring stands on while the box has the focus.
  const std::optional<DrawingHit>& Focused() const { return focused_; }
  // Logical pixels per pixel of the drawing, and where its top left lies.
  double Scale() const { return scale_; }
  QPointF Origin() const;

 signals:
  void SaveAsSvgChosen();
  // A left click, at a point in the drawing's pixels.
  void Clicked(QPointF at);
  // The arrow keys, Home or End moved the focus ring onto a branch or a node.
  void BranchFocused(int branchNumber);
  void NodeFocused(int node);
  // Enter on the branch that has the focus ring.
  void BranchChosen(int branchNumber);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Fit();
  void TellDescription();
  bool Drawn(const DrawingHit& part) const;
  // Where the ring goes from where it stands, or from none.
  void Move(Towards towards);
  void Focus(DrawingHit part);

  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // twips
  SchematicDrawing drawing_;
  double scale_ = 1;
  QString drawing_words_;
  SchematicHighlight highlight_;
  QString highlight_words_;
  std::optional<DrawingHit> focused_;
};

}  // namespace volterna
