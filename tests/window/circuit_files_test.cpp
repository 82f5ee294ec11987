// Choosing, loading and saving circuit files through the window's controls.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "support/calculation_window.h"
#include "support/file_permissions.h"
#include "support/small_file_system.h"
#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/elided_label.h"
#include "widgets/file_list_box.h"
#include "widgets/message_box.h"
#include "widgets/print_surface.h"
#include "window/form1.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::ReadBytes;
using volterna::testing::SmallFileSystem;
using volterna::testing::Snapshot;
using volterna::testing::WriteBytes;

namespace {

// The test appends the full target path to this prefix to get the whole failure message.
const QString kCannotSave = QString::fromUtf8("Skedari nuk mund të ruhet: ");

// What a failed or refused save must leave as it was.
struct Controls {
  // The circuit field's text, the current-file label, the name field, and the paths of the
  // directory list and the file list.
  QString field, current_file, name, dir, file_folder;
  QStringList entries;
  // The file list's selected index; -1 when nothing is selected.
  int selected;
  // The defaulted comparison checks every member, so a change to any one control fails the check.
  bool operator==(const Controls&) const = default;
};

Controls StateOf(const CalculationWindow& w) {
  return {w.TxtInerFile->toPlainText(),
          w.LblEmerFile->text(),
          w.TxtAsName->text(),
          w.Dir1->Path(),
          w.File->Path(),
          w.FileEntries(),
          w.File->ListIndex()};
}

}  // namespace

// Registered so MessageBoxAnswer can be a QTest column and a QFETCH type.
Q_DECLARE_METATYPE(MessageBoxAnswer)

class CircuitFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  // Each _data slot supplies rows, and QtTest runs the slot of the same name without the suffix
  // once for each row.
  void SaveAsCreatesListsSelectsAndReadsBack_data();
  void SaveAsCreatesListsSelectsAndReadsBack();
  void SaveWritesTheFieldUnconverted();
  void SaveWithoutNameOverwritesCurrentFileWithoutQuestion();
  void SaveWithoutNameSelectsOnlyInTheSavedFilesFolder();
  void ExistingFileQuestion_data();
  void ExistingFileQuestion();
  void MissingNameMessage_data();
  void MissingNameMessage();
  void SaveLetsPendingEventsRun();
  void LoadReplacesFieldAndClearsPrintedResults();
  void LoadSplitsLines_data();
  void LoadSplitsLines();
  void LoadOfUnreadableFileGivesOneEmptyLine();
  void FailedSaveChangesNothing_data();
  void FailedSaveChangesNothing();
  void SaveOnAFullDiskKeepsTheOldFileAndTheField_data();
  void SaveOnAFullDiskKeepsTheOldFileAndTheField();
  void SavedCharacters_data();
  void SavedCharacters();
  void LongPathIsElidedWithTheWholePathAsToolTip();
  void OpeningAFolderListsItsFiles();
  void DriveChangeMovesToTheVolumeRootOrIsIgnored();

 private:
  // Set once in initTestCase. The read-only folder rows are skipped while it is false.
  bool permissions_enforced_ = false;
};

void CircuitFilesTest::initTestCase() { permissions_enforced_ = testing::EnforceFilePermissions(); }

// ".txt" is always appended to the typed name, even when the name already ends with it.
void CircuitFilesTest::SaveAsCreatesListsSelectsAndReadsBack_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("fileName");
  QTest::newRow("plain") << "qarku"
                         << "qarku.txt";
  QTest::newRow("extension typed") << "qarku.txt"
                                   << "qarku.txt.txt";
  QTest::newRow("Albanian letters")
      << QString::fromUtf8("qark ë ç") << QString::fromUtf8("qark ë ç.txt");
}

// The field is saved as Windows-1252 bytes with a CR LF after every line, the last one included.
// The new file becomes the only, selected entry, the name field is cleared, and the field is
// reloaded from the file.
void CircuitFilesTest::SaveAsCreatesListsSelectsAndReadsBack() {
  QFETCH(QString, name);
  QFETCH(QString, fileName);
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.TxtInerFile->setPlainText(QString::fromUtf8("numëri i nyjeve:\n2\nçelës"));

  w.SaveAs(name);

  const QString path = w.InFolder(fileName);
  QCOMPARE(ReadBytes(path), QByteArray("num\xEBri i nyjeve:\r\n2\r\n\xE7"
                                       "el\xEBs\r\n"));
  QCOMPARE(w.FileEntries(), QStringList{fileName});
  QCOMPARE(w.File->ListIndex(), 0);
  QCOMPARE(w.LblEmerFile->text(), path);
  QCOMPARE(w.TxtAsName->text(), QString());
  QCOMPARE(w.TxtInerFile->toPlainText(), QString::fromUtf8("numëri i nyjeve:\n2\nçelës\n"));

  // Every round trip adds one more empty line at the end.
  QTest::mouseClick(w.CmdSave, Qt::LeftButton);
  QCOMPARE(ReadBytes(path), QByteArray("num\xEBri i nyjeve:\r\n2\r\n\xE7"
                                       "el\xEBs\r\n\r\n"));
  QCOMPARE(w.TxtInerFile->toPlainText(), QString::fromUtf8("numëri i nyjeve:\n2\nçelës\n\n"));
  QCOMPARE(w.File->ListIndex(), 0);
  QVERIFY(w.messages.Shown().empty());
}

void CircuitFilesTest::SaveWritesTheFieldUnconverted() {
  // A non-breaking space is a character of its own in Windows-1252 (0xA0);
  // the save must not turn it into a blank.
  CalculationWindow w;
  QVERIFY(w.Ready());
  // The last line holds only a non-breaking space, so the file ends with 0xA0 and then CR LF.
  w.TxtInerFile->setPlainText(QString::fromUtf8("R\u00A0=\u00A03\n\u00A0"));

  w.SaveAs("nbsp");

  QCOMPARE(ReadBytes(w.InFolder("nbsp.txt")), QByteArray("R\xA0=\xA0"
                                                         "3\r\n\xA0\r\n"));
}

// a.txt loads as "old\n", and typing at the end gives "old\nnew". That is saved as
// "old\r\nnew\r\n". b.txt must stay untouched, and a.txt stays entry 0 of the list.
void CircuitFilesTest::SaveWithoutNameOverwritesCurrentFileWithoutQuestion() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  QVERIFY(WriteBytes(w.InFolder("a.txt"), "old\r\n"));
  QVERIFY(WriteBytes(w.InFolder("b.txt"), "other\r\n"));
  w.File->Refresh();
  w.Select("a.txt");

  // Typing changes only the field: the current file stays the save's target.
  w.TxtInerFile->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.TxtInerFile, "new");
  QCOMPARE(w.LblEmerFile->text(), w.InFolder("a.txt"));
  QCOMPARE(w.TxtAsName->text(), QString());
  QTest::mouseClick(w.CmdSave, Qt::LeftButton);

  QCOMPARE(ReadBytes(w.InFolder("a.txt")), QByteArray("old\r\nnew\r\n"));
  QCOMPARE(ReadBytes(w.InFolder("b.txt")), QByteArray("other\r\n"));
  QVERIFY(w.messages.Shown().empty());
  QCOMPARE(w.File->ListIndex(), 0);
  QCOMPARE(w.TxtInerFile->toPlainText(), QString("old\nnew\n"));
}

// The directory list moves to "tjetër" and the file list follows it. The unnamed save still goes
// to the label's path, not to the a.txt of the folder now shown.
void CircuitFilesTest::SaveWithoutNameSelectsOnlyInTheSavedFilesFolder() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  QVERIFY(QDir(w.folder).mkdir("tjetër"));
  const QString elsewhere = w.InFolder(QString::fromUtf8("tjetër"));
  QVERIFY(WriteBytes(w.InFolder("a.txt"), "mine\r\n"));
  QVERIFY(WriteBytes(elsewhere + "/a.txt", "another circuit\r\n"));
  w.File->Refresh();
  w.Select("a.txt");
  QVERIFY(w.Dir1->SetPath(elsewhere));
  w.TxtInerFile->setPlainText("edited");

  QTest::mouseClick(w.CmdSave, Qt::LeftButton);

  QCOMPARE(ReadBytes(w.InFolder("a.txt")), QByteArray("edited\r\n"));
  QCOMPARE(ReadBytes(elsewhere + "/a.txt"), QByteArray("another circuit\r\n"));
  QVERIFY(w.messages.Shown().empty());
  // The other folder's a.txt is not loaded in place of the saved one.
  QCOMPARE(w.File->ListIndex(), -1);
  QCOMPARE(w.TxtInerFile->toPlainText(), QString("edited"));
  QCOMPARE(w.LblEmerFile->text(), w.InFolder("a.txt"));
}

// Rows where listed is false create the file after the list was read, so the question must depend
// on the file existing on disk, not on the list.
void CircuitFilesTest::ExistingFileQuestion_data() {
  QTest::addColumn<MessageBoxAnswer>("answer");
  QTest::addColumn<bool>("listed");  // false: made after the list was read
  QTest::newRow("OK overwrites") << MessageBoxAnswer::Ok << true;
  QTest::newRow("Cancel changes nothing") << MessageBoxAnswer::Cancel << true;
  QTest::newRow("unlisted file, OK") << MessageBoxAnswer::Ok << false;
  QTest::newRow("unlisted file, Cancel") << MessageBoxAnswer::Cancel << false;
}

// b.txt is the current file, and qarkë.txt already exists when the name "qarkë" is given. Exactly
// one OK/Cancel question is asked, naming the file without ".txt" and using \r as a line break.
// Cancel leaves every control and the old bytes. OK overwrites the file, makes it current and
// reloads the field with its final newline. b.txt is never written.
void CircuitFilesTest::ExistingFileQuestion() {
  QFETCH(MessageBoxAnswer, answer);
  QFETCH(bool, listed);
  CalculationWindow w;
  QVERIFY(w.Ready());
  QVERIFY(WriteBytes(w.InFolder("b.txt"), "current\r\n"));
  w.File->Refresh();
  w.Select("b.txt");
  QVERIFY(WriteBytes(w.InFolder(QString::fromUtf8("qarkë.txt")), "old\r\n"));
  if (listed) w.File->Refresh();
  w.TxtInerFile->setPlainText("new");
  w.TxtAsName->setText(QString::fromUtf8("qarkë"));
  const Controls before = StateOf(w);
  w.messages.QueueAnswer(answer);

  QTest::mouseClick(w.CmdSave, Qt::LeftButton);

  QCOMPARE(w.messages.Shown().size(), std::size_t{1});
  const ShownMessage& question = w.messages.Shown()[0];
  QCOMPARE(question.text,
           QString::fromUtf8("Në dosje ekziston një skedar me emrin qarkë.\rDo ta mbivendosni?"));
  QCOMPARE(question.buttons, MessageBoxButtons::OkCancel);
  QCOMPARE(question.icon, MessageBoxIcon::None);
  if (answer == MessageBoxAnswer::Cancel) {
    QCOMPARE(ReadBytes(w.InFolder(QString::fromUtf8("qarkë.txt"))), QByteArray("old\r\n"));
    QVERIFY(StateOf(w) == before);
  } else {
    QCOMPARE(ReadBytes(w.InFolder(QString::fromUtf8("qarkë.txt"))), QByteArray("new\r\n"));
    QCOMPARE(w.LblEmerFile->text(), w.InFolder(QString::fromUtf8("qarkë.txt")));
    QCOMPARE(w.TxtInerFile->toPlainText(), QString("new\n"));
  }
  QCOMPARE(ReadBytes(w.InFolder("b.txt")), QByteArray("current\r\n"));
}

void CircuitFilesTest::MissingNameMessage_data() {
  QTest::addColumn<bool>("atRoot");
  QTest::newRow("folder") << false;
  QTest::newRow("root") << true;
}

// No file is selected and no name is given, so Save only shows a message naming the folder, with a
// trailing slash. Focus then moves to the name field, and no file under root is created or
// changed.
void CircuitFilesTest::MissingNameMessage() {
  QFETCH(bool, atRoot);
  CalculationWindow w;
  QVERIFY(w.Ready());
  // At the root the folder is shown as "/" alone, not with a second slash.
  const QString folder = atRoot ? QString("/") : w.folder + "/";
  if (atRoot) QVERIFY(w.Dir1->SetPath("/"));
  w.TxtInerFile->setPlainText("1");
  const auto before = Snapshot(w.root.path());
  const Controls controls = StateOf(w);

  QTest::mouseClick(w.CmdSave, Qt::LeftButton);

  QCOMPARE(w.messages.Shown().size(), std::size_t{1});
  const ShownMessage& message = w.messages.Shown()[0];
  QCOMPARE(message.text,
           QString::fromUtf8("Emërtoni qarkun para se ta llogarisni!\r\r"
                             "Skedari përkatës do të rregjistrohet në dosjen ") +
               folder +
               QString::fromUtf8("\r(dosja default mund të ndryshohet duke klikuar mbi të)"));
  QCOMPARE(message.buttons, MessageBoxButtons::Ok);
  QCOMPARE(message.icon, MessageBoxIcon::None);
  QCOMPARE(QApplication::focusWidget(), w.TxtAsName);
  QVERIFY(StateOf(w) == controls);
  QCOMPARE(Snapshot(w.root.path()), before);
}

// The zero-delay timer is queued before a synchronous click(), so ran being true shows that the
// save processes pending events while it runs.
void CircuitFilesTest::SaveLetsPendingEventsRun() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.TxtInerFile->setPlainText("1");
  w.TxtAsName->setText("qarku");
  bool ran = false;
  QTimer::singleShot(0, &w.form, [&] { ran = true; });

  w.CmdSave->click();

  QVERIFY(ran);
  QCOMPARE(w.LblEmerFile->text(), w.InFolder("qarku.txt"));
}

// Loading is triggered while the field holds unsaved text and a name. The queued Discard answers
// the one Save/Discard/Cancel question. The load then replaces the field, clears the name, empties
// the print surface and resets its current position to (0, 0).
void CircuitFilesTest::LoadReplacesFieldAndClearsPrintedResults() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  QVERIFY(WriteBytes(w.InFolder("a.txt"), "1, 2, 15 + j3, 0, 3 + j2\r\n"));
  w.File->Refresh();
  w.TxtInerFile->setPlainText("unsaved work");
  w.TxtAsName->setText("emri");
  w.surface->Print("Potenciali i nyjes 1");
  w.surface->PlotPoint(30, 40);
  // The unsaved text is given up when asked.
  w.messages.QueueAnswer(MessageBoxAnswer::Discard);

  // A user's click on the entry.
  QTest::mouseClick(w.File->viewport(), Qt::LeftButton, {},
                    w.File->visualItemRect(w.File->item(0)).center());

  QCOMPARE(w.TxtInerFile->toPlainText(), QString("1, 2, 15 + j3, 0, 3 + j2\n"));
  QCOMPARE(w.LblEmerFile->text(), w.InFolder("a.txt"));
  QCOMPARE(w.TxtAsName->text(), QString());
  QVERIFY(w.surface->Texts().empty());
  QVERIFY(w.surface->Points().empty());
  QCOMPARE(w.surface->CurrentX(), 0.0);
  QCOMPARE(w.surface->CurrentY(), 0.0);
  QCOMPARE(w.messages.Shown().size(), std::size_t{1});
  QCOMPARE(w.messages.Shown()[0].buttons, MessageBoxButtons::SaveDiscardCancel);
}

// CR, LF and CR LF each end a line, and LF followed by CR counts as two line ends. The field
// always ends with exactly one newline, even for an empty file. Bytes are read as Windows-1252, so
// 0x80 becomes €.
void CircuitFilesTest::LoadSplitsLines_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("field");
  QTest::newRow("empty file") << QByteArray() << QString("\n");
  QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QString("a\nb\n");
  QTest::newRow("LF only") << QByteArray("a\nb\n\nc\n") << QString("a\nb\n\nc\n");
  QTest::newRow("CR only") << QByteArray("a\rb\r") << QString("a\nb\n");
  QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QString("a\n\nb\n");
  QTest::newRow("no last line end") << QByteArray("a\r\nb") << QString("a\nb\n");
  QTest::newRow("one line end") << QByteArray("\r\n") << QString("\n");
  QTest::newRow("Windows-1252") << QByteArray("\xEB\xE7\xCB\xC7\x80")
                                << QString::fromUtf8("ëçËÇ€\n");
}

void CircuitFilesTest::LoadSplitsLines() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, field);
  CalculationWindow w;
  QVERIFY(w.Ready());
  QVERIFY(WriteBytes(w.InFolder("qarku.txt"), bytes));
  w.File->Refresh();

  w.Select("qarku.txt");

  QCOMPARE(w.TxtInerFile->toPlainText(), field);
  QVERIFY(w.messages.Shown().empty());
}

// The entry stays listed after its file is removed. Selecting it gives an empty line in the field
// and a cleared name, and shows no message.
void CircuitFilesTest::LoadOfUnreadableFileGivesOneEmptyLine() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  QVERIFY(WriteBytes(w.InFolder("zhdukur.txt"), "1\r\n"));
  w.File->Refresh();
  QVERIFY(QFile::remove(w.InFolder("zhdukur.txt")));  // gone since the listing
  w.TxtAsName->setText("emri");

  w.Select("zhdukur.txt");

  QCOMPARE(w.TxtInerFile->toPlainText(), QString("\n"));
  QCOMPARE(w.TxtAsName->text(), QString());
  QVERIFY(w.messages.Shown().empty());
}

// target is where the failure message says the save went. "." becomes "..txt", and 300 characters
// exceed common file-name length limits. The read-only rows cover a new name, the current file
// (empty name), and an existing name, where the question is answered OK first.
void CircuitFilesTest::FailedSaveChangesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("target");  // relative to the folder
  QTest::addColumn<bool>("readOnlyFolder");
  QTest::addColumn<bool>("asked");  // the existing-file question came first
  QTest::newRow("name with a separator") << "nën/a"
                                         << "nën/a.txt" << false << false;
  QTest::newRow("name climbing out") << "../a"
                                     << "../a.txt" << false << false;
  QTest::newRow("dot") << "."
                       << "..txt" << false << false;
  QTest::newRow("dot dot") << ".."
                           << "...txt" << false << false;
  QTest::newRow("name too long") << QString(300, 'a') << QString(300, 'a') + ".txt" << false
                                 << false;
  QTest::newRow("read-only folder, new name") << "b"
                                              << "b.txt" << true << false;
  QTest::newRow("read-only folder, current file") << ""
                                                  << "a.txt" << true << false;
  QTest::newRow("read-only folder, existing name") << "a"
                                                   << "a.txt" << true << true;
}

void CircuitFilesTest::FailedSaveChangesNothing() {
  QFETCH(QString, name);
  QFETCH(QString, target);
  QFETCH(bool, readOnlyFolder);
  QFETCH(bool, asked);
  // When file permissions are not enforced for this process, a read-only folder cannot make the
  // save fail.
  if (readOnlyFolder && !permissions_enforced_) {
    QSKIP("this process may write into read-only folders");
  }
  CalculationWindow w;
  QVERIFY(w.Ready());
  QVERIFY(QDir(w.folder).mkdir(QString::fromUtf8("nën")));
  QVERIFY(WriteBytes(w.InFolder(QString::fromUtf8("nën/a.txt")), "inside\r\n"));
  QVERIFY(WriteBytes(w.InFolder("a.txt"), "old\r\n"));
  w.File->Refresh();
  w.Select("a.txt");
  w.TxtInerFile->setPlainText("new");
  w.TxtAsName->setText(name);
  w.messages.QueueAnswer(MessageBoxAnswer::Ok);  // to an existing-file question
  // Taken before the folder is made read-only, so the comparison afterwards shows that nothing was
  // created or changed.
  const auto files = Snapshot(w.root.path());
  const Controls controls = StateOf(w);
  if (readOnlyFolder) {
    // Owner read and execute only: the folder can still be listed, but no entry can be created in
    // it.
    QVERIFY(QFile::setPermissions(w.folder, QFile::ReadOwner | QFile::ExeOwner));
  }

  QTest::mouseClick(w.CmdSave, Qt::LeftButton);

  // Write permission comes back before any check, because a failing check returns early and would
  // otherwise leave the folder unwritable.
  if (readOnlyFolder) {
    QVERIFY(
        QFile::setPermissions(w.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  // Rows with the existing-file question show it first and the failure second. All other rows show
  // only the failure.
  QCOMPARE(w.messages.Shown().size(), std::size_t{asked ? 2u : 1u});
  if (asked) QCOMPARE(w.messages.Shown()[0].buttons, MessageBoxButtons::OkCancel);
  const ShownMessage& last = w.messages.Shown().back();
  // The path is not normalized: for "../a" the message names the folder's path followed by
  // "/../a.txt".
  QCOMPARE(last.text, kCannotSave + w.InFolder(target));
  QCOMPARE(last.buttons, MessageBoxButtons::Ok);
  QCOMPARE(last.icon, MessageBoxIcon::None);
  QVERIFY(StateOf(w) == controls);
  QCOMPARE(Snapshot(w.root.path()), files);
}

void CircuitFilesTest::SaveOnAFullDiskKeepsTheOldFileAndTheField_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("back into the current file") << "";
  QTest::newRow("under a new name") << "i ri";
}

// A small file system is mounted on the folder and filled by "mbushur", so the save fails for lack
// of space. The old file keeps its bytes, and the controls are left as they were.
void CircuitFilesTest::SaveOnAFullDiskKeepsTheOldFileAndTheField() {
  QFETCH(QString, name);
  CalculationWindow w;
  SmallFileSystem disk(w.folder);
  if (!disk.Mounted()) QSKIP("mounting a small file system needs root");
  QVERIFY(w.Ready());
  const QByteArray circuit = testing::DataFile("example.txt");
  QVERIFY(WriteBytes(w.InFolder("qarku.txt"), circuit));
  w.File->Refresh();
  w.Select("qarku.txt");
  QVERIFY(disk.Fill(w.InFolder("mbushur")));
  w.TxtInerFile->setPlainText(w.TxtInerFile->toPlainText() + "1, 2, 3, 0, 0\n");
  w.TxtAsName->setText(name);
  const Controls controls = StateOf(w);

  QTest::mouseClick(w.CmdSave, Qt::LeftButton);

  // An empty name targets the current qarku.txt, and "i ri" targets "i ri.txt".
  const QString target = w.InFolder(name.isEmpty() ? "qarku.txt" : name + ".txt");
  QCOMPARE(w.messages.Shown().size(), std::size_t{1});
  QCOMPARE(w.messages.Shown()[0].text, kCannotSave + target);
  QCOMPARE(ReadBytes(w.InFolder("qarku.txt")), circuit);
  // Hidden and system entries are listed too, so a leftover partial or temporary file would make
  // the list differ.
  QCOMPARE(QDir(w.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
           (QStringList{"mbushur", "qarku.txt"}));
  QVERIFY(StateOf(w) == controls);
}

// The minus sign and the dash variants become '-' without a question, and a letter with a
// combining mark is saved as one byte. Other characters are listed once each, in order of first
// use: → appears twice but is named once, and − is not named because it maps. OK saves them as
// '?'; Cancel writes nothing.
void CircuitFilesTest::SavedCharacters_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<MessageBoxAnswer>("answer");
  QTest::addColumn<QString>("question");  // empty: none asked
  QTest::addColumn<QByteArray>("bytes");  // empty: nothing written

  const QString replaced = QString::fromUtf8(
      "Disa shkronja nuk mund të ruhen dhe do të "
      "zëvendësohen me \"?\": ");
  QTest::newRow("minus sign") << QString::fromUtf8("1, 2, \u22122, 0, 5 \u2212 j2")
                              << MessageBoxAnswer::Ok << QString()
                              << QByteArray("1, 2, -2, 0, 5 - j2\r\n");
  // Typed as a letter and a combining mark, ë is saved as its one byte.
  QTest::newRow("combining diaeresis")
      << QString::fromUtf8("nume\u0308ri i nyjeve:") << MessageBoxAnswer::Ok << QString()
      << QByteArray("num\xEBri i nyjeve:\r\n");
  QTest::newRow("dashes") << QString::fromUtf8("\u2010\u2011\u2012\u2013\u2014\u2015\uFE63\uFF0D")
                          << MessageBoxAnswer::Ok << QString() << QByteArray("--------\r\n");
  QTest::newRow("other characters, OK")
      << QString::fromUtf8("a\u2192b\u0151c\u2192 \u2212") << MessageBoxAnswer::Ok
      << replaced + QString::fromUtf8("\u2192\u0151") << QByteArray("a?b?c? -\r\n");
  QTest::newRow("other characters, Cancel")
      << QString::fromUtf8("R = 5 \u03A9") << MessageBoxAnswer::Cancel
      << replaced + QString::fromUtf8("\u03A9") << QByteArray();
}

// An empty bytes column means no file may appear and every control must be as before the click.
void CircuitFilesTest::SavedCharacters() {
  QFETCH(QString, field);
  QFETCH(MessageBoxAnswer, answer);
  QFETCH(QString, question);
  QFETCH(QByteArray, bytes);
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.TxtInerFile->setPlainText(field);
  w.TxtAsName->setText("qarku");
  const Controls controls = StateOf(w);
  w.messages.QueueAnswer(answer);

  QTest::mouseClick(w.CmdSave, Qt::LeftButton);

  if (question.isEmpty()) {
    QVERIFY(w.messages.Shown().empty());
  } else {
    QCOMPARE(w.messages.Shown().size(), std::size_t{1});
    QCOMPARE(w.messages.Shown()[0].text, question);
    QCOMPARE(w.messages.Shown()[0].buttons, MessageBoxButtons::OkCancel);
  }
  if (bytes.isEmpty()) {
    QVERIFY(!QFile::exists(w.InFolder("qarku.txt")));
    QVERIFY(StateOf(w) == controls);
  } else {
    QCOMPARE(ReadBytes(w.InFolder("qarku.txt")), bytes);
    // Read back, the field shows what was saved.
    QCOMPARE(w.TxtInerFile->toPlainText(), QString::fromLatin1(bytes).replace("\r\n", "\n"));
  }
}

// A 250-character name makes the path too long for the label. The label's text keeps the whole
// path, while the shown text is cut in the middle by an ellipsis that fits its width. The tooltip
// shows the whole path.
void CircuitFilesTest::LongPathIsElidedWithTheWholePathAsToolTip() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  // 125 + 121 + 4 = 250 characters.
  const QString name = QString(125, 'a') + QString(121, 'z') + ".txt";  // 250 characters
  QVERIFY(WriteBytes(w.InFolder(name), "1\r\n"));
  w.File->Refresh();
  w.Select(name);
  auto* label = qobject_cast<ElidedLabel*>(w.LblEmerFile);
  QVERIFY(label != nullptr);

  // The caption, which the calculation reads, is the whole path.
  QCOMPARE(label->text(), w.InFolder(name));
  const QString shown = label->ShownText();
  const int ellipsis = shown.indexOf(QChar(0x2026));
  QVERIFY2(ellipsis > 0, qPrintable(shown));
  QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
  // Its beginning, the folder, and its end, the file name's end, are shown.
  QVERIFY(w.InFolder(name).startsWith(shown.left(ellipsis)));
  QVERIFY(w.InFolder(name).endsWith(shown.mid(ellipsis + 1)));
  // The first 10 characters of root's path must be visible before the ellipsis.
  QVERIFY(shown.startsWith(w.root.path().left(10)));
  QVERIFY(shown.endsWith("zzz.txt"));

  // Sends the tooltip request directly at (10, 5). QTRY waits because the tooltip appears only
  // after the event loop runs.
  QHelpEvent help(QEvent::ToolTip, QPoint(10, 5), label->mapToGlobal(QPoint(10, 5)));
  QCoreApplication::sendEvent(label, &help);
  QTRY_COMPARE(QToolTip::text(), w.InFolder(name));
}

// The subfolder is made before Ready, so the directory list reads it. Return opens it, and the
// file list follows to list its one file.
void CircuitFilesTest::OpeningAFolderListsItsFiles() {
  CalculationWindow w;
  QVERIFY(QDir(w.folder).mkdir("qarqe"));
  QVERIFY(WriteBytes(w.InFolder("qarqe/x.txt"), ""));
  QVERIFY(w.Ready());
  w.Dir1->setCurrentRow(w.Dir1->count() - 1);  // the one subfolder, listed last

  QTest::keyClick(w.Dir1, Qt::Key_Return);

  QCOMPARE(w.Dir1->Path(), w.InFolder("qarqe"));
  QCOMPARE(w.File->Path(), w.InFolder("qarqe"));
  QCOMPARE(w.FileEntries(), QStringList{"x.txt"});
}

// Picking the added volume moves both lists to its root, even though that root also holds a
// subfolder. Picking the unreachable entry afterwards leaves both lists where they were and shows
// no message.
void CircuitFilesTest::DriveChangeMovesToTheVolumeRootOrIsIgnored() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  // Two more volumes, whatever this machine mounts: one whose root holds a
  // circuit, and one that cannot be opened, as after it was unmounted.
  const QString volume = w.root.path() + "/volume";
  QVERIFY(QDir(volume).mkpath("qarqe"));
  QVERIFY(WriteBytes(volume + "/v.txt", ""));
  w.Drive1->addItem("volume", volume);
  w.Drive1->addItem("gone", w.root.path() + "/gone");

  // count - 3 is the entry just before the two added ones, so the Down key lands on "volume"
  // through a user action.
  w.Drive1->setCurrentIndex(w.Drive1->count() - 3);
  QTest::keyClick(w.Drive1, Qt::Key_Down);  // picked by the user

  QCOMPARE(w.Dir1->Path(), volume);
  QCOMPARE(w.File->Path(), volume);
  QCOMPARE(w.FileEntries(), QStringList{"v.txt"});

  // Refreshing the drives dropped both; list the unreachable one again.
  w.Drive1->addItem("gone", w.root.path() + "/gone");
  QTest::keyClick(w.Drive1, Qt::Key_End);

  QCOMPARE(w.Dir1->Path(), volume);
  QCOMPARE(w.File->Path(), volume);
  QCOMPARE(w.FileEntries(), QStringList{"v.txt"});
  QVERIFY(w.messages.Shown().empty());
}

QTEST_MAIN(CircuitFilesTest)
#include "circuit_files_test.moc"
