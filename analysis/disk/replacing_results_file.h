#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "run/text_file_store.h"

namespace volterna {

// How a results file's UTF-8 text becomes the file's bytes.
using ResultsEncoding = std::string (*)(std::string_view utf8);

// A results file written by ReplacingFile: its items gathered in UTF-8 with
// CR LF line ends and encoded by `encode` once, at Commit, instead of once
// per printed item. The new file is created here, so that a folder that
// cannot take it is known before anything is reported: nothing when it
// cannot be created. Unlike a saved circuit, nothing is forced to the disk:
// results are made again by every calculation, and a sync would cost more
// than the whole calculation.
std::unique_ptr<ResultsFile> CreateReplacingResultsFile(const std::string& path,
                                                        ResultsEncoding encode);

}  // namespace volterna
