#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

namespace volterna {

// A hidden store of figures by index, from which a FigureBox is given the one
// to show. It holds the figures' names only; each is read where it is shown.
class FigureStore : public QFrame {
  Q_OBJECT

 public:
  explicit FigureStore(const QStringList& figures, QWidget* parent = nullptr);

  const QString& Figure(int index) const { return figures_.at(index); }

 private:
  QStringList figures_;
};

}  // namespace volterna
