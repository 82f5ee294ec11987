#include "translations/qt_texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace volterna {

bool ShowQtTextsInAlbanian(QCoreApplication& application) {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  // Qt has no Albanian texts of its own; the program carries them.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral(":/translations/qt_sq.qm"))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace volterna
