#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QContextMenuEvent;

namespace volterna {

class OptionButton;
class PictureBox;
class WindowCalculation;

// The results on paper: the results area's context menu offers the latest
// calculation's results as a PDF file and to the printer, as they were
// calculated, whatever the window shows now.
class ResultsExport : public QObject {
 public:
  struct Controls {
    QAction& savePdf;           // mnuRuajPdf
    QAction& print;             // mnuShtyp
    const PictureBox& diagram;  // Pic, part of the results area
    const OptionButton& top;    // optRezNum, whose top is the area's
  };

  // Takes the context menus that `window`'s controls leave to it.
  ResultsExport(QWidget& window, const Controls& controls, const WindowCalculation& calculation);

 private:
  // The entries are offered while the latest calculation reached its results.
  void EnableExport();
  // Whether a point of the window (in its pixels) lies in the results area.
  bool InResultsArea(QPoint position) const;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ShowMenu(const QContextMenuEvent& event);
  void SavePdf();
  void Print();

  QWidget& window_;
  Controls controls_;
  const WindowCalculation& calculation_;
};

}  // namespace volterna
