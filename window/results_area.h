#pragma once

class QLabel;

namespace volterna {

class FigureBox;
class ImageBox;
class PrintSurface;

// The results area below the result options and what takes turns in it: the
// printed text, the worked example's figure (PicShembulli), the instructions
// (LblSqarime), the branch cases (ImgRastetEdeges) and the closing figure
// (img_DegetAnormale).
struct ResultsArea {
  PrintSurface& surface;
  FigureBox& example;
  QLabel& instructions;
  ImageBox& branchCases;
  ImageBox& closingFigure;
};

}  // namespace volterna
