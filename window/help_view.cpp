// The help view (the worked branch cases and the instructions label) and its
// toggle, "?" or a click on the generalized-branch figure. Either hides the
// example.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "widgets/figure_box.h"
#include "widgets/image_box.h"
#include "widgets/print_surface.h"
#include "window/form1.h"

namespace volterna {

void Form1::CmdHelp_Click() { ImgDegaePergjithesuar_Click(); }

void Form1::ImgDegaePergjithesuar_Click() {
  TxtInerFile->setFocus();
  PicShembulli->hide();
  if (!ImgRastetEdeges->isHidden()) {
    ImgRastetEdeges->hide();
    Timer1->stop();
    LblSqarime->hide();
    return;
  }
  ImgRastetEdeges->show();
  surface_->Clear();
  img_DegetAnormale->hide();
  LblSqarime->show();
  StartAnimation();
}

}  // namespace volterna
