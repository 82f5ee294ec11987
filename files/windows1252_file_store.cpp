#include "files/windows1252_file_store.h"

#include <QString>

#include "disk/replacing_results_file.h"
#include "files/windows1252_codec.h"
#include "files/windows1252_files.h"

namespace volterna {
namespace {

// The results show the input field's text, which may hold letters typed with
// combining marks: composed as a saved circuit is.
std::string EncodedResults(std::string_view utf8) {
  return ToWindows1252(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())))
      .toStdString();
}

}  // namespace

std::optional<std::string> Windows1252FileStore::ReadText(const std::string& path) {
  const std::optional<QString> text = ReadWindows1252Text(QString::fromStdString(path));
  if (!text) return std::nullopt;
  return text->toStdString();
}

std::unique_ptr<ResultsFile> Windows1252FileStore::CreateResults(const std::string& path) {
  return CreateReplacingResultsFile(path, EncodedResults);
}

}  // namespace volterna
