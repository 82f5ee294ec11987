/*
 * Answers the field code's Unicode questions with Qt's tables, and converts the window's QString
 * to UTF-16 and back for saving the field.
 */
#include "files/saved_field_text.h"

#include <QTextBoundaryFinder>

namespace volterna {
namespace {

QStringView ViewOf(std::u16string_view text) {
  return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::vector<int> QtUnicodeTables::ClusterEnds(std::u16string_view text) const {
  // The boundary finder takes a QString, so the view is copied into one first.
  const QString copy = ViewOf(text).toString();
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, copy);
  std::vector<int> ends;
  // The start boundary 0 is never recorded, and the loop stops when no boundary remains, so "ab"
  // gives ends 1 and 2, and an empty text gives none.
  for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
    ends.push_back(static_cast<int>(end));
  }
  return ends;
}

std::u16string QtUnicodeTables::Composed(std::u16string_view text) const {
  return ViewOf(text).toString().normalized(QString::NormalizationForm_C).toStdU16String();
}

QString CircuitFileText(const QString& fieldLines) {
  return QString::fromStdU16String(CircuitFileText(fieldLines.toStdU16String()));
}

SavedFieldText SavedTextOfField(const QString& fieldLines) {
  return SavedFieldText(fieldLines.toStdU16String(), QtUnicodeTables());
}

}  // namespace volterna
