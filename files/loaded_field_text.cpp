/*
 * Reads the circuit file as Windows-1252 and passes its text to the field's loader with CR LF as
 * the line end.
 */
#include "files/loaded_field_text.h"

#include "field/loaded_field_text.h"
#include "files/windows1252_files.h"

namespace volterna {

QString LoadedFieldText(const QString& path) {
  const std::string text = ReadWindows1252Text(path).value_or(QString()).toStdString();
  return QString::fromStdString(LoadedFieldText(text, "\r\n"));
}

}  // namespace volterna
