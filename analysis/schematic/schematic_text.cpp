/*
 * Estimates the width of the drawing's bold text and the box each shape covers. Widths come from
 * per-character advance tables in 1/2048 em, with the code points read from UTF-8 by
 * ForEachCodePoint. TextBox places a measured width around the baseline by its anchor. Covered
 * applies TextBox to texts and stroke-widened bounds to the other shapes.
 */
#include "schematic/schematic_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace volterna {
namespace {

constexpr double kUnitsPerEm = 2048;
constexpr double kBeyondTableEm = 1.4;

// Advance widths of Arial Bold in units of 1/2048 em (Liberation Sans Bold
// has the same advances): the code points 32 to 126 and 160 to 255.
constexpr std::array<std::uint16_t, 95> kAscii = {
    569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251,
    1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139,
    682,  1139, 1251, 1139, 1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251,
    1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196};
constexpr std::array<std::uint16_t, 96> kLatin1 = {
    569,  682,  1139, 1139, 1139, 1139, 573,  1139, 682,  1509, 758,  1139, 1196, 682,  1509, 1131,
    819,  1124, 682,  682,  682,  1180, 1139, 682,  682,  682,  748,  1139, 1708, 1708, 1708, 1251,
    1479, 1479, 1479, 1479, 1479, 1479, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1139, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1251, 1251, 1251, 1251, 1251, 1251, 1251, 1124, 1251, 1251, 1251, 1251, 1251, 1139, 1251, 1139};

// The other characters of the code page that circuit files are written in.
constexpr std::pair<char32_t, std::uint16_t> kCodePage[] = {
    {0x20AC, 1139}, {0x201A, 569},  {0x0192, 1139}, {0x201E, 1024}, {0x2026, 2048}, {0x2020, 1139},
    {0x2021, 1139}, {0x02C6, 682},  {0x2030, 2048}, {0x0160, 1366}, {0x2039, 682},  {0x0152, 2048},
    {0x017D, 1251}, {0x2018, 569},  {0x2019, 569},  {0x201C, 1024}, {0x201D, 1024}, {0x2022, 717},
    {0x2013, 1139}, {0x2014, 2048}, {0x02DC, 682},  {0x2122, 2048}, {0x0161, 1139}, {0x203A, 682},
    {0x0153, 1933}, {0x017E, 1024}, {0x0178, 1366}};

// Printable ASCII and the upper Latin-1 half are found by index, then the code-page list is
// searched. Any other character, control characters included, counts 1.4 em.
double AdvanceEm(char32_t c) {
  if (c >= 32 && c <= 126) return kAscii[c - 32] / kUnitsPerEm;
  if (c >= 160 && c <= 255) return kLatin1[c - 160] / kUnitsPerEm;
  for (const auto& [code, advance] : kCodePage) {
    if (code == c) return advance / kUnitsPerEm;
  }
  return kBeyondTableEm;
}

// The code points of UTF-8 text; a byte that starts no sequence counts as
// one character of its own.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
  std::size_t p = 0;
  while (p < text.size()) {
    const auto lead = static_cast<unsigned char>(text[p]);
    // The lead byte sets the length, and a continuation byte met as a lead counts as one
    // character. The mask keeps the lead's payload bits. Example: "ë" is C3 AB. C3 gives length 2
    // and payload 0x03, then (0x03 << 6) | 0x2B = 0xEB, which is 235, a Latin-1 entry.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // A sequence cut off by the end of the text takes the bytes that remain; p still advances by
    // the full length, which ends the loop.
    for (int i = 1; i < length && p + i < text.size(); ++i) {
      c = (c << 6) | (static_cast<unsigned char>(text[p + i]) & 0x3F);
    }
    visit(c);
    p += static_cast<std::size_t>(length);
  }
}

}  // namespace

DrawBox TextBox(const DrawText& text, const MeasureText& measure) {
  const double width = measure(text.text, text.size);
  double left = text.at.x;
  // Example: a middle anchor at x 100 with width 40 gives left 80 and right 120; an end anchor
  // gives 60 to 100.
  if (text.anchor == TextAnchor::Middle) left -= width / 2;
  if (text.anchor == TextAnchor::End) left -= width;
  return {left, text.at.y - kTextAscent * text.size, left + width,
          text.at.y + kTextDescent * text.size};
}

namespace {

DrawBox Grown(DrawBox box, double by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

DrawBox Around(const std::vector<DrawPoint>& points) {
  DrawBox box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const DrawPoint& p : points) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  return box;
}

}  // namespace

DrawBox Covered(const DrawShape& shape, const MeasureText& measure) {
  struct Visit {
    const MeasureText& measure;
    // A line's box grows by half its width on every side, covering the stroke at its ends as well.
    DrawBox operator()(const DrawLine& l) const {
      return Grown(Around({l.from, l.to}), l.width / 2);
    }
    DrawBox operator()(const DrawRect& r) const { return Grown(r.box, r.strokeWidth / 2); }
    DrawBox operator()(const DrawCircle& c) const {
      return Grown(Around({c.centre}), c.radius + c.strokeWidth / 2);
    }
    // An arc is covered as its whole circle, which may be larger than the arc but never smaller.
    DrawBox operator()(const DrawArc& a) const {
      return Grown(Around({a.centre}), a.radius + a.width / 2);
    }
    // Polygons are written without a stroke, so their points bound all they cover.
    DrawBox operator()(const DrawPolygon& p) const { return Around(p.points); }
    DrawBox operator()(const DrawText& t) const { return TextBox(t, measure); }
  };
  return std::visit(Visit{measure}, shape);
}

double ConservativeTextWidth(std::string_view text, double size) {
  double width = 0;
  // Each character is rounded up on its own before summing: a character beyond the tables at size
  // 13 counts ceil(1.4 × 13) = ceil(18.2) = 19 pixels.
  ForEachCodePoint(text, [&](char32_t c) { width += std::ceil(AdvanceEm(c) * size); });
  return width;
}

}  // namespace volterna
