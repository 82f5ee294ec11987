/*
 * Turns a SchematicDrawing into SVG bytes and saves them. SchematicSvg writes the root, title,
 * description and a white page, then passes each group to WriteGroup. WriteGroup opens a g element
 * for the group, and std::visit picks a ShapeWriter call for each item's shape, which writes one
 * element. Number and Colour format every value without the locale. SaveSchematicSvg builds the
 * whole document before ReplaceFile writes it.
 */
#include "files/schematic_svg.h"

#include <QXmlStreamWriter>
#include <cmath>
#include <numbers>
#include <variant>

#include "files/replacing_file.h"

namespace volterna {
namespace {

const QString kFontFamily = QStringLiteral("Arial");

// Two decimals at most, without trailing zeros; never the locale's.
QString Number(double value) {
  // Fixed notation with two decimals. Zeros and a bare dot are cut only while a dot remains, so
  // 100 keeps its zeros, 2.5 gives "2.5" and 0.004 gives "0".
  QString text = QString::number(value, 'f', 2);
  while (text.contains(QLatin1Char('.')) &&
         (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.')))) {
    text.chop(1);
  }
  // A small negative value rounds to "-0.00", trims to "-0", and is written as "0".
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// Each channel is written as two lowercase hex digits, zero-padded: 255, 0, 16 gives "#ff0010".
QString Colour(Rgb rgb) {
  return QStringLiteral("#%1%2%3")
      .arg(rgb.r, 2, 16, QLatin1Char('0'))
      .arg(rgb.g, 2, 16, QLatin1Char('0'))
      .arg(rgb.b, 2, 16, QLatin1Char('0'));
}

QString RoleClass(DrawRole role) {
  switch (role) {
    case DrawRole::Bar:
      return QStringLiteral("bar");
    case DrawRole::Disc:
      return QStringLiteral("disc");
    case DrawRole::Ground:
      return QStringLiteral("ground");
    case DrawRole::Wire:
      return QStringLiteral("wire");
    case DrawRole::Symbol:
      return QStringLiteral("symbol");
    case DrawRole::Junction:
      return QStringLiteral("junction");
    case DrawRole::Arrow:
      return QStringLiteral("arrow");
    case DrawRole::Label:
      return QStringLiteral("label");
    case DrawRole::LabelPlate:
      return QStringLiteral("plate");
  }
  // A value outside the listed roles gives an empty class.
  return {};
}

// Visitor over the shape variant. Each call operator writes one element, classed by the role given
// at construction. It holds the writer by reference.
class ShapeWriter {
 public:
  ShapeWriter(QXmlStreamWriter& xml, DrawRole role) : xml_(xml), role_(role) {}

  void operator()(const DrawLine& line) const {
    Start("line");
    Attribute("x1", line.from.x);
    Attribute("y1", line.from.y);
    Attribute("x2", line.to.x);
    Attribute("y2", line.to.y);
    Stroke(line.colour, line.width);
    xml_.writeEndElement();
  }
  void operator()(const DrawRect& rect) const {
    Start("rect");
    Attribute("x", rect.box.left);
    Attribute("y", rect.box.top);
    Attribute("width", rect.box.Width());
    Attribute("height", rect.box.Height());
    if (rect.radius > 0) Attribute("rx", rect.radius);
    Fill(rect.filled, rect.fill);
    Stroke(rect.stroke, rect.strokeWidth);
    xml_.writeEndElement();
  }
  void operator()(const DrawCircle& circle) const {
    Start("circle");
    Attribute("cx", circle.centre.x);
    Attribute("cy", circle.centre.y);
    Attribute("r", circle.radius);
    Fill(circle.filled, circle.fill);
    Stroke(circle.stroke, circle.strokeWidth);
    xml_.writeEndElement();
  }
  void operator()(const DrawArc& arc) const;
  void operator()(const DrawPolygon& polygon) const;
  void operator()(const DrawText& text) const;

 private:
  void Start(const char* element) const {
    xml_.writeStartElement(QLatin1String(element));
    xml_.writeAttribute(QStringLiteral("class"), RoleClass(role_));
  }
  void Attribute(const char* name, double value) const {
    xml_.writeAttribute(QLatin1String(name), Number(value));
  }
  // An unfilled shape gets an explicit "none", because SVG fills a shape black when fill is
  // absent.
  void Fill(bool filled, Rgb colour) const {
    xml_.writeAttribute(QStringLiteral("fill"), filled ? Colour(colour) : QStringLiteral("none"));
  }
  void Stroke(Rgb colour, double width) const {
    // A width of zero or less writes no stroke, so SVG's default of none applies.
    if (width <= 0) return;
    xml_.writeAttribute(QStringLiteral("stroke"), Colour(colour));
    Attribute("stroke-width", width);
  }

  QXmlStreamWriter& xml_;
  DrawRole role_;
};

void ShapeWriter::operator()(const DrawArc& arc) const {
  // SVG's y grows downwards, so a counter-clockwise angle turns the other
  // way in its numbers; a clockwise turn on the screen is its sweep 1.
  const auto at = [&arc](double degrees) {
    // Gives the point at an angle on the arc's circle, with y subtracted. For centre (10, 10),
    // radius 5 and 90 degrees it gives "10 5", the top on screen; Number rounds the tiny cosine
    // away.
    const double radians = degrees * std::numbers::pi / 180;
    return QStringLiteral("%1 %2").arg(Number(arc.centre.x + arc.radius * std::cos(radians)),
                                       Number(arc.centre.y - arc.radius * std::sin(radians)));
  };
  // The large-arc flag is set only beyond 180 degrees either way; exactly 180 gives 0.
  const bool large = std::fabs(arc.spanDegrees) > 180;
  // A negative span turns clockwise: start 0, span -90, centre (0, 0) and radius 10 give "M 10 0 A
  // 10 10 0 0 1 0 10".
  const bool clockwise = arc.spanDegrees < 0;
  Start("path");
  xml_.writeAttribute(
      QStringLiteral("d"),
      QStringLiteral("M %1 A %2 %2 0 %3 %4 %5")
          .arg(at(arc.startDegrees), Number(arc.radius), QString::number(large ? 1 : 0),
               QString::number(clockwise ? 1 : 0), at(arc.startDegrees + arc.spanDegrees)));
  // Written as "none" so the arc stays an open curve rather than a filled black segment.
  Fill(false, {});
  Stroke(arc.colour, arc.width);
  xml_.writeEndElement();
}

void ShapeWriter::operator()(const DrawPolygon& polygon) const {
  QStringList points;
  for (const DrawPoint& point : polygon.points) {
    points << Number(point.x) + QLatin1Char(',') + Number(point.y);
  }
  Start("polygon");
  xml_.writeAttribute(QStringLiteral("points"), points.join(QLatin1Char(' ')));
  // A polygon is always filled and never stroked.
  Fill(true, polygon.fill);
  xml_.writeEndElement();
}

void ShapeWriter::operator()(const DrawText& text) const {
  // Indexed by the anchor's integer value, so its first three values map to start, middle and end.
  static const QString anchors[] = {QStringLiteral("start"), QStringLiteral("middle"),
                                    QStringLiteral("end")};
  Start("text");
  Attribute("x", text.at.x);
  Attribute("y", text.at.y);
  xml_.writeAttribute(QStringLiteral("font-family"), kFontFamily);
  Attribute("font-size", text.size);
  xml_.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
  xml_.writeAttribute(QStringLiteral("text-anchor"), anchors[static_cast<int>(text.anchor)]);
  Fill(true, text.colour);
  // A value typed with two blanks keeps them.
  xml_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
  // The text's bytes are read as UTF-8, and the writer escapes markup characters.
  xml_.writeCharacters(
      QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size())));
  xml_.writeEndElement();
}

// The class and data attributes depend on the group's kind; a note gets only its class.
void WriteGroup(QXmlStreamWriter& xml, const DrawGroup& group) {
  xml.writeStartElement(QStringLiteral("g"));
  switch (group.kind) {
    case DrawGroupKind::Branch:
      xml.writeAttribute(QStringLiteral("class"), QStringLiteral("branch"));
      xml.writeAttribute(QStringLiteral("data-branch"), QString::number(group.number));
      xml.writeAttribute(QStringLiteral("data-from"), QString::number(group.from));
      xml.writeAttribute(QStringLiteral("data-to"), QString::number(group.to));
      break;
    case DrawGroupKind::Node:
      xml.writeAttribute(QStringLiteral("class"), QStringLiteral("node"));
      xml.writeAttribute(QStringLiteral("data-node"), QString::number(group.number));
      break;
    case DrawGroupKind::Note:
      xml.writeAttribute(QStringLiteral("class"), QStringLiteral("note"));
      break;
  }
  // Items are written in list order, so later items paint over earlier ones.
  for (const DrawItem& item : group.items) std::visit(ShapeWriter(xml, item.role), item.shape);
  xml.writeEndElement();
}

}  // namespace

QByteArray SchematicSvg(const SchematicDrawing& drawing, const QString& description) {
  QByteArray svg;
  QXmlStreamWriter xml(&svg);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(1);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("svg"));
  xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
  // The width, height and viewBox hold the same numbers, so a viewer scales the picture evenly.
  xml.writeAttribute(QStringLiteral("width"), Number(drawing.width));
  xml.writeAttribute(QStringLiteral("height"), Number(drawing.height));
  xml.writeAttribute(
      QStringLiteral("viewBox"),
      QStringLiteral("0 0 %1 %2").arg(Number(drawing.width), Number(drawing.height)));
  xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Skema e qarkut"));
  xml.writeTextElement(QStringLiteral("desc"), description);
  // The white page, in numbers: a viewer of the Tiny profile knows no "100%".
  xml.writeStartElement(QStringLiteral("rect"));
  xml.writeAttribute(QStringLiteral("width"), Number(drawing.width));
  xml.writeAttribute(QStringLiteral("height"), Number(drawing.height));
  xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));
  xml.writeEndElement();
  // Groups come after the page rectangle, so the page lies beneath them all.
  for (const DrawGroup& group : drawing.groups) WriteGroup(xml, group);
  xml.writeEndElement();
  xml.writeEndDocument();
  return svg;
}

QString SaveSchematicSvg(const QString& path, const SchematicDrawing& drawing,
                         const QString& description) {
  // The file is touched only after the whole document is built.
  return ReplaceFile(path, SchematicSvg(drawing, description));
}

}  // namespace volterna
