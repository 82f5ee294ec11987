// A PDF file without its creation date: the entry cut out of a file that
// Qt's writer made, and the cross-references still pointing at every object
// (qpdf's own check reads them).

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "paper/undated_pdf.h"
#include "support/pdf_tools.h"
#include "support/qt_files.h"

using namespace volterna;

namespace {

// A two-page file with text, as Qt's writer makes it.
QByteArray WrittenPdf() {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("Prova"));
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("Faqja e parë"));
    writer.newPage();
    painter.drawText(QPointF(100, 100), QStringLiteral("Faqja e dytë"));
  }
  return buffer.data();
}

}  // namespace

class UndatedPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void dateCutOutAndCrossReferencesMoved();
  void fileNotLaidOutAsExpected();
};

void UndatedPdfTest::dateCutOutAndCrossReferencesMoved() {
  const QByteArray dated = WrittenPdf();
  const qsizetype entry = dated.indexOf("\n/CreationDate (D:");
  QVERIFY(entry > 0);
  const qsizetype entryLength = dated.indexOf(')', entry) + 1 - entry;
  const std::optional<QByteArray> undated = WithoutCreationDate(dated);
  QVERIFY(undated);
  QVERIFY(!undated->contains("CreationDate"));
  QCOMPARE(undated->size(), dated.size() - entryLength);
  // What stood after the entry is all there, moved up.
  QCOMPARE(undated->mid(entry, 200), dated.mid(entry + entryLength, 200));
  QTemporaryDir folder;
  const QString path = folder.filePath("pa-date.pdf");
  QVERIFY(testing::WriteBytes(path, *undated));
  const QString problems = testing::QpdfProblems(path);
  QVERIFY2(problems.isEmpty(), qPrintable(problems));
  const QStringList pages = testing::PdfPageTexts(path);
  QCOMPARE(pages.size(), 2);
  QVERIFY(pages[1].contains(QStringLiteral("Faqja e dytë")));
}

// Without the entry, or without the table, nothing is given rather than a
// broken file.
void UndatedPdfTest::fileNotLaidOutAsExpected() {
  const QByteArray dated = WrittenPdf();
  QByteArray noDate = dated;
  noDate.replace("/CreationDate", "/CreationDatum");
  QVERIFY(!WithoutCreationDate(noDate));
  QByteArray noTable = dated;
  noTable.replace("\nxref\n", "\nxrof\n");
  QVERIFY(!WithoutCreationDate(noTable));
  QVERIFY(!WithoutCreationDate(QByteArray("%PDF-1.4\n")));
}

QTEST_MAIN(UndatedPdfTest)
#include "undated_pdf_test.moc"
