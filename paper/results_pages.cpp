#include "paper/results_pages.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <variant>

#include "paper/results_pdf.h"
#include "widgets/clipped_line.h"
#include "widgets/column_position.h"
#include "widgets/fonts.h"
#include "widgets/results_style.h"
#include "widgets/schematic_painter.h"
#include "widgets/twips.h"

namespace volterna {
namespace {

// Sizes and room in points.
constexpr double kTitlePoints = 14;
constexpr double kDatePoints = 9;
// The report's lines: this size, or smaller where the widest line needs it.
constexpr double kLinePoints = 8;
constexpr double kTipNumberPoints = 6;
constexpr double kFooterPoints = 8;
constexpr double kAfterDatePoints = 10;
constexpr double kAfterFigurePoints = 8;
constexpr double kAboveFooterPoints = 6;
constexpr double kFramePoints = 0.5;
constexpr double kTwipsPerPoint = 20;
// A pixel of the drawing of the circuit, as the window shows it at 96 dots
// an inch.
constexpr double kPointsPerDrawingPixel = 0.75;
// The drawing of the circuit is never shrunk below this size of its text;
// beyond a page it goes in parts, neighbours sharing a strip this wide.
constexpr double kSmallestDrawingTextPoints = 7;
constexpr double kPartOverlapMillimetres = 5;
constexpr double kAfterCaptionPoints = 4;
// A small drawing alone below its lines is enlarged up to this scale, so
// that it fills more of its page.
constexpr double kLargestRoomScale = 1.5;

const QColor kTextColour(0, 0, 0);
const QColor kFrameColour(160, 160, 160);

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Walks a report's line as the window sets it, calling `textAt(x, text,
// mark)` for each of its texts; where the line ends.
template <typename TextAt>
double WalkLine(const PrintedLine& line, const QFontMetricsF& metrics, TextAt&& textAt) {
  const double cell = metrics.horizontalAdvance(QStringLiteral("0"));
  double x = 0;
  for (const PrintedItem& item : line) {
    if (item.text.empty()) {
      const double blanks = metrics.horizontalAdvance(QString(item.blanks, QLatin1Char(' ')));
      x = ColumnX(x, blanks, item.toColumn, cell);
    } else {
      const QString text = FromUtf8(item.text);
      textAt(x, text, item.mark);
      x += metrics.horizontalAdvance(text);
    }
  }
  return x;
}

double LineWidth(const PrintedLine& line, const QFontMetricsF& metrics) {
  return WalkLine(line, metrics, [](double, const QString&, Mark) {});
}

PrintedLine TextLine(const QString& text) { return {{text.toStdString(), 0, 0, Mark::None}}; }

// The size of the drawing's smallest text, in its pixels; infinite without
// text, which sets no limit to shrinking.
double SmallestTextSize(const SchematicDrawing& drawing) {
  double smallest = std::numeric_limits<double>::infinity();
  for (const DrawGroup& group : drawing.groups) {
    for (const DrawItem& item : group.items) {
      if (const auto* text = std::get_if<DrawText>(&item.shape))
        smallest = std::min(smallest, text->size);
    }
  }
  return smallest;
}

// Where one part of a drawing's width or height starts, and how long it is.
struct PartSpan {
  double start = 0;
  double length = 0;
};

// A drawing's `length` in parts of at most `room`, as few as let
// neighbours share `overlap`, all of one length: a part shows what the
// others do not, and no more of its neighbours than the overlap.
std::vector<PartSpan> PartSpans(double length, double room, double overlap) {
  if (length <= room) return {{0, length}};
  const int parts = 1 + static_cast<int>(std::ceil((length - room) / (room - overlap)));
  const double part = (length + (parts - 1) * overlap) / parts;
  std::vector<PartSpan> spans;
  for (int k = 0; k < parts; ++k) spans.push_back({k * (part - overlap), part});
  return spans;
}

// The report's face at a size that lets the widest of `groups`' lines fit
// `width`.
QFont FittedFont(const std::vector<PrintedGroup>& groups, QPaintDevice& device, double width) {
  QFont font = ArialFont(kLinePoints, FontStyle::Bold);
  // Glyph sizes round to whole device pixels, so a second look may shrink
  // a little more.
  for (int look = 0; look < 3; ++look) {
    const QFontMetricsF metrics(font, &device);
    double widest = 0;
    for (const PrintedGroup& group : groups) {
      for (const PrintedLine& line : group.lines)
        widest = std::max(widest, LineWidth(line, metrics));
    }
    if (widest <= width) break;
    font.setPointSizeF(font.pointSizeF() * width / widest * 0.99);
  }
  return font;
}

// Lines and a figure that stay on one page; places from the group's top.
struct FlowGroup {
  std::vector<PlacedLine> lines;
  std::vector<double> lineHeights;
  std::optional<PlacedFigure> figure;
  double height = 0;
  bool keepWithNext = false;
  bool columnHeadings = false;
  // A part of a drawing that goes across pages: a page of its own.
  bool startsPage = false;
};

QFont FooterFont() { return ArialFont(kFooterPoints); }

double FooterHeight(QPaintDevice& device) {
  return QFontMetricsF(FooterFont(), &device).lineSpacing() +
         kAboveFooterPoints * device.logicalDpiY() / 72.0;
}

// Builds the document's groups for a page of `device`.
class Flow {
 public:
  explicit Flow(QPagedPaintDevice& device)
      : device_(device),
        pixels_per_point_(device.logicalDpiY() / 72.0),
        width_(device.width()),
        page_height_(device.height() - FooterHeight(device)),
        line_font_(ArialFont(kLinePoints, FontStyle::Bold)) {}

  double Points(double points) const { return points * pixels_per_point_; }
  double PageHeight() const { return page_height_; }
  const std::vector<FlowGroup>& Groups() const { return groups_; }

  void AddTitle(const ResultsDocument& document) {
    FlowGroup group;
    AddLine(group, TextLine(FromUtf8(document.title)), ArialFont(kTitlePoints, FontStyle::Bold),
            kTextColour);
    if (!document.unsavedFieldNote.empty()) {
      const QFont font = ArialFont(kDatePoints);
      for (PrintedLine& piece : Wrapped(TextLine(FromUtf8(document.unsavedFieldNote)), font))
        AddLine(group, std::move(piece), font, kTextColour);
    }
    if (!document.subtitle.empty())
      AddLine(group, TextLine(FromUtf8(document.subtitle)), ArialFont(kDatePoints), kTextColour);
    group.height += Points(kAfterDatePoints);
    group.keepWithNext = true;
    Push(std::move(group));
  }

  // Lines too wide for the page are broken where they reach its edge.
  void AddWrapped(const std::vector<PrintedGroup>& groups, const QColor& colour) {
    for (const PrintedGroup& printed : groups) {
      FlowGroup group;
      group.keepWithNext = printed.keepWithNext;
      group.columnHeadings = printed.columnHeadings;
      for (const PrintedLine& line : printed.lines) {
        for (PrintedLine& piece : Wrapped(line, line_font_))
          AddLine(group, std::move(piece), line_font_, colour);
      }
      Push(std::move(group));
    }
  }

  // Lines kept whole, in a size at which the widest fits the page.
  void AddFitted(const std::vector<PrintedGroup>& groups, const QColor& colour) {
    const QFont font = FittedFont(groups, device_, width_);
    for (const PrintedGroup& printed : groups) {
      FlowGroup group;
      group.keepWithNext = printed.keepWithNext;
      group.columnHeadings = printed.columnHeadings;
      for (const PrintedLine& line : printed.lines) AddLine(group, line, font, colour);
      Push(std::move(group));
    }
  }

  // The phasor diagram's box at the window's own size, smaller only where
  // the page is narrower, centred.
  void AddPhasorBox() {
    QSizeF size(Points(kPhasorBoxWidth / kTwipsPerPoint),
                Points(kPhasorBoxHeight / kTwipsPerPoint));
    if (size.width() > width_) size *= width_ / size.width();
    FlowGroup group;
    group.figure = PlacedFigure{QRectF(QPointF((width_ - size.width()) / 2, 0), size), {}, 0};
    group.height = size.height() + Points(kAfterFigurePoints);
    Push(std::move(group));
  }

  // The drawing of the circuit at the window's size, smaller where the page
  // is narrower or shorter, centred; but never with its text smaller than
  // kSmallestDrawingTextPoints: a drawing larger than a page at that size
  // goes in parts, a page each. With `withLinesAbove`, it is made smaller
  // still, as far as that size allows, to stay on the first page below
  // what stands there.
  void AddDrawing(const SchematicDrawing& drawing, bool withLinesAbove) {
    if (drawing.width <= 0 || drawing.height <= 0) return;
    const QSizeF natural = QSizeF(drawing.width, drawing.height) * Points(kPointsPerDrawingPixel);
    const double legible = kSmallestDrawingTextPoints / SmallestTextSize(drawing);
    const double below = page_height_ - HeightSoFar() - Points(kAfterFigurePoints);
    const double fitBelow = Fit(natural, below);
    if (withLinesAbove && below > 0 && fitBelow * kPointsPerDrawingPixel >= legible) {
      AddWholeDrawing(drawing, natural * fitBelow);
      return;
    }
    const double fit = Fit(natural, page_height_ - Points(kAfterFigurePoints));
    if (fit * kPointsPerDrawingPixel >= legible) {
      AddWholeDrawing(drawing, natural * fit);
      return;
    }
    AddDrawingParts(drawing, Points(legible));
  }

  // The drawing whole in the room left below what stands on the page,
  // however small that makes it, or larger than on the window, up to
  // kLargestRoomScale, where the room allows; centred.
  void AddDrawingInRoomLeft(const SchematicDrawing& drawing) {
    if (drawing.width <= 0 || drawing.height <= 0) return;
    const QSizeF natural = QSizeF(drawing.width, drawing.height) * Points(kPointsPerDrawingPixel);
    // A pixel short of the room, so that sums in another order still fit.
    const double room =
        std::max(page_height_ - HeightSoFar() - Points(kAfterFigurePoints) - 1, 1.0);
    const double scale =
        std::min({kLargestRoomScale, width_ / natural.width(), room / natural.height()});
    AddWholeDrawing(drawing, natural * scale);
  }

 private:
  // The scale at which `natural` fits the page's width and `height`, at
  // most 1.
  double Fit(const QSizeF& natural, double height) const {
    return std::min({1.0, width_ / natural.width(), height / natural.height()});
  }

  double HeightSoFar() const {
    double height = 0;
    for (const FlowGroup& group : groups_) height += group.height;
    return height;
  }

  // The whole drawing at `size`, centred.
  void AddWholeDrawing(const SchematicDrawing& drawing, const QSizeF& size) {
    FlowGroup group;
    group.figure = PlacedFigure{QRectF(QPointF((width_ - size.width()) / 2, 0), size),
                                QRectF(0, 0, drawing.width, drawing.height), 0};
    group.height = size.height() + Points(kAfterFigurePoints);
    Push(std::move(group));
  }

  // The drawing at `perPixel` device pixels a pixel of it, in a grid of
  // parts that fill a page each, neighbours overlapping by at least
  // kPartOverlapMillimetres; each part under a line saying which it is.
  void AddDrawingParts(const SchematicDrawing& drawing, double perPixel) {
    const QFont font = ArialFont(kDatePoints);
    const double caption =
        QFontMetricsF(font, &device_).lineSpacing() + Points(kAfterCaptionPoints);
    const QSizeF page(width_ / perPixel, (page_height_ - caption) / perPixel);
    const double overlap = Points(kPartOverlapMillimetres * 72 / 25.4) / perPixel;
    const std::vector<PartSpan> columns = PartSpans(drawing.width, page.width(), overlap);
    const std::vector<PartSpan> rows = PartSpans(drawing.height, page.height(), overlap);
    const int parts = static_cast<int>(rows.size() * columns.size());
    int part = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const QString says = QStringLiteral("Skema, pjesa %1 nga %2 (rreshti %3, shtylla %4)")
                                 .arg(++part)
                                 .arg(parts)
                                 .arg(r + 1)
                                 .arg(c + 1);
        FlowGroup group;
        group.startsPage = true;
        AddLine(group, TextLine(says), font, kTextColour);
        group.height += Points(kAfterCaptionPoints);
        const QRectF source(columns[c].start, rows[r].start, columns[c].length, rows[r].length);
        group.figure =
            PlacedFigure{QRectF(QPointF(0, group.height), source.size() * perPixel), source, 0};
        group.height += source.height() * perPixel;
        Push(std::move(group));
      }
    }
  }

  void AddLine(FlowGroup& group, PrintedLine line, const QFont& font, const QColor& colour) {
    const QFontMetricsF metrics(font, &device_);
    group.lines.push_back(
        {std::move(line), font, colour, group.height + metrics.ascent(), 0, false});
    group.lineHeights.push_back(metrics.lineSpacing());
    group.height += metrics.lineSpacing();
  }

  // A group of lines taller than a page goes line by line.
  void Push(FlowGroup group) {
    if (group.height <= page_height_ || group.figure) {
      groups_.push_back(std::move(group));
      return;
    }
    double top = 0;
    for (std::size_t i = 0; i < group.lines.size(); ++i) {
      FlowGroup single;
      single.lines.push_back(std::move(group.lines[i]));
      single.lines.back().baseline -= top;
      single.height = group.lineHeights[i];
      top += group.lineHeights[i];
      groups_.push_back(std::move(single));
    }
  }

  std::vector<PrintedLine> Wrapped(const PrintedLine& line, const QFont& font) const {
    const QFontMetricsF metrics(font, &device_);
    if (line.size() != 1 || LineWidth(line, metrics) <= width_) return {line};
    const QString text = FromUtf8(line.front().text);
    QTextLayout layout(text, font, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<PrintedLine> pieces;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
      piece.setLineWidth(width_);
      pieces.push_back(TextLine(text.mid(piece.textStart(), piece.textLength())));
    }
    layout.endLayout();
    return pieces;
  }

  QPagedPaintDevice& device_;
  double pixels_per_point_;
  double width_;
  double page_height_;
  QFont line_font_;
  std::vector<FlowGroup> groups_;
};

// The height that must fit below the top of group `i`: the group and every
// group it keeps with, up to one that starts a page. A chain taller than a
// page counts its first group alone.
double KeptHeight(const std::vector<FlowGroup>& groups, std::size_t i, double pageHeight) {
  double height = 0;
  for (std::size_t j = i; j < groups.size(); ++j) {
    if (j > i && groups[j].startsPage) break;
    height += groups[j].height;
    if (!groups[j].keepWithNext) break;
  }
  return height > pageHeight ? groups[i].height : height;
}

// Places group `index` on `page` from `top` down.
void Place(const FlowGroup& group, std::size_t index, double top, bool repeated,
           ResultsPage& page) {
  for (PlacedLine line : group.lines) {
    line.baseline += top;
    line.group = static_cast<int>(index);
    line.repeated = repeated;
    page.lines.push_back(std::move(line));
  }
  if (group.figure) {
    PlacedFigure figure = *group.figure;
    figure.box.translate(0, top);
    figure.group = static_cast<int>(index);
    page.figures.push_back(figure);
  }
}

std::vector<ResultsPage> Paginate(const std::vector<FlowGroup>& groups, double pageHeight) {
  std::vector<ResultsPage> pages(1);
  double y = 0;
  // The column headings of the table being placed, up to the next heading.
  std::optional<std::size_t> headings;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const FlowGroup& group = groups[i];
    if (group.keepWithNext) headings = group.columnHeadings ? std::optional(i) : std::nullopt;
    if (y > 0 && (group.startsPage || y + KeptHeight(groups, i, pageHeight) > pageHeight)) {
      pages.emplace_back();
      y = 0;
      // A table continued: its column headings again, where they leave room.
      if (headings && !group.keepWithNext &&
          groups[*headings].height + group.height <= pageHeight) {
        Place(groups[*headings], *headings, y, true, pages.back());
        y += groups[*headings].height;
      }
    }
    Place(group, i, y, false, pages.back());
    y += group.height;
  }
  return pages;
}

// Paper marks a step's matrix by weight: the entries a step kept in the
// regular face, those it changed in bold, its pivot bold and underlined.
QFont MarkedFont(const QFont& lineFont, Mark mark) {
  QFont font = lineFont;
  if (mark == Mark::Kept) font.setBold(false);
  if (mark == Mark::Changed || mark == Mark::Pivot) font.setBold(true);
  if (mark == Mark::Pivot) font.setUnderline(true);
  return font;
}

void PaintLine(QPainter& painter, const PlacedLine& placed) {
  painter.setPen(placed.colour);
  const QFontMetricsF metrics(placed.font, painter.device());
  WalkLine(placed.line, metrics, [&](double x, const QString& text, Mark mark) {
    painter.setFont(MarkedFont(placed.font, mark));
    painter.drawText(QPointF(x, placed.baseline), text);
  });
}

// The phasors in the diagram's drawing units, as the window draws them,
// cut off at the box's edge; each tip with its branch's number.
void PaintPhasors(QPainter& painter, const QRectF& box, const std::vector<PhasorTip>& tips) {
  const double perUnit = box.width() / (kPhasorBoxWidth / kPhasorTwipsPerUnit);
  const QPointF origin = box.topLeft() - QPointF(kPhasorLeftUnits, kPhasorTopUnits) * perUnit;
  const double pen = kPhasorPenPixels * kTwipsPerPixel / kPhasorTwipsPerUnit * perUnit;
  const double radius = kPhasorTipRadius * perUnit;
  QFont numberFont = ArialFont(kTipNumberPoints);
  painter.save();
  painter.setClipRect(box);
  painter.setPen(QPen(kPhasorColour, pen, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.setFont(numberFont);
  const QRectF reach = box.adjusted(-radius - pen, -radius - pen, radius + pen, radius + pen);
  for (std::size_t k = 0; k < tips.size(); ++k) {
    const QPointF tip = origin + QPointF(tips[k].x, tips[k].y) * perUnit;
    if (const std::optional<QLineF> line = ClippedLine(origin, tip, reach)) painter.drawLine(*line);
    if (!reach.contains(tip)) continue;
    painter.drawEllipse(tip, radius, radius);
    painter.drawText(tip + QPointF(radius + pen, -radius - pen), QString::number(k + 1));
  }
  painter.restore();
  painter.setPen(QPen(kFrameColour, kFramePoints * painter.device()->logicalDpiY() / 72.0));
  painter.drawRect(box);
}

// The figure's part of the drawing scaled into its box; a part of a
// drawing that goes across pages framed, as it is cut at the frame.
void PaintDrawing(QPainter& painter, const PlacedFigure& figure, const SchematicDrawing& drawing) {
  const QRectF& box = figure.box;
  painter.save();
  painter.setClipRect(box);
  painter.translate(box.topLeft());
  painter.scale(box.width() / figure.source.width(), box.height() / figure.source.height());
  painter.translate(-figure.source.topLeft());
  PaintSchematic(painter, drawing, figure.source);
  painter.restore();
  if (figure.source.size() == QSizeF(drawing.width, drawing.height)) return;
  painter.setPen(QPen(kFrameColour, kFramePoints * painter.device()->logicalDpiY() / 72.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
}

void PaintFooter(QPainter& painter, std::size_t page, std::size_t pages) {
  const QFont font = FooterFont();
  const QFontMetricsF metrics(font, painter.device());
  const QString text = QStringLiteral("Faqja %1 nga %2").arg(page).arg(pages);
  const double x = (painter.device()->width() - metrics.horizontalAdvance(text)) / 2;
  painter.setFont(font);
  painter.setPen(kTextColour);
  painter.drawText(QPointF(x, painter.device()->height() - metrics.descent()), text);
}

// Paints the pages, each numbered at its foot; false when the painter could
// not start, turn a page or end.
bool PaintPages(QPagedPaintDevice& device, const std::vector<DocumentPage>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const auto& [document, page, layout] = pages[p];
    if (p > 0) {
      if (layout) device.setPageLayout(*layout);
      if (!device.newPage()) {
        painter.end();
        return false;
      }
    }
    for (const PlacedLine& line : page.lines) PaintLine(painter, line);
    for (const PlacedFigure& figure : page.figures) {
      if (document->view == ResultsView::Schematic) {
        PaintDrawing(painter, figure, document->schematic);
      } else {
        PaintPhasors(painter, figure.box, document->phasors);
      }
    }
    PaintFooter(painter, p + 1, pages.size());
  }
  return painter.end();
}

}  // namespace

std::vector<ResultsPage> LayOutResultsPages(const ResultsDocument& document,
                                            QPagedPaintDevice& device) {
  Flow flow(device);
  flow.AddTitle(document);
  flow.AddWrapped(document.head, kTextColour);
  if (document.onePage) {
    flow.AddFitted(document.lines, kTextColour);
    flow.AddDrawingInRoomLeft(document.schematic);
  } else if (document.view == ResultsView::PhasorDiagram) {
    flow.AddPhasorBox();
    std::vector<PrintedGroup> labels;
    for (const PhasorTip& tip : document.phasors)
      labels.push_back({{TextLine(FromUtf8(tip.label))}});
    flow.AddWrapped(labels, kTextColour);
  } else {
    // The drawing, the lines, or (an exercise's solution) the one above the
    // other.
    flow.AddDrawing(document.schematic, document.drawingWithLinesAbove);
    flow.AddFitted(document.lines, kPrintedTextColour);
  }
  return Paginate(flow.Groups(), flow.PageHeight());
}

namespace {

// The width of the drawing on the first page of `document` laid out on
// `device`; 0 without one.
double DrawingWidth(const ResultsDocument& document, QPagedPaintDevice& device) {
  const std::vector<ResultsPage> pages = LayOutResultsPages(document, device);
  return pages.front().figures.empty() ? 0 : pages.front().figures.front().box.width();
}

// A page of its own lying rather than upright where that shows its drawing
// larger below its lines.
void TurnToLargerDrawing(QPagedPaintDevice& device, const ResultsDocument& document) {
  device.setPageOrientation(QPageLayout::Portrait);
  // Device pixels are as large either way.
  const double upright = DrawingWidth(document, device);
  device.setPageOrientation(QPageLayout::Landscape);
  const double lying = DrawingWidth(document, device);
  if (lying <= upright) device.setPageOrientation(QPageLayout::Portrait);
}

}  // namespace

std::vector<DocumentPage> LayOutResultsDocuments(QPagedPaintDevice& device,
                                                 std::span<const ResultsDocument> documents) {
  std::vector<DocumentPage> pages;
  for (const ResultsDocument& document : documents) {
    SetResultsPage(device, document);
    if (document.onePage) TurnToLargerDrawing(device, document);
    std::optional<QPageLayout> layout = device.pageLayout();
    for (ResultsPage& page : LayOutResultsPages(document, device)) {
      pages.push_back({&document, std::move(page), layout});
      layout.reset();
    }
  }
  return pages;
}

bool PaintResultsDocument(QPagedPaintDevice& device, const ResultsDocument& document) {
  std::vector<DocumentPage> pages;
  for (ResultsPage& page : LayOutResultsPages(document, device))
    pages.push_back({&document, std::move(page), std::nullopt});
  return PaintPages(device, pages);
}

bool PaintDocumentPages(QPagedPaintDevice& device, const std::vector<DocumentPage>& pages) {
  if (!pages.empty() && pages.front().layout) device.setPageLayout(*pages.front().layout);
  return PaintPages(device, pages);
}

}  // namespace volterna
