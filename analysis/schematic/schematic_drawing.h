#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace volterna {

// The drawing of a circuit as a display list: simple shapes in logical
// pixels (y grows downwards), grouped per node and per branch, for a painter
// on the screen and for an SVG file alike.

struct DrawPoint {
  double x = 0;
  double y = 0;
};

struct DrawBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// What a shape stands for; the tests read the drawing by it, and the SVG
// file names it.
enum class DrawRole {
  Bar,         // a node's bar
  Disc,        // the numbered disc of a node
  Ground,      // the reference node's ground sign
  Wire,        // a branch's connection
  Symbol,      // an element of a branch: resistor, coil, capacitor, source
  Junction,    // where the current source's path leaves the branch
  Arrow,       // a branch's reference direction, A towards B, by its current's label
  Label,       // a text
  LabelPlate,  // the plate behind a branch's number
};

struct DrawLine {
  DrawPoint from;
  DrawPoint to;
  double width = 1;
  Rgb colour;
};

struct DrawRect {
  DrawBox box;
  double radius = 0;  // of the rounded corners
  bool filled = true;
  Rgb fill;
  double strokeWidth = 0;  // none when 0
  Rgb stroke;
};

struct DrawCircle {
  DrawPoint centre;
  double radius = 0;
  bool filled = true;
  Rgb fill;
  double strokeWidth = 0;
  Rgb stroke;
};

// An open arc of a circle. Angles in degrees, 0 pointing right and growing
// counter-clockwise as seen on the screen; a negative span turns clockwise.
struct DrawArc {
  DrawPoint centre;
  double radius = 0;
  double startDegrees = 0;
  double spanDegrees = 0;
  double width = 1;
  Rgb colour;
};

// A filled polygon: the heads of arrows.
struct DrawPolygon {
  std::vector<DrawPoint> points;
  Rgb fill;
};

enum class TextAnchor { Start, Middle, End };

// One line of bold sans-serif text, `anchor` saying which point of its
// baseline `at` is.
struct DrawText {
  DrawPoint at;
  std::string text;  // UTF-8
  TextAnchor anchor = TextAnchor::Start;
  double size = 13;  // pixels
  Rgb colour;
};

using DrawShape = std::variant<DrawLine, DrawRect, DrawCircle, DrawArc, DrawPolygon, DrawText>;

struct DrawItem {
  DrawRole role;
  DrawShape shape;
};

enum class DrawGroupKind { Branch, Node, Note };

struct DrawGroup {
  DrawGroupKind kind = DrawGroupKind::Note;
  int number = 0;  // the node's or the branch's number
  int from = 0;    // a branch's nodes A and B
  int to = 0;
  std::vector<DrawItem> items;
  DrawBox bounds;  // all that its items cover, strokes included
  // Where it stands: a branch's wire (x) where it leaves its upper node's
  // bar (y); the left end of a node's bar.
  DrawPoint place;
};

// Groups in painting order: the branches beneath the node bars.
struct SchematicDrawing {
  double width = 0;
  double height = 0;
  std::vector<DrawGroup> groups;
};

}  // namespace volterna
