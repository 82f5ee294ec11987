#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace volterna {

// The files of an exercise sheet in its folder: the circuit files
// ushtrimi-NN.txt, their results files ushtrimi-NN.zgj, ushtrimet.pdf and
// zgjidhjet.pdf. A sheet writes no other names, so these are what a new
// sheet would overwrite or leave stale beside it.

// The circuit file of exercise `number` (from 1): "ushtrimi-01.txt".
QString SheetCircuitName(int number);

// The names in `folder` that an exercise sheet writes, whatever stands
// there (a file, a link, even a folder), in the order a sheet writes them;
// none when the folder is missing.
QStringList SheetFilesIn(const QDir& folder);

// Removes each of `names` from `folder` (a link itself, never what it
// points to). Empty when all are gone; otherwise what could not be removed
// and why, in a sentence.
QString RemoveSheetFiles(const QDir& folder, const QStringList& names);

}  // namespace volterna
