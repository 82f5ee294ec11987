#pragma once

// Circuit files as the tests write them, and the messages that calculating
// them shows; plain C++, UTF-8.

#include <string>
#include <vector>

namespace volterna::testing {

// A circuit file: the lines joined by CR LF, the last one ended too.
std::string CircuitFile(const std::vector<std::string>& lines);

// The six header lines of a circuit file followed by the branch lines.
std::string CircuitFile(const std::string& nodes, const std::string& branches,
                        const std::vector<std::string>& branchLines);

// The built-in example circuit (5 nodes, 8 branches).
std::vector<std::string> ExampleBranchLines();
std::string ExampleCircuitFile();

// Nodes 1, 2 and 3 in a loop of resistors with an EMF and no path of
// branches to node 5; nodes 4 and 5 joined by a branch with an EMF (5 nodes,
// 4 branches). Its equations have no unique solution; eliminated regardless,
// its third pivot is a rounding residue, not 0.
std::vector<std::string> UnconnectedLoopBranchLines();
std::string UnconnectedLoopCircuitFile();

// The file-structure message of the reader for a caption.
std::string ReadFailureMessage(const std::string& caption);
// The message that ends a successful calculation.
std::string SuccessMessage(const std::string& resultsPath);

inline const std::string kSolveFailureMessage =
    "Zgjidhja e sistemit të ekuacioneve dështoi (rishikoni të dhënat e qarkut)";
inline const std::string kCapacityMessage = "Versioni është i kufizuar deri 20 nyje dhe 30 degë";

}  // namespace volterna::testing
