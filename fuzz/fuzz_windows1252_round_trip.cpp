// libFuzzer target: arbitrary bytes as a Windows-1252 text file, decoded as
// a load decodes them and encoded again as a save encodes them. Every byte
// is a character of the code page, so the round trip keeps every byte, in
// memory and through real files, and a save asks about none of them. Only
// the two dashes of the code page, en (0x96) and em (0x97), are saved as "-"
// like every other dash typed where a minus is meant. It aborts when one of
// these fails.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "files/windows1252_codec.h"
#include "files/windows1252_files.h"

namespace {

[[noreturn]] void PropertyFailed(const char* what) {
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

const QTemporaryDir& Folder() {
  static const QTemporaryDir folder;
  if (!folder.isValid()) PropertyFailed("no temporary folder for the files");
  return folder;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    PropertyFailed("the loaded file cannot be written");
  }
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) PropertyFailed("the saved file cannot be read");
  return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace volterna;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  const QString text = FromWindows1252(bytes);
  if (text.size() != bytes.size()) PropertyFailed("a byte did not decode to one character");
  if (text.contains(QChar::ReplacementCharacter)) PropertyFailed("a byte decoded to U+FFFD");
  if (ToWindows1252(text) != bytes) PropertyFailed("decoded and encoded again, bytes differ");
  if (!UnencodableCharacters(text).isEmpty()) PropertyFailed("a loaded character is unencodable");
  QByteArray dashesAsMinus = bytes;
  dashesAsMinus.replace('\x96', '-').replace('\x97', '-');
  if (ToWindows1252(WithPlainMinusSigns(text)) != dashesAsMinus) {
    PropertyFailed("saved again, a byte other than a dash changed");
  }

  const QString loaded = Folder().filePath(QStringLiteral("loaded.txt"));
  const QString saved = Folder().filePath(QStringLiteral("saved.txt"));
  WriteBytes(loaded, bytes);
  const std::optional<QString> read = ReadWindows1252Text(loaded);
  if (!read) PropertyFailed("the file cannot be loaded");
  if (*read != text) PropertyFailed("the file loads other text than its bytes decode to");
  if (!WriteWindows1252Text(saved, *read)) PropertyFailed("the loaded text cannot be saved");
  if (ReadBytes(saved) != bytes) PropertyFailed("loaded and saved again, the file differs");
  return 0;
}
