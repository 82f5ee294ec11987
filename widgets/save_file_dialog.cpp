#include "save_file_dialog.h"

#include <QFileDialog>

namespace volterna {
namespace {

ScriptedSaveFileDialogs* scripted = nullptr;

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter) {
  if (scripted != nullptr) return scripted->Answer(proposed);
  return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

ScriptedSaveFileDialogs::ScriptedSaveFileDialogs() : outer_(scripted) { scripted = this; }

ScriptedSaveFileDialogs::~ScriptedSaveFileDialogs() { scripted = outer_; }

QString ScriptedSaveFileDialogs::Answer(const QString& proposed) {
  proposed_ << proposed;
  return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

}  // namespace volterna
