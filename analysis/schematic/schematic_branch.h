#pragma once

#include <string>
#include <vector>

#include "schematic/schematic_circuit.h"
#include "schematic/schematic_symbols.h"

namespace volterna {

// One branch of the drawing, in a column of its own: its elements along a
// vertical wire between the bars of its two nodes, or, for a loop, up from
// its bar and back down beside; beside the wire, a row for its number and,
// with results, its current, by a current arrow on the wire (the arrow
// alone on a sheet without results). The row lies
// next to the bar the branch leaves (for a loop, the bar it stands on), its
// elements beyond it.

// The elements of a branch, measured along its wire.
struct BranchStack {
  double impedance = 0;  // the resistor and the coil or capacitor
  double emf = 0;
  double series = 0;  // both, with the room between them
  bool source = false;
  double height = 0;  // with the current source's parallel path
};

BranchStack MeasureStack(const SchematicBranch& branch);

// What a branch writes beside its wire, and how wide each text is.
struct BranchTexts {
  std::string number;
  std::string current;  // empty without results
  double numberWidth = 0;
  double currentWidth = 0;
  double impedanceWidth = 0;
  double emfWidth = 0;
  double sourceWidth = 0;
};

struct BranchPlace {
  const SchematicBranch* branch = nullptr;
  const BranchStack* stack = nullptr;
  const BranchTexts* texts = nullptr;
  bool arrow = false;  // the reference direction's arrow on the wire
  double x = 0;        // the wire
  double top = 0;      // the centre line of the upper bar, or of a loop's bar
  double bottom = 0;   // of the lower bar; a loop's bar again
  bool down = true;    // node B is the lower one
};

// How far right of its wire a loop's return wire stands.
double LoopWidth(const BranchStack& stack);

// How far a branch hangs below its upper bar, or a loop stands above its
// bar, before the next bar may come.
double Hang(const BranchStack& stack);
double Stand(const BranchStack& stack);

// What a branch takes beside its wire: horizontal bands, x measured from
// the wire (left negative), that neighbouring columns must keep clear of.
struct Band {
  double top = 0;
  double bottom = 0;
  double left = 0;
  double right = 0;
};
std::vector<Band> BranchBands(const BranchPlace& place);

void DrawBranch(Items& items, const BranchPlace& place);

}  // namespace volterna
