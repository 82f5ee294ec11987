#pragma once

#include <QCommandLineOption>
#include <QString>
#include <optional>

#include "solve/solved_circuit.h"

namespace volterna {

// `--draw` (`-d`): write the drawing of each circuit file given as an SVG
// file beside it, without the window.
QCommandLineOption DrawOption();

// The SVG file of a circuit file: its path with ".txt" (in any letter case)
// replaced by ".svg",
// or with ".svg" added to a name that does not end in ".txt".
QString DrawingPath(const QString& circuitPath);

// Writes the drawing of the circuit file at `path`, its text as loading it
// into the window's field gives it, as the window draws it, with the
// results of `solved` when given (its calculation). What goes wrong is
// told on standard error: a file that cannot be read, a reading that
// stopped (where it stopped and why, whatever a calculation has said), an
// SVG file that cannot be written. True when the file was read whole and
// its drawing written.
bool DrawFile(const QString& path, const std::optional<SolvedCircuit>& solved);

}  // namespace volterna
