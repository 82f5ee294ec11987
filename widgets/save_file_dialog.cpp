#include "widgets/save_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace volterna {
namespace {

ScriptedSaveFileDialogs* scripted = nullptr;

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter) {
  if (scripted != nullptr) return scripted->Answer(proposed);
  QFileDialog dialog(parent, caption, proposed, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without a suffix gets the proposed file's, before the
  // dialog asks whether to replace a file of that name.
  dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

ScriptedSaveFileDialogs::ScriptedSaveFileDialogs() : outer_(scripted) { scripted = this; }

ScriptedSaveFileDialogs::~ScriptedSaveFileDialogs() { scripted = outer_; }

QString ScriptedSaveFileDialogs::Answer(const QString& proposed) {
  proposed_ << proposed;
  return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

}  // namespace volterna
