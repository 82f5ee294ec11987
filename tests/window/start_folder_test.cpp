/*
 * Tests StartFolder: an existing program folder comes back unchanged, while a missing path, a
 * regular file or a folder without write permission gives the home path instead. initTestCase
 * records whether permissions are enforced, and the read-only case is skipped when they are not.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "support/file_permissions.h"
#include "window/start_folder.h"

class StartFolderTest : public QObject {
  Q_OBJECT

 private slots:
  // Root may write anywhere; give that up so a read-only folder is one.
  void initTestCase() { permissionsHold_ = volterna::testing::EnforceFilePermissions(); }
  void programFolderWhenWritableElseHome();
  void readOnlyProgramFolderGivesHome();

 private:
  // Set by initTestCase, which QtTest runs before the other slots.
  bool permissionsHold_ = false;
};

void StartFolderTest::programFolderWhenWritableElseHome() {
  // Only compared as a string; this folder need not exist.
  const QString home = QStringLiteral("/home/perdoruesi");
  QTemporaryDir writable;
  QVERIFY(writable.isValid());
  QTemporaryFile file;
  // Opening creates the file on disk, so the third check sees a regular file and not a missing
  // path.
  QVERIFY(file.open());

  QCOMPARE(volterna::StartFolder(writable.path(), home), writable.path());
  QCOMPARE(volterna::StartFolder(writable.filePath(QStringLiteral("nuk-ekziston")), home), home);
  QCOMPARE(volterna::StartFolder(file.fileName(), home), home);
}

void StartFolderTest::readOnlyProgramFolderGivesHome() {
  QTemporaryDir installed;
  QVERIFY(installed.isValid());
  // Read and execute only, with no write bit for the owner or others.
  QVERIFY(QFile::setPermissions(
      installed.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  // Skipped here, after the permissions are set, when they would not stop writing anyway.
  if (!permissionsHold_) QSKIP("file permissions are not enforced here");
  QCOMPARE(volterna::StartFolder(installed.path(), QStringLiteral("/home/perdoruesi")),
           QStringLiteral("/home/perdoruesi"));
}

QTEST_MAIN(StartFolderTest)
#include "start_folder_test.moc"
