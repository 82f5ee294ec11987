/*
 * Keeps a list of figure names, looked up by index with at().
 */
#include "widgets/figure_store.h"

namespace volterna {

FigureStore::FigureStore(const QStringList& figures, QWidget* parent)
    : QFrame(parent), figures_(figures) {}

}  // namespace volterna
