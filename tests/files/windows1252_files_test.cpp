/*
 * Checks the Windows-1252 text functions and the results file of `Windows1252FileStore` against
 * real files in a temporary folder. Writes encode the text and replace the file, and reads decode
 * the whole file. Missing, unreadable or folder paths read as `std::nullopt`. A results file
 * gathers text, blanks and line ends, and replaces the target only when `Commit` succeeds. The
 * `ReadOnlyFolder` fixture removes write permission from the folder to show that each failure
 * leaves the old file's bytes in place.
 */
#include "files/windows1252_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

#include "files/windows1252_file_store.h"
#include "support/file_permissions.h"

namespace volterna {
namespace {

// Each test gets its own temporary folder, which is removed with the fixture, and a fresh store.
class Windows1252Files : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  // The ASSERTs here only leave this helper, so the calling test carries on after a failed write.
  static void PutBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // Returns `std::nullopt` when the file cannot be opened, so a missing file never compares equal
  // to an empty one.
  static std::optional<QByteArray> BytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
  }

  QTemporaryDir folder_;
  Windows1252FileStore store_;
};

TEST_F(Windows1252Files, WritesTheTextAsGivenInWindows1252ReplacingTheOldFile) {
  const QString path = PathOf("qarku.txt");
  // The old text is longer than the new one, so any leftover tail would show in the bytes that are
  // checked.
  PutBytes(path, "an older and longer circuit text");

  ASSERT_TRUE(WriteWindows1252Text(path, QStringLiteral(u"numëri i nyjeve:\r\n5 ç ő →\r\n")));

  // "ë" and "ç" become single bytes, while "ő" and "→" are outside the code page and each become
  // one "?".
  EXPECT_EQ(BytesOf(path), QByteArray("num\xEBri i nyjeve:\r\n5 \xE7 ? ?\r\n"));
}

TEST_F(Windows1252Files, ReadsTheWholeFileDecodedWithItsLineEndsUntouched) {
  const QString path = PathOf("qarku.txt");
  // A CR LF, a bare LF and a bare CR all come back unchanged, and byte 0x80 decodes to the euro
  // sign.
  PutBytes(path, "num\xEBri i deg\xEBve:\r\n8\nfund\r\x80");

  EXPECT_EQ(ReadWindows1252Text(path), QStringLiteral(u"numëri i degëve:\r\n8\nfund\r€"));
  // The store hands text out as UTF-8: "ë" is C3 AB and "€" is E2 82 AC.
  EXPECT_EQ(store_.ReadText(path.toStdString()),
            std::string("num\xC3\xABri i deg\xC3\xABve:\r\n8\nfund\r\xE2\x82\xAC"));
}

TEST_F(Windows1252Files, AnEmptyFileReadsAsEmptyText) {
  const QString path = PathOf("bosh.txt");
  PutBytes(path, QByteArray());

  // An empty file reads as an empty text, not as nothing.
  EXPECT_EQ(ReadWindows1252Text(path), QString());
  EXPECT_EQ(store_.ReadText(path.toStdString()), std::string());
}

TEST_F(Windows1252Files, MissingFilesAndFoldersReadAsNothing) {
  // A missing file, the folder itself and an empty path all read as nothing through both
  // functions.
  for (const QString& path : {PathOf("mungon.txt"), folder_.path(), QString()}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(ReadWindows1252Text(path), std::nullopt);
    EXPECT_EQ(store_.ReadText(path.toStdString()), std::nullopt);
  }
}

TEST_F(Windows1252Files, ResultsFileEncodesItemsWithBlanksAndCrLf) {
  const QString path = PathOf("qarku.zgj");
  std::unique_ptr<ResultsFile> results = store_.CreateResults(path.toStdString());
  ASSERT_NE(results, nullptr);

  // The results file takes UTF-8 text and writes it encoded.
  results->WriteText("Rezultatet e llogaritjes:");
  results->EndLine();
  results->EndLine();
  // The expected bytes show 9 blanks here and 1 blank at the second call, matching the first
  // argument of each call.
  results->WriteBlanks(9, 10);
  results->WriteText("num\xC3\xABri \xC3\xA7");  // "numëri ç" in UTF-8
  results->WriteBlanks(1, 20);
  results->WriteText("\xC5\x91\xE2\x86\x92");  // "ő→", outside the code page
  results->EndLine();
  ASSERT_TRUE(results->Commit());

  // Each EndLine writes CR LF.
  EXPECT_EQ(BytesOf(path), QByteArray("Rezultatet e llogaritjes:\r\n\r\n"
                                      "         num\xEBri \xE7 ??\r\n"));
}

TEST_F(Windows1252Files, ResultsReplaceTheOldFileOnlyWhenCommitted) {
  const QString path = PathOf("qarku.zgj");
  PutBytes(path, "previous results");

  {
    // Destroyed without a Commit, so the previous results must survive.
    std::unique_ptr<ResultsFile> abandoned = store_.CreateResults(path.toStdString());
    ASSERT_NE(abandoned, nullptr);
    abandoned->WriteText("never committed");
    abandoned->EndLine();
  }
  EXPECT_EQ(BytesOf(path), QByteArray("previous results"));

  std::unique_ptr<ResultsFile> results = store_.CreateResults(path.toStdString());
  ASSERT_NE(results, nullptr);
  results->WriteText("new");
  // Text already written is not yet visible in the target file.
  EXPECT_EQ(BytesOf(path), QByteArray("previous results"));
  ASSERT_TRUE(results->Commit());
  EXPECT_EQ(BytesOf(path), QByteArray("new"));
  // The commit leaves no other file behind in the folder.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"qarku.zgj"});
}

TEST_F(Windows1252Files, ResultsGetTheOldFilesPermissionsOrThoseOfANewFile) {
  // A new results file is made like any new file (not private to its owner,
  // as a temporary file would be); a replaced one keeps its permissions.
  const QString fresh = PathOf("fresh.zgj");
  // A file written in the usual way gives the permissions that a new results file must match.
  PutBytes(PathOf("plain.txt"), "x");
  std::unique_ptr<ResultsFile> created = store_.CreateResults(fresh.toStdString());
  ASSERT_NE(created, nullptr);
  ASSERT_TRUE(created->Commit());
  EXPECT_EQ(QFile::permissions(fresh), QFile::permissions(PathOf("plain.txt")));

  const QString kept = PathOf("kept.zgj");
  PutBytes(kept, "old");
  const QFile::Permissions readOnlyForOthers =
      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(kept, readOnlyForOthers));
  std::unique_ptr<ResultsFile> replacing = store_.CreateResults(kept.toStdString());
  ASSERT_NE(replacing, nullptr);
  ASSERT_TRUE(replacing->Commit());
  // Replacing an existing file keeps its permissions instead of those of a new file.
  EXPECT_EQ(QFile::permissions(kept), readOnlyForOthers);
}

TEST_F(Windows1252Files, ResultsCannotBeCreatedInAMissingFolder) {
  // A missing parent folder gives a null results file rather than a folder being created.
  EXPECT_EQ(store_.CreateResults(PathOf("mungon/qarku.zgj").toStdString()), nullptr);
}

// Needs file permissions to hold, which the fixture arranges even for root.
class ReadOnlyFolder : public Windows1252Files {
 protected:
  // Checked once for the whole suite; without enforced permissions every test of the suite is
  // skipped.
  static void SetUpTestSuite() { permissionsHold_ = testing::EnforceFilePermissions(); }

  void SetUp() override {
    if (!permissionsHold_) GTEST_SKIP() << "file permissions are not enforced here";
    circuit_ = PathOf("qarku.txt");
    results_ = PathOf("qarku.zgj");
    PutBytes(circuit_, "old circuit\r\n");
    PutBytes(results_, "old results\r\n");
  }

  // Write permission is restored so that the temporary folder can be deleted.
  void TearDown() override { MakeWritable(); }

  // Only the folder loses write permission; the files in it keep theirs.
  void MakeReadOnly() const {
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
  }
  void MakeWritable() const {
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  static inline bool permissionsHold_ = false;
  QString circuit_;
  QString results_;
};

TEST_F(ReadOnlyFolder, FailedCircuitWriteLeavesTheOldFile) {
  MakeReadOnly();

  // The circuit file itself is still writable, yet the write fails and the old bytes stay.
  EXPECT_FALSE(WriteWindows1252Text(circuit_, QStringLiteral("new circuit\r\n")));

  EXPECT_EQ(BytesOf(circuit_), QByteArray("old circuit\r\n"));
}

TEST_F(ReadOnlyFolder, ResultsCannotBeCreatedAndTheOldFileStays) {
  MakeReadOnly();

  EXPECT_EQ(store_.CreateResults(results_.toStdString()), nullptr);

  EXPECT_EQ(BytesOf(results_), QByteArray("old results\r\n"));
}

TEST_F(ReadOnlyFolder, FailedCommitReturnsFalseAndLeavesTheOldFile) {
  // Created while the folder is still writable, so only the Commit meets the read-only folder.
  std::unique_ptr<ResultsFile> results = store_.CreateResults(results_.toStdString());
  ASSERT_NE(results, nullptr);
  results->WriteText("new results");
  results->EndLine();
  MakeReadOnly();

  EXPECT_FALSE(results->Commit());

  EXPECT_EQ(BytesOf(results_), QByteArray("old results\r\n"));
}

TEST_F(ReadOnlyFolder, UnreadableFileReadsAsNothing) {
  // The owner may write but not read, so opening for reading fails while the folder stays
  // writable.
  ASSERT_TRUE(QFile::setPermissions(circuit_, QFile::WriteOwner));

  EXPECT_EQ(ReadWindows1252Text(circuit_), std::nullopt);
  EXPECT_EQ(store_.ReadText(circuit_.toStdString()), std::nullopt);
}

}  // namespace
}  // namespace volterna
