// The drive, folder and file lists that choose a circuit file.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/file_list_box.h"

using volterna::DirListBox;
using volterna::DriveListBox;
using volterna::FileListBox;

namespace {

// Creates an empty file at `path`, or truncates one that exists; a failed open records a test
// failure that names the path.
void Touch(const QString& path) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// Reads the names through FileListBox's own ListCount and List, in shown order, so a whole listing
// can be compared in one QCOMPARE.
QStringList Entries(const FileListBox& list) {
  QStringList names;
  for (int i = 0; i < list.ListCount(); ++i) names << list.List(i);
  return names;
}

// Takes each entry's item data rather than its text, because the text can differ from the root
// path: "elsewhere" is shown for "/elsewhere".
QStringList Roots(const DriveListBox& drives) {
  QStringList roots;
  for (int i = 0; i < drives.count(); ++i) roots << drives.itemData(i).toString();
  return roots;
}

// Matches the full path kept in each row's Qt::UserRole data, since a row's text is only an
// indented last component; returns -1 when no row matches.
int RowOfPath(const QListWidget& list, const QString& path) {
  for (int i = 0; i < list.count(); ++i) {
    if (list.item(i)->data(Qt::UserRole).toString() == path) return i;
  }
  return -1;
}

}  // namespace

// QTest runs each private slot in turn; a slot with a `_data` partner runs once per row added
// there, reading the columns with QFETCH.
class ChooserListsTest : public QObject {
  Q_OBJECT

 private slots:
  void FileListMatchesTxtCaseSensitively_data();
  void FileListMatchesTxtCaseSensitively();
  void FileListSortsByNameIgnoringCase();
  void FileListRefreshShowsNewFilesAndClearsSelection();
  void FileListFollowsTheFolderKeepingTheSelection();
  void SetListIndexClicksBeforeReturning();
  void UserSelectionClicks();
  void DirListShowsAncestorsThenSubfolders();
  void DirListPathIsCleaned_data();
  void DirListPathIsCleaned();
  void DirListRefusesWhatItCannotOpen();
  void DoubleClickOpensSubfolder();
  void EnterOpensAncestor();
  void DriveListStartsAtRootWithoutPseudoFileSystems();
  void DriveListChangedOnlyOnUserPick();
};

// Only a name ending in exactly ".txt" is listed; case, a leading dot and non-ASCII letters in the
// stem don't matter. So "qarku.txt.txt" is listed, while "qarku.txt.bak" ends in ".bak" and is
// not.
void ChooserListsTest::FileListMatchesTxtCaseSensitively_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("listed");
  QTest::newRow("plain") << "qarku.txt" << true;
  QTest::newRow("upper extension") << "qarku.TXT" << false;
  QTest::newRow("mixed extension") << "qarku.Txt" << false;
  QTest::newRow("upper name") << "QARKU.txt" << true;
  QTest::newRow("double extension") << "qarku.txt.txt" << true;
  QTest::newRow("extension not last") << "qarku.txt.bak" << false;
  QTest::newRow("hidden") << ".qarku.txt" << true;
  QTest::newRow("no dot") << "qarkutxt" << false;
  QTest::newRow("non-ASCII") << "qarkë.txt" << true;
}

void ChooserListsTest::FileListMatchesTxtCaseSensitively() {
  QFETCH(QString, name);
  QFETCH(bool, listed);
  QTemporaryDir folder;
  Touch(folder.filePath(name));
  // The folder's name also ends in ".txt", so the single-entry expectation holds only if folders
  // are skipped.
  QDir(folder.path()).mkdir("dosje.txt");  // a folder is never listed

  FileListBox list;
  list.SetPath(folder.path());

  QCOMPARE(Entries(list), listed ? QStringList{name} : QStringList{});
}

// "A.txt" and "a.txt" are equal ignoring case, and the upper-case one is expected first; "a.txt"
// precedes "a1.txt" because '.' sorts before '1'. List returns an empty string for -1 and for 5,
// one past the last of five rows.
void ChooserListsTest::FileListSortsByNameIgnoringCase() {
  QTemporaryDir folder;
  for (const char* name : {"b.txt", "a.txt", "C.txt", "A.txt", "a1.txt"}) {
    Touch(folder.filePath(name));
  }
  FileListBox list;
  list.SetPath(folder.path());

  QCOMPARE(list.Path(), folder.path());
  QCOMPARE(Entries(list), (QStringList{"A.txt", "a.txt", "a1.txt", "b.txt", "C.txt"}));
  QCOMPARE(list.List(-1), QString());
  QCOMPARE(list.List(5), QString());
}

void ChooserListsTest::FileListRefreshShowsNewFilesAndClearsSelection() {
  QTemporaryDir folder;
  Touch(folder.filePath("a.txt"));
  FileListBox list;
  list.SetPath(folder.path());
  list.SetListIndex(0);
  // Made after SetListIndex(0), whose own Clicked would otherwise be counted.
  QSignalSpy clicks(&list, &FileListBox::Clicked);

  Touch(folder.filePath("b.txt"));
  list.Refresh();

  QCOMPARE(Entries(list), (QStringList{"a.txt", "b.txt"}));
  // Refresh rereads the folder and drops the selection to -1 without a Clicked signal.
  QCOMPARE(list.ListIndex(), -1);
  QCOMPARE(clicks.count(), 0);
}

// The list watches its folder by itself: no Refresh is called. The selection follows the name
// c.txt rather than the row, moving from row 1 to row 2 when a.txt appears.
void ChooserListsTest::FileListFollowsTheFolderKeepingTheSelection() {
  QTemporaryDir folder;
  Touch(folder.filePath("b.txt"));
  Touch(folder.filePath("c.txt"));
  FileListBox list;
  list.SetPath(folder.path());
  list.SetListIndex(1);  // c.txt
  QSignalSpy clicks(&list, &FileListBox::Clicked);

  // Made beside the shown ones, before the selected one in the order.
  Touch(folder.filePath("a.txt"));
  // QTRY_COMPARE retries while processing events, up to its default timeout, because news of a
  // change on disk arrives later.
  QTRY_COMPARE(Entries(list), (QStringList{"a.txt", "b.txt", "c.txt"}));
  QCOMPARE(list.List(list.ListIndex()), QString("c.txt"));

  QVERIFY(QFile::rename(folder.filePath("b.txt"), folder.filePath("d.txt")));
  QTRY_COMPARE(Entries(list), (QStringList{"a.txt", "c.txt", "d.txt"}));
  QCOMPARE(list.List(list.ListIndex()), QString("c.txt"));

  // Renamed to something that is no circuit file, then the selected one
  // removed: nothing stays selected.
  QVERIFY(QFile::rename(folder.filePath("a.txt"), folder.filePath("a.zgj")));
  QTRY_COMPARE(Entries(list), (QStringList{"c.txt", "d.txt"}));
  QVERIFY(QFile::remove(folder.filePath("c.txt")));
  QTRY_COMPARE(Entries(list), QStringList{"d.txt"});
  // With the selected file gone, the index is -1 and no row is selected; none of these automatic
  // changes emits Clicked.
  QCOMPARE(list.ListIndex(), -1);
  QVERIFY(list.selectedItems().isEmpty());
  QCOMPARE(clicks.count(), 0);
}

void ChooserListsTest::SetListIndexClicksBeforeReturning() {
  QTemporaryDir folder;
  Touch(folder.filePath("a.txt"));
  Touch(folder.filePath("b.txt"));
  FileListBox list;
  list.SetPath(folder.path());
  QCOMPARE(list.ListIndex(), -1);
  QList<int> selected_at_click;
  // Same thread and a receiver, so the call is direct: it runs inside SetListIndex and sees the
  // index already set.
  connect(&list, &FileListBox::Clicked, &list, [&] { selected_at_click << list.ListIndex(); });

  list.SetListIndex(1);
  QCOMPARE(selected_at_click, QList<int>{1});
  list.SetListIndex(1);  // selected already: still a click, as a save needs
  QCOMPARE(selected_at_click, (QList<int>{1, 1}));
  list.SetListIndex(0);
  QCOMPARE(selected_at_click, (QList<int>{1, 1, 0}));

  // Clearing with -1 emits nothing; the later check that the list is still {1, 1, 0} also covers
  // this call.
  list.SetListIndex(-1);
  QCOMPARE(list.ListIndex(), -1);
  QVERIFY(list.selectedItems().isEmpty());
  list.SetListIndex(2);  // out of range: nothing happens
  QCOMPARE(list.ListIndex(), -1);
  QCOMPARE(selected_at_click, (QList<int>{1, 1, 0}));
}

void ChooserListsTest::UserSelectionClicks() {
  QTemporaryDir folder;
  Touch(folder.filePath("a.txt"));
  Touch(folder.filePath("b.txt"));
  FileListBox list;
  list.SetPath(folder.path());
  list.show();
  // The window must be exposed before mouse and key events reach real item positions.
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  QSignalSpy clicks(&list, &FileListBox::Clicked);

  // visualItemRect is in viewport coordinates, so the click goes to the viewport, not to the list
  // widget.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(1)).center());
  // A mouse click and an Up key each count as one user selection and each emit Clicked once.
  QCOMPARE(clicks.count(), 1);
  QCOMPARE(list.ListIndex(), 1);
  QTest::keyClick(&list, Qt::Key_Up);
  QCOMPARE(clicks.count(), 2);
  QCOMPARE(list.ListIndex(), 0);
}

void ChooserListsTest::DirListShowsAncestorsThenSubfolders() {
  QTemporaryDir folder;
  QDir dir(folder.path());
  for (const char* name : {"b", "A", "c"}) QVERIFY(dir.mkdir(name));
  Touch(folder.filePath("file.txt"));  // files are not folders

  DirListBox list;
  QVERIFY(list.SetPath(folder.path()));

  // "/tmp/xyz" shows "/", "tmp" indented once, "xyz" twice, then the
  // subfolders indented three times.
  const QStringList parts = folder.path().split('/', Qt::SkipEmptyParts);
  QStringList expected{"/"};
  for (int i = 0; i < parts.size(); ++i) {
    expected << QString(2 * (i + 1), ' ') + parts[i];
  }
  // One level below the current folder: for two parts, 2 * 3 = 6 spaces. Subfolders are expected
  // sorted ignoring case: A, b, c.
  const QString sub_indent(2 * (parts.size() + 1), ' ');
  expected << sub_indent + "A" << sub_indent + "b" << sub_indent + "c";
  QStringList shown;
  for (int i = 0; i < list.count(); ++i) shown << list.item(i)->text();
  QCOMPARE(shown, expected);
  // Row 0 is "/" and row i is parts[i - 1], so the current folder, the last part, sits at row
  // parts.size(): row 2 for "/tmp/xyz".
  QCOMPARE(list.currentRow(), parts.size());  // the current folder
}

// Each suffix is appended straight after the temporary path, so "//sub//" also doubles the
// separator at the join. The expected Path has the separators collapsed, the trailing one dropped
// and "." and ".." resolved.
void ChooserListsTest::DirListPathIsCleaned_data() {
  QTest::addColumn<QString>("relative");  // appended to the temporary folder
  QTest::addColumn<QString>("expected");  // relative to the temporary folder
  QTest::newRow("plain") << "/sub"
                         << "/sub";
  QTest::newRow("closing separator") << "/sub/"
                                     << "/sub";
  QTest::newRow("doubled separators") << "//sub//"
                                      << "/sub";
  QTest::newRow("dot dot") << "/sub/../sub/./"
                           << "/sub";
}

void ChooserListsTest::DirListPathIsCleaned() {
  QFETCH(QString, relative);
  QFETCH(QString, expected);
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkdir("sub"));
  DirListBox list;

  QVERIFY(list.SetPath(folder.path() + relative));

  QCOMPARE(list.Path(), folder.path() + expected);
}

void ChooserListsTest::DirListRefusesWhatItCannotOpen() {
  QTemporaryDir folder;
  Touch(folder.filePath("file.txt"));
  DirListBox list;
  QVERIFY(list.SetPath(folder.path()));
  // Made after the first SetPath, so the change that opened the folder is not counted.
  QSignalSpy changes(&list, &DirListBox::PathChanged);

  // A missing path and a file are both refused: SetPath returns false and Path stays put.
  QVERIFY(!list.SetPath(folder.filePath("missing")));
  QVERIFY(!list.SetPath(folder.filePath("file.txt")));
  QVERIFY(list.SetPath(folder.path()));  // the same folder: no change

  QCOMPARE(list.Path(), folder.path());
  QCOMPARE(changes.count(), 0);

  // At the root, "/" is both the only ancestor row and the current row, 0.
  QVERIFY(list.SetPath("/"));
  QCOMPARE(list.Path(), QString("/"));
  QCOMPARE(list.item(0)->text(), QString("/"));
  QCOMPARE(list.currentRow(), 0);
  QCOMPARE(changes.count(), 1);
  // "//" cleans to "/", the current path, so it is accepted without a second PathChanged.
  QVERIFY(list.SetPath("//"));
  QCOMPARE(list.Path(), QString("/"));
  QCOMPARE(changes.count(), 1);
}

void ChooserListsTest::DoubleClickOpensSubfolder() {
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkdir("nën dosje"));
  DirListBox list;
  QVERIFY(list.SetPath(folder.path()));
  // A tall window keeps the subfolder's row on screen, so its visualItemRect can be clicked
  // without scrolling.
  list.resize(300, 2000);
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  QSignalSpy changes(&list, &DirListBox::PathChanged);
  const QString sub = folder.path() + "/nën dosje";
  const int row = RowOfPath(list, sub);
  // Row 0 is always "/", so any subfolder row is above 0; -1 would mean the space or the non-ASCII
  // letter was lost from the stored path.
  QVERIFY(row > 0);

  const QPoint at = list.visualItemRect(list.item(row)).center();
  // A real double-click: a press and release, then the second press.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  QCOMPARE(changes.count(), 0);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);

  QCOMPARE(list.Path(), sub);
  QCOMPARE(changes.count(), 1);
}

void ChooserListsTest::EnterOpensAncestor() {
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkpath("a/b"));
  DirListBox list;
  QVERIFY(list.SetPath(folder.filePath("a/b")));
  QSignalSpy changes(&list, &DirListBox::PathChanged);

  // Setting the current row from code does not open it; only the key does.
  list.setCurrentRow(RowOfPath(list, folder.path()));
  QTest::keyClick(&list, Qt::Key_Return);
  QCOMPARE(list.Path(), folder.path());

  list.setCurrentRow(0);
  // Both Return and Enter open the current row; row 0 takes the list to the root, making two
  // changes in all.
  QTest::keyClick(&list, Qt::Key_Enter);
  QCOMPARE(list.Path(), QString("/"));
  QCOMPARE(changes.count(), 2);
}

void ChooserListsTest::DriveListStartsAtRootWithoutPseudoFileSystems() {
  DriveListBox drives;
  QStringList roots = Roots(drives);

  QVERIFY(!roots.isEmpty());
  QCOMPARE(roots.first(), QString("/"));
  // removeDuplicates returns how many it removed, so 0 means every root is listed once.
  QCOMPARE(roots.removeDuplicates(), 0);
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QByteArray type = volume.fileSystemType();
    // "/" is exempt and stays listed even if its type is one of these.
    if (volume.rootPath() != "/" && (type == "proc" || type == "sysfs" || type == "tmpfs" ||
                                     type == "devtmpfs" || type == "cgroup" || type == "cgroup2")) {
      QVERIFY2(!roots.contains(volume.rootPath()), qPrintable(volume.rootPath()));
    }
  }
  for (const QString& root : roots) {
    QVERIFY2(QFileInfo(root).isDir(), qPrintable(root));
    drives.SetDrive(root);
    // Refresh must keep any mounted root that was picked.
    drives.Refresh();
    QCOMPARE(drives.Drive(), root);
  }

  // A folder selects the volume that holds it: the longest listed root
  // that starts it.
  QTemporaryDir folder;
  drives.SetDrive(folder.path());
  // Starts at "/" because for the root, root + "/" is "//", which no cleaned path starts with.
  // Appending "/" stops "/home" from matching "/homework/x"; for "/home/x" with roots "/" and
  // "/home", holder becomes "/home".
  QString holder = "/";
  for (const QString& root : roots) {
    if (folder.path().startsWith(root + "/") && root.size() > holder.size()) holder = root;
  }
  QCOMPARE(drives.Drive(), holder);
}

void ChooserListsTest::DriveListChangedOnlyOnUserPick() {
  DriveListBox drives;
  // A second entry, so that a pick can change the volume on any machine.
  drives.addItem("elsewhere", "/elsewhere");
  QSignalSpy changes(&drives, &DriveListBox::Changed);

  drives.SetDrive("/elsewhere");  // from code
  QCOMPARE(drives.Drive(), QString("/elsewhere"));
  drives.SetDrive("/");
  // SetDrive from code never emits Changed.
  QCOMPARE(changes.count(), 0);

  // End moves to the last entry and activates it, as a user pick does.
  QTest::keyClick(&drives, Qt::Key_End);  // picked by the user
  QCOMPARE(drives.Drive(), QString("/elsewhere"));
  QCOMPARE(changes.count(), 1);
  // Activating the entry that is already current emits no second Changed.
  emit drives.activated(drives.currentIndex());  // the same volume again
  QCOMPARE(changes.count(), 1);

  drives.Refresh();  // "/elsewhere" is not mounted: back to the root
  QCOMPARE(drives.Drive(), QString("/"));
  QCOMPARE(changes.count(), 1);
}

// QTEST_MAIN makes the application object and runs the slots; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ChooserListsTest)
#include "chooser_lists_test.moc"
