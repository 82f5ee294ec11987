/*
 * Turns a schematic drawing into an indented SVG document. SchematicSvg writes the root, title,
 * description and a white page rect, then hands each drawing group to WriteGroup, which passes
 * every item's shape to a ShapeWriter through std::visit; the item's role becomes the shape's
 * class. All output goes through one Markup, which keeps the open elements and whether a start tag
 * is still open. So calls must nest: attributes come only right after Start, and each Start needs
 * one End. Coordinates are written through SvgNumber.
 */
#include "schematic/schematic_svg.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "format/number_format.h"
#include "schematic/xml_escaped.h"

namespace volterna {
namespace {

constexpr std::string_view kFontFamily = "Arial";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Each channel becomes two lowercase hex digits, high one first: a channel of 26 gives 26 / 16 = 1
// and 26 % 16 = 10, so "1a"; 255 gives "ff".
std::string Colour(Rgb rgb) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {rgb.r, rgb.g, rgb.b}) {
    text += kDigits[part / 16];
    text += kDigits[part % 16];
  }
  return text;
}

std::string_view RoleClass(DrawRole role) {
  switch (role) {
    case DrawRole::Bar:
      return "bar";
    case DrawRole::Disc:
      return "disc";
    case DrawRole::Ground:
      return "ground";
    case DrawRole::Wire:
      return "wire";
    case DrawRole::Symbol:
      return "symbol";
    case DrawRole::Junction:
      return "junction";
    case DrawRole::Arrow:
      return "arrow";
    case DrawRole::Label:
      return "label";
    case DrawRole::LabelPlate:
      return "plate";
  }
  return {};
}

// The document's markup, laid out for reading: each element on a line of
// its own, indented one blank per level; an element without content closed
// in its start tag, and text on the line of its element.
class Markup {
 public:
  Markup() : text_(R"(<?xml version="1.0" encoding="UTF-8"?>)") {}

  // A start tag still open from the previous Start is closed with '>' before the child opens, and
  // the indent equals the number of elements already open. Names are kept as views, so each must
  // outlive its End; every caller here passes a string literal.
  void Start(std::string_view name) {
    if (in_start_tag_) text_ += '>';
    text_ += '\n';
    text_.append(open_.size(), ' ');
    text_ += '<';
    text_ += name;
    open_.push_back(name);
    in_start_tag_ = true;
    after_text_ = false;
  }
  void Attribute(std::string_view name, std::string_view value) {
    text_ += ' ';
    text_ += name;
    text_ += "=\"";
    text_ += XmlEscaped(value, true);
    text_ += '"';
  }
  void Attribute(std::string_view name, double value) { Attribute(name, SvgNumber(value)); }
  void Attribute(std::string_view name, int value) { Attribute(name, std::to_string(value)); }
  void Text(std::string_view text) {
    if (in_start_tag_) text_ += '>';
    in_start_tag_ = false;
    // A byte order mark that starts a text is no part of it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    text_ += XmlEscaped(text, false);
    after_text_ = true;
  }
  // Pops the innermost name, so each End needs an earlier Start. An element with nothing written
  // since its Start closes as "<x .../>". After text, the end tag stays on the text's line, as in
  // " <title>Skema e qarkut</title>". After child elements it goes on a new line at the parent's
  // indent.
  void End() {
    const std::string_view name = open_.back();
    open_.pop_back();
    if (in_start_tag_) {
      text_ += "/>";
    } else {
      if (!after_text_) {
        text_ += '\n';
        text_.append(open_.size(), ' ');
      }
      text_ += "</";
      text_ += name;
      text_ += '>';
    }
    in_start_tag_ = false;
    after_text_ = false;
  }
  std::string Document() { return text_ + '\n'; }

 private:
  std::string text_;
  std::vector<std::string_view> open_;
  bool in_start_tag_ = false;
  bool after_text_ = false;
};

class ShapeWriter {
 public:
  ShapeWriter(Markup& markup, DrawRole role) : markup_(markup), role_(role) {}

  void operator()(const DrawLine& line) const {
    Start("line");
    markup_.Attribute("x1", line.from.x);
    markup_.Attribute("y1", line.from.y);
    markup_.Attribute("x2", line.to.x);
    markup_.Attribute("y2", line.to.y);
    Stroke(line.colour, line.width);
    markup_.End();
  }
  void operator()(const DrawRect& rect) const {
    Start("rect");
    markup_.Attribute("x", rect.box.left);
    markup_.Attribute("y", rect.box.top);
    markup_.Attribute("width", rect.box.Width());
    markup_.Attribute("height", rect.box.Height());
    if (rect.radius > 0) markup_.Attribute("rx", rect.radius);
    Fill(rect.filled, rect.fill);
    Stroke(rect.stroke, rect.strokeWidth);
    markup_.End();
  }
  void operator()(const DrawCircle& circle) const {
    Start("circle");
    markup_.Attribute("cx", circle.centre.x);
    markup_.Attribute("cy", circle.centre.y);
    markup_.Attribute("r", circle.radius);
    Fill(circle.filled, circle.fill);
    Stroke(circle.stroke, circle.strokeWidth);
    markup_.End();
  }
  void operator()(const DrawArc& arc) const;
  void operator()(const DrawPolygon& polygon) const;
  void operator()(const DrawText& text) const;

 private:
  void Start(std::string_view element) const {
    markup_.Start(element);
    markup_.Attribute("class", RoleClass(role_));
  }
  // An unfilled shape gets fill "none" written out, since SVG fills a shape black when no fill is
  // given.
  void Fill(bool filled, Rgb colour) const {
    markup_.Attribute("fill", filled ? Colour(colour) : "none");
  }
  void Stroke(Rgb colour, double width) const {
    // A width of zero or less writes no stroke at all, as for junction dots and number plates,
    // which are built with width 0.
    if (width <= 0) return;
    markup_.Attribute("stroke", Colour(colour));
    markup_.Attribute("stroke-width", width);
  }

  Markup& markup_;
  DrawRole role_;
};

void ShapeWriter::operator()(const DrawArc& arc) const {
  // SVG's y grows downwards, so a counter-clockwise angle turns the other
  // way in its numbers; a clockwise turn on the screen is its sweep 1.
  const auto at = [&arc](double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return SvgNumber(arc.centre.x + arc.radius * std::cos(radians)) + ' ' +
           SvgNumber(arc.centre.y - arc.radius * std::sin(radians));
  };
  const std::string radius = SvgNumber(arc.radius);
  // For a coil's half turn, with start 90 and span -180, the path starts at the top, (cx, cy - r),
  // and ends at the bottom, (cx, cy + r). The span is not above 180, so the large flag is 0. It is
  // negative, so sweep 1 carries the path clockwise on screen through (cx + r, cy), bulging right.
  const bool large = std::fabs(arc.spanDegrees) > 180;
  const bool clockwise = arc.spanDegrees < 0;
  Start("path");
  markup_.Attribute("d", "M " + at(arc.startDegrees) + " A " + radius + ' ' + radius + " 0 " +
                             (large ? '1' : '0') + ' ' + (clockwise ? '1' : '0') + ' ' +
                             at(arc.startDegrees + arc.spanDegrees));
  // A path is filled by default, so the open arc gets fill "none" to stay a bare curve.
  Fill(false, {});
  Stroke(arc.colour, arc.width);
  markup_.End();
}

void ShapeWriter::operator()(const DrawPolygon& polygon) const {
  std::string points;
  for (const DrawPoint& point : polygon.points) {
    if (!points.empty()) points += ' ';
    points += SvgNumber(point.x) + ',' + SvgNumber(point.y);
  }
  Start("polygon");
  markup_.Attribute("points", points);
  Fill(true, polygon.fill);
  markup_.End();
}

void ShapeWriter::operator()(const DrawText& text) const {
  static constexpr std::string_view kAnchors[] = {"start", "middle", "end"};
  Start("text");
  markup_.Attribute("x", text.at.x);
  markup_.Attribute("y", text.at.y);
  markup_.Attribute("font-family", kFontFamily);
  markup_.Attribute("font-size", text.size);
  markup_.Attribute("font-weight", "bold");
  // The index is the anchor's underlying value, so this table's order must follow TextAnchor's:
  // start, middle, end.
  markup_.Attribute("text-anchor", kAnchors[static_cast<int>(text.anchor)]);
  Fill(true, text.colour);
  // A value typed with two blanks keeps them.
  markup_.Attribute("xml:space", "preserve");
  markup_.Text(text.text);
  markup_.End();
}

// The data attributes let a viewer find a branch or node by number; Note groups carry only their
// class. Shapes are written in item order, so later items paint over earlier ones.
void WriteGroup(Markup& markup, const DrawGroup& group) {
  markup.Start("g");
  switch (group.kind) {
    case DrawGroupKind::Branch:
      markup.Attribute("class", "branch");
      markup.Attribute("data-branch", group.number);
      markup.Attribute("data-from", group.from);
      markup.Attribute("data-to", group.to);
      break;
    case DrawGroupKind::Node:
      markup.Attribute("class", "node");
      markup.Attribute("data-node", group.number);
      break;
    case DrawGroupKind::Note:
      markup.Attribute("class", "note");
      break;
  }
  for (const DrawItem& item : group.items) std::visit(ShapeWriter(markup, item.role), item.shape);
  markup.End();
}

}  // namespace

std::string SvgNumber(double value) {
  return FormatNumber(value, {Digits::Coordinate, Spacing::NoBlanks}, ".");
}

std::string SchematicSvg(const SchematicDrawing& drawing, std::string_view description) {
  Markup markup;
  markup.Start("svg");
  markup.Attribute("xmlns", "http://www.w3.org/2000/svg");
  markup.Attribute("version", "1.1");
  markup.Attribute("width", drawing.width);
  markup.Attribute("height", drawing.height);
  // The viewBox equals the width and height, so one user unit is one pixel and the drawing's
  // coordinates stand as they are.
  markup.Attribute("viewBox", "0 0 " + SvgNumber(drawing.width) + ' ' + SvgNumber(drawing.height));
  markup.Start("title");
  markup.Text("Skema e qarkut");
  markup.End();
  markup.Start("desc");
  markup.Text(description);
  markup.End();
  // The white page, in numbers: a viewer of the Tiny profile knows no "100%".
  markup.Start("rect");
  markup.Attribute("width", drawing.width);
  markup.Attribute("height", drawing.height);
  markup.Attribute("fill", "#ffffff");
  markup.End();
  for (const DrawGroup& group : drawing.groups) WriteGroup(markup, group);
  markup.End();
  return markup.Document();
}

}  // namespace volterna
