// What a screen reader finds in the started window: every control with a
// name, the figures with a description, and the printed results as text.
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QSet>
#include <QtTest>

#include "support/calculation_window.h"
#include "widgets/print_surface.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::DataFile;
using volterna::testing::TableLines;

namespace {

// Every interface reachable from `root`, depth first.
void Walk(QAccessibleInterface* root, QList<QAccessibleInterface*>& found) {
  found.append(root);
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* child = root->child(i)) Walk(child, found);
  }
}

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyVisibleControlIsNamed();
  void figuresAreDescribedGraphics();
  void printedResultsAreReadableText();
};

void AccessibilityTest::everyVisibleControlIsNamed() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  // The instructions label is blank for one timer interval after start.
  QTRY_VERIFY(!w.Find<QLabel>("LblSqarime")->text().isEmpty());

  QList<QAccessibleInterface*> tree;
  Walk(Accessible(&w.form), tree);
  QSet<QObject*> reached;
  for (QAccessibleInterface* node : tree) reached.insert(node->object());

  QSet<QWidget*> checked;
  for (QWidget* control : w.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisible()) continue;
    checked.insert(control);
    const QString label = control->objectName().isEmpty() ? control->metaObject()->className()
                                                          : control->objectName();
    QVERIFY2(reached.contains(control), qPrintable(label));
    QAccessibleInterface* node = Accessible(control);
    QVERIFY2(!node->state().invisible, qPrintable(label));
    QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(label));
  }
  // The walk met the fields, the lists, a figure and the print surface.
  for (const char* name :
       {"TxtInerFile", "TxtAsName", "Drive1", "Dir1", "File", "ImgRastetEdeges"}) {
    QVERIFY2(checked.contains(w.Find(name)), name);
  }
  QVERIFY(checked.contains(w.form.findChild<PrintSurface*>()));
  // A caption that says what the control does is its name.
  QCOMPARE(Accessible(w.Find("CmdStart"))->text(QAccessible::Name), QString("Llogarit qarkun"));
  QCOMPARE(Accessible(w.Find("optRezGraf"))->text(QAccessible::Name), QString("grafike"));
}

void AccessibilityTest::figuresAreDescribedGraphics() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  for (const char* name :
       {"ImgDegaePergjithesuar", "ImgRastetEdeges", "img_DegetAnormale", "Pic"}) {
    QAccessibleInterface* figure = Accessible(w.Find(name));
    QCOMPARE(figure->role(), QAccessible::Graphic);
    QVERIFY2(!figure->text(QAccessible::Name).isEmpty(), name);
    QVERIFY2(figure->text(QAccessible::Description).size() > 40, name);
  }
  QVERIFY(!Accessible(w.Find("PicShembulli"))->text(QAccessible::Description).isEmpty());
}

void AccessibilityTest::printedResultsAreReadableText() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  QAccessibleTextInterface* text = Accessible(w.form.findChild<PrintSurface*>())->textInterface();
  QVERIFY(text);
  QCOMPARE(text->characterCount(), 0);

  w.Load("shembulli.txt", DataFile("example.txt"));
  w.Calculate();

  // The tables of the results file, line for line, the blanks between the
  // columns included.
  const QStringList expected = TableLines(DataFile("example.zgj"));
  QCOMPARE(text->text(0, text->characterCount()).split('\n'), expected);
  QCOMPARE(text->text(0, 9), QString(9, ' '));

  QTest::mouseClick(w.Find<QWidget>("cmdexit"), Qt::LeftButton);
  QCOMPARE(text->characterCount(), 0);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
