// --link on circuit files, started without a display: the link read back
// with Qt's own base64url and zlib, the note on a long link, and the files
// it refuses.
#include <QtTest>

#include "support/program_run.h"
#include "support/qt_files.h"

using namespace volterna;

namespace {

const QString kDefaultBase = QStringLiteral("http://127.0.0.1:8080/");

// The field's text a load gives for a circuit file of Latin-1 bytes in the
// range that Windows-1252 shares with it: each CR LF line a "\n" line.
QByteArray FieldLines(const QByteArray& fileBytes) {
  QString text = QString::fromLatin1(fileBytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!text.endsWith('\n')) text += '\n';
  return text.toUtf8();
}

// The text the DATA of a link carries, inflated by Qt's zlib: qUncompress
// takes the length first, in four bytes.
QByteArray Inflated(const QString& data, qsizetype length) {
  const auto decoded = QByteArray::fromBase64Encoding(
      data.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return {};
  QByteArray sized(4, '\0');
  qToBigEndian(static_cast<quint32>(length), sized.data());
  return qUncompress(sized + *decoded);
}

// A description of `count` letters that repeat nowhere, so that zlib
// cannot shorten it much: lines of a small linear congruential stream.
QByteArray LettersThatDoNotCompress(int count) {
  QByteArray letters;
  quint32 state = 12345;
  for (int i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    letters += static_cast<char>('a' + (state >> 16) % 26);
    if (i % 60 == 59) letters += "\r\n";
  }
  return letters;
}

}  // namespace

class LinkCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void carriesTheLoadedTextAndTheName_data();
  void carriesTheLoadedTextAndTheName();
  void notesALinkTooLongForAChat();
  void refusesFilesItCannotCarry_data();
  void refusesFilesItCannotCarry();
};

void LinkCommandTest::carriesTheLoadedTextAndTheName_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QStringList>("baseArguments");
  QTest::addColumn<QString>("start");  // what the link starts with, before DATA
  QTest::addColumn<QString>("end");    // what follows DATA

  QTest::newRow("the page that ./run --web serves")
      << "example.txt" << QStringList{} << kDefaultBase + "#qarku=" << "&emri=example.txt";
  QTest::newRow("a page of the school's, a name to escape")
      << QString::fromUtf8("Qarku ë&1.txt") << QStringList{"--base", "https://shkolla.al/v/"}
      << "https://shkolla.al/v/#qarku=" << "&emri=Qarku%20%C3%AB%261.txt";
  // The page would refuse a name with a control character: none is given.
  QTest::newRow("a name no link carries")
      << QStringLiteral("tab\there.txt") << QStringList{} << kDefaultBase + "#qarku=" << QString();
}

void LinkCommandTest::carriesTheLoadedTextAndTheName() {
  QFETCH(QString, file);
  QFETCH(QStringList, baseArguments);
  QFETCH(QString, start);
  QFETCH(QString, end);
  QTemporaryDir folder;
  const QByteArray example = testing::DataFile("example.txt");
  // Latin-1 decodes it as Windows-1252 would only without bytes 0x80-0x9F.
  QVERIFY(std::none_of(example.begin(), example.end(),
                       [](char c) { return static_cast<unsigned char>(c) >> 5 == 4; }));
  QVERIFY(testing::WriteBytes(folder.filePath(file), example));

  const testing::ProgramRun run = testing::RunWithoutDisplay(
      QStringLiteral(VOLTERNA_EXECUTABLE), QStringList{"--link", file} + baseArguments,
      folder.path());

  QCOMPARE(run.exitCode, 0);
  QCOMPARE(run.err, QString());
  QVERIFY2(run.out.startsWith(start) && run.out.endsWith(end + '\n'), qPrintable(run.out));
  const QString data = run.out.mid(start.size(), run.out.size() - start.size() - end.size() - 1);
  QVERIFY2(QRegularExpression("^[A-Za-z0-9_-]+$").match(data).hasMatch(), qPrintable(data));
  const QByteArray lines = FieldLines(example);
  QCOMPARE(Inflated(data, lines.size()), lines);
}

void LinkCommandTest::notesALinkTooLongForAChat() {
  QTemporaryDir folder;
  QVERIFY(testing::WriteBytes(
      folder.filePath("gjate.txt"),
      testing::CircuitFileBytes("1", "1", {"1, 0, 10, 5, 0", LettersThatDoNotCompress(3000)})));

  const testing::ProgramRun run = testing::RunWithoutDisplay(
      QStringLiteral(VOLTERNA_EXECUTABLE), {"--link", "gjate.txt"}, folder.path());

  QCOMPARE(run.exitCode, 0);
  QVERIFY(run.out.startsWith(kDefaultBase + "#qarku="));
  QCOMPARE(run.out.count('\n'), 1);
  const qsizetype length = run.out.size() - 1;
  QVERIFY2(length > 2000, qPrintable(QString::number(length)));
  QCOMPARE(run.err, QString::fromUtf8("Lidhja ka %1 shenja, më shumë se 2000: është e gjatë për "
                                      "një mesazh bisede, por hapet njësoj.\n")
                        .arg(length));
}

void LinkCommandTest::refusesFilesItCannotCarry_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("err");

  QTest::newRow("missing") << "mungon.txt"
                           << QString::fromUtf8("Skedari nuk ekziston: mungon.txt\n");
  QTest::newRow("not named .txt")
      << "qarku.dat" << QString::fromUtf8("Nuk është skedar qarku (.txt): qarku.dat\n");
  QTest::newRow("a folder") << "dosja.txt"
                            << QString::fromUtf8("Nuk është skedar qarku (.txt): dosja.txt\n");
  QTest::newRow("over the text a link carries")
      << "madh.txt"
      << QString::fromUtf8("madh.txt: Qarku është më i gjatë se 65536 bajt që mban një lidhje.\n");
}

void LinkCommandTest::refusesFilesItCannotCarry() {
  QFETCH(QString, file);
  QFETCH(QString, err);
  QTemporaryDir folder;
  QVERIFY(testing::WriteBytes(folder.filePath("qarku.dat"), testing::DataFile("example.txt")));
  QVERIFY(QDir(folder.path()).mkdir("dosja.txt"));
  // 65 537 bytes of text once loaded: the lines of 99 letters and "\n".
  QByteArray big;
  for (int line = 0; line < 655; ++line) big += QByteArray(99, 'x') + "\r\n";
  big += QByteArray(36, 'x') + "\r\n";
  QVERIFY(testing::WriteBytes(folder.filePath("madh.txt"), big));

  const testing::ProgramRun run = testing::RunWithoutDisplay(QStringLiteral(VOLTERNA_EXECUTABLE),
                                                             {"--link", file}, folder.path());

  QCOMPARE(run.exitCode, 1);
  QCOMPARE(run.out, QString());
  QCOMPARE(run.err, err);
}

QTEST_GUILESS_MAIN(LinkCommandTest)
#include "link_command_test.moc"
