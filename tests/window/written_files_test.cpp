// Every file the window writes (a circuit saved, the results file, the
// results as PDF, the drawing as SVG) takes the place of a link at its name,
// leaving what the link points to as it was, and refuses a name that is no
// file, with a message, writing nothing.

#include <QAction>
#include <QDir>
#include <QtTest>

#include "support/calculation_window.h"
#include "support/entry_at_name.h"
#include "widgets/save_file_dialog.h"
#include "widgets/schematic_box.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::DataFile;
using volterna::testing::EntryAtName;
using volterna::testing::EntryKind;

namespace {

enum class Writer { Circuit, Results, Pdf, Svg };

// What comes before the write: a calculation to save, a drawing shown.
void Prepare(CalculationWindow& w, Writer writer) {
  w.Load("qarku.txt", DataFile("example.txt"));
  if (writer == Writer::Pdf) w.Calculate();
  if (writer != Writer::Svg) return;
  w.Choose("optRezSkema");
  QTRY_VERIFY(!w.Find<SchematicBox>("PicSkema")->Drawing().groups.empty());
}

// Writes the file as the user does; a save dialog answers with `path`.
void Write(CalculationWindow& w, Writer writer, const QString& path) {
  ScriptedSaveFileDialogs dialogs;
  dialogs.QueueAnswer(path);
  switch (writer) {
    case Writer::Circuit:
      w.messages.QueueAnswer(MessageBoxAnswer::Ok);  // to the existing-file question
      w.SaveAs(QFileInfo(path).completeBaseName());
      break;
    case Writer::Results:
      w.Calculate();
      break;
    case Writer::Pdf:
      w.Find<QAction>("mnuRuajPdf")->trigger();
      break;
    case Writer::Svg:
      w.Find<QAction>("saveSchematicSvg")->trigger();
      break;
  }
}

// The names in the folder, hidden ones included, without opening any.
QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

}  // namespace

Q_DECLARE_METATYPE(Writer)

class WrittenFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void linksAreReplacedAndOtherEntriesRefused_data();
  void linksAreReplacedAndOtherEntriesRefused();
};

void WrittenFilesTest::linksAreReplacedAndOtherEntriesRefused_data() {
  QTest::addColumn<Writer>("writer");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("begins");  // what the file written begins with
  QTest::addColumn<QString>("refused");    // the message, "<path>" and "<reason>" filled in
  QTest::addColumn<EntryKind>("kind");
  for (const EntryKind kind : testing::EntryKinds()) {
    const QByteArray entry = testing::NameOf(kind).toUtf8();
    QTest::newRow("circuit, " + entry)
        << Writer::Circuit << "b.txt" << QByteArray("num\xEBri i nyjeve:\r\n5\r\n")
        << QString::fromUtf8("Skedari nuk mund të ruhet: <path>") << kind;
    QTest::newRow("results file, " + entry)
        << Writer::Results << "qarku.zgj" << DataFile("example.zgj")
        << QString::fromUtf8("Skedari i rezultateve nuk mund të shkruhet: <path>") << kind;
    QTest::newRow("PDF, " + entry)
        << Writer::Pdf << "b.pdf" << QByteArray("%PDF-")
        << QString::fromUtf8("Skedari PDF nuk mund të shkruhet: <path> (<reason>)") << kind;
    QTest::newRow("SVG, " + entry)
        << Writer::Svg << "b.svg" << QByteArray("<?xml")
        << QString::fromUtf8("Skema nuk u ruajt në skedarin <path>\r<reason>") << kind;
  }
}

void WrittenFilesTest::linksAreReplacedAndOtherEntriesRefused() {
  QFETCH(Writer, writer);
  QFETCH(QString, name);
  QFETCH(QByteArray, begins);
  QFETCH(QString, refused);
  QFETCH(EntryKind, kind);
  CalculationWindow w;
  QVERIFY(w.Ready());
  QVERIFY(QDir(w.root.path()).mkdir("jashte"));
  const QString path = w.InFolder(name);
  const EntryAtName entry(kind, path, QDir(w.root.path()).filePath("jashte"));
  QVERIFY(entry.Placed());
  Prepare(w, writer);
  if (QTest::currentTestFailed()) return;
  const QStringList names = Names(w.folder);

  Write(w, writer, path);

  QVERIFY(entry.Untouched());
  const QString failure = QString(refused).replace("<path>", path);
  if (entry.Replaceable()) {
    QVERIFY(entry.NowARegularFile());
    QVERIFY(testing::ReadBytes(path).startsWith(begins));
    const QString failed = failure.section("<reason>", 0, 0);
    for (const QString& text : w.MessageTexts())
      QVERIFY2(!text.startsWith(failed), qPrintable(text));
    return;
  }
  QVERIFY(!w.MessageTexts().isEmpty());
  QCOMPARE(w.MessageTexts().back(), QString(failure).replace("<reason>", entry.Refusal()));
  QCOMPARE(Names(w.folder), names);
}

QTEST_MAIN(WrittenFilesTest)
#include "written_files_test.moc"
