#pragma once

#include <QString>

#include "field/saved_field_text.h"
#include "field/unicode_tables.h"

namespace volterna {

// Qt's Unicode tables, which saving the window's field asks for.
class QtUnicodeTables : public UnicodeTables {
 public:
  std::vector<int> ClusterEnds(std::u16string_view text) const override;
  std::u16string Composed(std::u16string_view text) const override;
};

// The text of the circuit file that saving the input field writes
// (field/saved_field_text.h), for the window's text. It is written in
// Windows-1252.
QString CircuitFileText(const QString& fieldLines);

// What a calculation reads back from the file that saving the window's
// field writes, and where each of its characters came from.
SavedFieldText SavedTextOfField(const QString& fieldLines);

}  // namespace volterna
