#include "paper/undated_pdf.h"

#include <QList>

namespace volterna {
namespace {

// Each entry of a cross-reference table: a 10-digit offset, a blank, a
// 5-digit generation, a blank, "n" or "f", a blank and a line feed.
constexpr qsizetype kEntryBytes = 20;
constexpr qsizetype kOffsetDigits = 10;

QByteArray Digits(qsizetype value, int width) {
  return QByteArray::number(value).rightJustified(width, '0');
}

// Moves every offset at or beyond `cut` in the table of `xref` entries
// starting at `first` up by `removed` bytes; false when an entry is not
// as expected.
bool MoveEntries(QByteArray& pdf, qsizetype first, qsizetype entries, qsizetype cut,
                 qsizetype removed) {
  for (qsizetype e = 0; e < entries; ++e) {
    const qsizetype at = first + e * kEntryBytes;
    if (at + kEntryBytes > pdf.size() || pdf[at + kEntryBytes - 1] != '\n') return false;
    bool ok = false;
    const qsizetype offset = pdf.mid(at, kOffsetDigits).toLongLong(&ok);
    if (!ok) return false;
    if (pdf[at + 17] == 'n' && offset >= cut)
      pdf.replace(at, kOffsetDigits, Digits(offset - removed, kOffsetDigits));
  }
  return true;
}

}  // namespace

std::optional<QByteArray> WithoutCreationDate(const QByteArray& pdf) {
  QByteArray undated = pdf;
  const qsizetype cut = undated.indexOf("\n/CreationDate (");
  const qsizetype close = undated.indexOf(')', cut);
  if (cut < 0 || close < 0 || close > undated.indexOf("endobj")) return std::nullopt;
  const qsizetype removed = close + 1 - cut;
  undated.remove(cut, removed);

  const qsizetype xref = undated.lastIndexOf("\nxref\n");
  if (xref < 0) return std::nullopt;
  // "0 N" and its line feed, then the N entries.
  const qsizetype counts = xref + 6;
  const qsizetype countsEnd = undated.indexOf('\n', counts);
  const QList<QByteArray> subsection = undated.mid(counts, countsEnd - counts).split(' ');
  bool ok = subsection.size() == 2;
  const qsizetype entries = ok ? subsection[1].toLongLong(&ok) : 0;
  if (!ok || !MoveEntries(undated, countsEnd + 1, entries, cut, removed)) return std::nullopt;

  const QByteArray startKey = "\nstartxref\n";
  const qsizetype start = undated.lastIndexOf(startKey);
  if (start < 0) return std::nullopt;
  const qsizetype number = start + startKey.size();
  qsizetype digitsEnd = number;
  while (digitsEnd < undated.size() && undated[digitsEnd] >= '0' && undated[digitsEnd] <= '9')
    ++digitsEnd;
  const qsizetype startOffset = undated.mid(number, digitsEnd - number).toLongLong(&ok);
  // It named the table where it stood before the cut.
  if (!ok || startOffset != xref + 1 + removed) return std::nullopt;
  undated.replace(number, digitsEnd - number, QByteArray::number(xref + 1));
  return undated;
}

}  // namespace volterna
