/*
 * Checks that OnClick gives a plain child widget a click handler that fires only for a left-button
 * press followed by a release over that widget. Each data row presses at (10,10) inside a 100 by
 * 100 child of a 200 by 100 window, then varies the button and the release point; (130,20) lies
 * beside the child but still inside the window.
 */
#include <QTest>
#include <QWidget>

#include "widgets/click.h"

// A click on a control without a click of its own: the left button pressed
// on it and released over it.
class ClickTest : public QObject {
  Q_OBJECT

 private slots:
  void clickNeedsTheLeftButtonPressedAndReleasedOverTheControl_data();
  void clickNeedsTheLeftButtonPressedAndReleasedOverTheControl();
};

void ClickTest::clickNeedsTheLeftButtonPressedAndReleasedOverTheControl_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QPoint>("release");
  QTest::addColumn<int>("clicks");
  QTest::newRow("left, released over it") << Qt::LeftButton << QPoint(30, 20) << 1;
  QTest::newRow("left, released beside it") << Qt::LeftButton << QPoint(130, 20) << 0;
  QTest::newRow("right, released over it") << Qt::RightButton << QPoint(30, 20) << 0;
}

void ClickTest::clickNeedsTheLeftButtonPressedAndReleasedOverTheControl() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(QPoint, release);
  QFETCH(int, clicks);
  QWidget window;
  window.resize(200, 100);
  auto* image = new QWidget(&window);
  image->setGeometry(0, 0, 100, 100);
  int clicked = 0;
  volterna::OnClick(*image, [&clicked] { ++clicked; });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // Both events go to the child itself, and the release point is given in its coordinates, so the
  // zero-click row passes only if the handler tests the release point against the child's
  // rectangle.
  QTest::mousePress(image, button, {}, QPoint(10, 10));
  QTest::mouseRelease(image, button, {}, release);

  QCOMPARE(clicked, clicks);
}

QTEST_MAIN(ClickTest)
#include "click_test.moc"
