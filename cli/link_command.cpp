/*
 * Prints a link that carries a circuit file. PrintLink checks the file's name, reads it as
 * Windows-1252 text, puts the text in the form loading gives the field, refuses text a link cannot
 * carry, then compresses it and builds the link from the base, the stream and the file's name.
 * Each refusal is told on standard error and returns 1.
 */
#include "cli/link_command.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <string>

#include "check/circuit_check.h"
#include "cli/terminal.h"
#include "disk/circuit_file.h"
#include "field/loaded_field_text.h"
#include "files/windows1252_files.h"
#include "link/circuit_link.h"

namespace volterna {
namespace {

// The zlib stream of `text`: qCompress puts the length before it, in four
// bytes.
std::string ZlibStream(const std::string& text) {
  const QByteArray compressed = qCompress(QByteArray::fromStdString(text));
  // Only the zlib stream itself goes into the link, without Qt's length prefix.
  return compressed.mid(4).toStdString();
}

}  // namespace

QCommandLineOption LinkOption() {
  return QCommandLineOption(
      QStringLiteral("link"),
      QStringLiteral("Shkruan në daljen standarde lidhjen që hap qarkun e skedarit në faqen e "
                     "programit. Kur lidhja ka më shumë se 2000 shenja, e thotë në daljen e "
                     "gabimeve."));
}

QCommandLineOption BaseOption() {
  return QCommandLineOption(
      QStringLiteral("base"),
      QStringLiteral("Me --link: adresa e faqes (http:// ose https://) me të cilën fillon "
                     "lidhja; pa këtë opsion %1.")
          .arg(DefaultLinkBase()),
      QStringLiteral("ADRESA"));
}

// Also quoted in BaseOption's help, so changing it here changes both.
QString DefaultLinkBase() { return QStringLiteral("http://127.0.0.1:8080/"); }

QString LinkBaseError(const QString& base) {
  // An empty QString means the base is accepted.
  const std::optional<std::string> refusal = LinkBaseRefusal(base.toStdString());
  return refusal ? QString::fromStdString(*refusal) : QString();
}

int PrintLink(const QString& file, const QString& base) {
  // The name is checked in the file system's encoding before any reading, so a refused name never
  // opens the file.
  if (const std::optional<std::string> refusal =
          CircuitFileRefusal(QFile::encodeName(file).toStdString())) {
    Tell(*refusal);
    return 1;
  }
  const std::optional<QString> fileText = ReadWindows1252Text(file);
  if (!fileText) {
    Tell(file + QStringLiteral(": ") + QString::fromStdString(UnreadableFileFinding().sentence));
    return 1;
  }
  // This field form, with "\n" between lines, is what both the refusal check and the link carry.
  const std::string text = LoadedFieldText(fileText->toStdString(), "\n");
  if (const std::optional<std::string> refusal = LinkTextRefusal(text)) {
    Tell(file + QStringLiteral(": ") + QString::fromStdString(*refusal));
    return 1;
  }
  const std::string link = CircuitLink(base.toStdString(), ZlibStream(text),
                                       QFileInfo(file).fileName().toStdString());
  Write(stdout, link + '\n');
  // Flushed before any long-link note, so the link comes out ahead of the note on standard error.
  std::fflush(stdout);
  if (const std::optional<std::string> note = LongLinkNote(link)) Tell(*note);
  return 0;
}

}  // namespace volterna
