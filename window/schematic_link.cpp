/*
 * Links a SchematicBox's drawing with the lines of an InputField, in both directions. Clicks are
 * hit-tested against the laid-out drawing, and the box's focus signals become highlights. A chosen
 * branch selects the line it was read from and focuses the field, while FollowCaret turns the
 * caret's line into a branch highlight. Every highlight passes through Highlight, which pairs it
 * with a description of the same circuit. The circuit is held by reference, so the owner must
 * update it before asking for a highlight.
 */
#include "window/schematic_link.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <optional>
#include <utility>

#include "schematic/schematic_hit.h"
#include "schematic/schematic_texts.h"
#include "widgets/schematic_box.h"
#include "window/input_field.h"

namespace volterna {
namespace {

// How near to a shape a click still counts, in the screen's pixels.
constexpr double kClickReach = 4;

// Where `line` (from 1) of `text`, whose lines end in "\n", starts; -1 when
// the text has fewer lines.
qsizetype LineStart(const QString& text, int line) {
  qsizetype start = 0;
  for (int n = 1; n < line; ++n) {
    start = text.indexOf(QLatin1Char('\n'), start);
    if (start < 0) return -1;
    ++start;
  }
  return start;
}

}  // namespace

SchematicLink::SchematicLink(QObject& owner, SchematicBox& drawing, const InputField& field,
                             const SchematicCircuit& circuit, MeasureText measure)
    : QObject(&owner),
      drawing_(drawing),
      field_(field),
      circuit_(circuit),
      measure_(std::move(measure)) {
  connect(&drawing, &SchematicBox::Clicked, this, &SchematicLink::Click);
  connect(&drawing, &SchematicBox::BranchFocused, this,
          [this](int branch) { Highlight(BranchHighlight(branch)); });
  connect(&drawing, &SchematicBox::NodeFocused, this,
          [this](int node) { Highlight(NodeHighlight(circuit_, node)); });
  connect(&drawing, &SchematicBox::BranchChosen, this, &SchematicLink::Choose);
}

void SchematicLink::FollowCaret() {
  const SchematicBranch* branch = BranchOnLine(circuit_, CaretLine());
  // No branch read from this line clears the highlight.
  if (branch == nullptr) return Highlight({});
  drawing_.SetFocused(DrawingHit{DrawGroupKind::Branch, branch->number});
  Highlight(BranchHighlight(branch->number));
}

void SchematicLink::Click(QPointF at) {
  const std::optional<DrawingHit> hit =
      HitAt(drawing_.Drawing(), {at.x(), at.y()}, kClickReach / drawing_.Scale(), measure_);
  // Set even when nothing was hit, which clears the focus.
  drawing_.SetFocused(hit);
  if (!hit) return Highlight({});
  if (hit->kind == DrawGroupKind::Node) return Highlight(NodeHighlight(circuit_, hit->number));
  Highlight(BranchHighlight(hit->number));
  // Branch numbers start at 1, so branch 1 is element 0.
  SelectLine(circuit_.branches[static_cast<std::size_t>(hit->number - 1)].line);
}

void SchematicLink::Choose(int branchNumber) {
  SelectLine(circuit_.branches[static_cast<std::size_t>(branchNumber - 1)].line);
  // Focus moves after the selection, so the caret arrives with the line selected.
  field_.Field().setFocus(Qt::OtherFocusReason);
}

void SchematicLink::Highlight(SchematicHighlight highlight) {
  const QString words = QString::fromStdString(HighlightDescription(circuit_, highlight));
  drawing_.SetHighlight(std::move(highlight), words);
}

void SchematicLink::SelectLine(int line) {
  const QString text = field_.Lines();
  const qsizetype start = LineStart(text, line);
  // A line beyond the text selects nothing.
  if (start < 0) return;
  qsizetype end = text.indexOf(QLatin1Char('\n'), start);
  // The last line has no trailing break and runs to the end of the text.
  if (end < 0) end = text.size();
  QTextCursor cursor(field_.Field().document());
  // The anchor is placed at the line's start and the position at its end, so the whole line is
  // selected.
  cursor.setPosition(static_cast<int>(start));
  cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
  field_.Field().setTextCursor(cursor);
}

int SchematicLink::CaretLine() const {
  // The field's positions are its text's characters, each line break one.
  const int caret = field_.Field().textCursor().position();
  return static_cast<int>(field_.Lines().left(caret).count(QLatin1Char('\n'))) + 1;
}

}  // namespace volterna
