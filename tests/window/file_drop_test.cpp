// Files dropped on the window from a file manager: a circuit file opens as a
// click in the file list would, anything else is turned away.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>
#include <QtTest>

#include "support/calculation_window.h"
#include "support/delivered_drop.h"
#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/file_list_box.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::DeliverDrop;
using volterna::testing::WriteBytes;

namespace {

// A drag of `files` from outside the program, dropped at `point` (pixels on
// the window) as the platform delivers it; whether the drop was taken.
bool DropFiles(CalculationWindow& w, QPoint point, const QStringList& files) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& file : files) urls << QUrl::fromLocalFile(file);
  data.setUrls(urls);
  return DeliverDrop(w.form, point, data, Qt::CopyAction);
}

}  // namespace

class FileDropTest : public QObject {
  Q_OBJECT

 private slots:
  void droppedFileOpensOrIsTurnedAway_data();
  void droppedFileOpensOrIsTurnedAway();
  void droppedFileOpensBeforeTheListShowsIt();
};

void FileDropTest::droppedFileOpensOrIsTurnedAway_data() {
  QTest::addColumn<QPoint>("point");       // pixels on the window
  QTest::addColumn<QStringList>("files");  // in the folder "tjeter"
  QTest::addColumn<bool>("opens");

  const QStringList circuit{"qarku.txt"};
  QTest::newRow("bare surface") << QPoint(30, 301) << circuit << true;
  QTest::newRow("input field") << QPoint(309, 117) << circuit << true;
  QTest::newRow("name field") << QPoint(350, 233) << circuit << true;
  QTest::newRow("diagram") << QPoint(300, 500) << circuit << true;
  QTest::newRow("results file") << QPoint(30, 301) << QStringList{"qarku.zgj"} << false;
  QTest::newRow("results file on the input field")
      << QPoint(309, 117) << QStringList{"qarku.zgj"} << false;
  QTest::newRow("two circuit files")
      << QPoint(30, 301) << QStringList{"qarku.txt", "b.txt"} << false;
}

void FileDropTest::droppedFileOpensOrIsTurnedAway() {
  QFETCH(QPoint, point);
  QFETCH(QStringList, files);
  QFETCH(bool, opens);

  CalculationWindow w;
  QVERIFY(w.Ready());
  const QString other = w.root.path() + "/tjeter";
  QVERIFY(QDir().mkdir(other));
  for (const char* name : {"a.txt", "b.txt", "qarku.txt", "qarku.zgj"}) {
    QVERIFY(WriteBytes(other + "/" + name, "numri\r\n2\r\n"));
  }
  QVERIFY(WriteBytes(other + "/qarku.txt", "num\xEBri i nyjeve:\r\n5\r\n"));
  w.Find("Pic")->show();
  auto* field = w.Find<QPlainTextEdit>("TxtInerFile");
  const QString fieldBefore = field->toPlainText();
  QStringList paths;
  for (const QString& name : files) paths << other + "/" + name;

  QCOMPARE(DropFiles(w, point, paths), opens);
  // A dropped file opens once the drop is over.
  QCoreApplication::sendPostedEvents();

  auto* drive = w.Find<DriveListBox>("Drive1");
  auto* folders = w.Find<DirListBox>("Dir1");
  auto* list = w.Find<FileListBox>("File");
  if (!opens) {
    QCOMPARE(w.Find<QLabel>("LblEmerFile")->text(), QString("File Name"));
    QCOMPARE(field->toPlainText(), fieldBefore);
    QCOMPARE(folders->Path(), w.folder);
    QCOMPARE(list->Path(), w.folder);
    return;
  }
  QVERIFY(other.startsWith(drive->Drive()));
  QCOMPARE(folders->Path(), other);
  QCOMPARE(list->Path(), other);
  QCOMPARE(list->ListIndex(), 2);  // a.txt, b.txt, qarku.txt
  QCOMPARE(w.Find<QLabel>("LblEmerFile")->text(), other + "/qarku.txt");
  QCOMPARE(field->toPlainText(), QString::fromUtf8("numëri i nyjeve:\n5\n"));
}

void FileDropTest::droppedFileOpensBeforeTheListShowsIt() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  // Made in the folder the list shows, and dropped before the list has
  // heard of it.
  QVERIFY(WriteBytes(w.InFolder("i_ri.txt"), "numri\r\n"));
  auto* list = w.Find<FileListBox>("File");
  QCOMPARE(list->ListCount(), 0);

  QVERIFY(DropFiles(w, QPoint(30, 301), {w.InFolder("i_ri.txt")}));
  QCoreApplication::sendPostedEvents();

  QCOMPARE(w.Find<QLabel>("LblEmerFile")->text(), w.InFolder("i_ri.txt"));
  QCOMPARE(list->List(list->ListIndex()), QString("i_ri.txt"));
  QCOMPARE(w.Find<QPlainTextEdit>("TxtInerFile")->toPlainText(), QString("numri\n"));
}

QTEST_MAIN(FileDropTest)
#include "file_drop_test.moc"
