// What a screen reader says of each control. Controls with a caption that
// says what they do are known by it; the fields, the lists, the figures and
// the buttons captioned with a sign get a name, the figures a description of
// what they show.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/figure_box.h"
#include "widgets/file_list_box.h"
#include "widgets/image_box.h"
#include "widgets/picture_box.h"
#include "widgets/print_surface.h"
#include "widgets/schematic_box.h"
#include "window/form1.h"

namespace volterna {
namespace {

// An empty description is not set, so a control named without one keeps the accessible description
// it has.
void Name(QWidget& control, const QString& name, const QString& description = QString()) {
  control.setAccessibleName(name);
  if (!description.isEmpty()) control.setAccessibleDescription(description);
}

}  // namespace

// CmdSave, CmdStart and cmdexit are not named here, so they keep their captions as their names.
void Form1::NameControls() {
  Name(*Drive1, QStringLiteral("Lista e disqeve"));
  Name(*Dir1, QStringLiteral("Lista e dosjeve"));
  Name(*File, QStringLiteral("Lista e skedarëve të qarqeve"));
  Name(*TxtInerFile, QStringLiteral("Fusha e të dhënave të qarkut"));
  Name(*TxtAsName, QStringLiteral("Emri i qarkut"));
  Name(*CmdHelp, QStringLiteral("Ndihmë"));
  Name(*CmdX, QStringLiteral("Mbyll shembullin"));
  Name(*CmdShembulli, QStringLiteral("Shembull"));
  Name(*CmdNext, QStringLiteral("Hapi tjetër i shembullit"));
  // The surface shows either calculation results or the example's lines, and its description
  // covers both.
  Name(*surface_, QStringLiteral("Rezultatet e shtypura"),
       QStringLiteral("Rreshtat e shtypur në dritare: rezultatet e llogaritjes ose rreshtat e "
                      "shembullit."));

  // The description tells the general branch figure in words. It gives the impedance in series
  // with the voltage source and the current source in parallel, with the branch's current and
  // voltage directions between nodes A and B.
  Name(*ImgDegaePergjithesuar, QStringLiteral("Figura e degës së përgjithësuar"),
       QStringLiteral(
           "Dega e përgjithësuar ndërmjet nyjeve A dhe B. Lart, impedanca R + jX në seri me "
           "burimin e tensionit Er + jEi, me plusin nga B, dhe rryma İz drejt B. Poshtë, në "
           "paralel, burimi i rrymës Jr + jJi drejt B. Rryma e degës İd hyn në nyjen A; "
           "tensioni i degës U̇d shkon nga plusi te A në minusin te B."));
  // Each of the four cases is read out with the input line that describes it. The line's fields
  // are node, node, impedance, voltage source and current source, and a 0 marks an absent source,
  // as in "3, 5, 10+j2, 0, 0", a branch with only an impedance.
  Name(*ImgRastetEdeges, QStringLiteral("Figura e rasteve të degës"),
       QStringLiteral(
           "Katër degë të plotësuara. Nga nyja 5 te 2: burimi i rrymës 3 - j2 në paralel me "
           "burimin e tensionit 50 + j20 në seri me impedancën 20 + j5, rreshti "
           "\"5, 2, 20 + j5, 50+j20, 3-j2\". Nga 3 te 5: vetëm impedanca 10 + j2, rreshti "
           "\"3, 5, 10+j2, 0, 0\". Nga 4 te 1: impedanca 20 - j3 në seri me burimin e tensionit "
           "12 + j2, rreshti \"4, 1, 20- j3, 12+j2,  0\". Nga 2 te 3: rezistenca 30 në paralel "
           "me burimin e rrymës 2 + j1, rreshti \"2, 3, 30, 0, 2+j1\"."));
  // The description ends by telling that a click on the figure ends the program.
  Name(*img_DegetAnormale, QStringLiteral("Figura e degëve të veçanta"),
       QStringLiteral(
           "Përpiquni të shfrytëzoni këtë program për të llogaritur qarqe që kanë dhe degë si "
           "në rastet e mëposhtme. (Udhëzim: Shfrytëzoni transferimin e burimeve.) Nyjet A dhe "
           "B të lidhura vetëm nga burimi i tensionit Er + jEi; nyjet C dhe D vetëm nga burimi "
           "i rrymës Jr + jJi. Një klikim mbi figurë mbyll programin."));
  // The 5 nodes and 8 branches match the counts that the walk-through's lines give on steps 5 and
  // 13.
  Name(*PicShembulli, QStringLiteral("Figura e qarkut të shembullit"),
       QStringLiteral("Qarku i shembullit me 5 nyje dhe 8 degë; në çdo hap shënohet ajo që "
                      "përshkruan rreshti i ri."));
  // The description holds only while the graphic results option is chosen, the case in which the
  // diagram is drawn.
  Name(*Pic, QStringLiteral("Diagrami fazor i rrymave të degëve"),
       QStringLiteral("Fazorët e rrymave të degëve të qarkut të llogaritur, kur janë zgjedhur "
                      "rezultatet grafike."));
  // Its description is the drawing told in words, each time it is drawn.
  Name(*PicSkema, QStringLiteral("Skema e qarkut"));
}

}  // namespace volterna
