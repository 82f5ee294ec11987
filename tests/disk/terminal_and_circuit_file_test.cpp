// Which files the command lines calculate, and the terminal's lines.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "disk/circuit_file.h"
#include "terminal/terminal.h"

namespace volterna {
namespace {

namespace fs = std::filesystem;

TEST(TerminalLines, EveryLineBreakIsALineFeed) {
  // A carriage return and line feed pair makes one break and a lone carriage return makes another,
  // so "d\r\r\n" gives two line feeds.
  EXPECT_EQ(TerminalLines("a\r\nb\rc\nd\r\r\n\r"), "a\nb\nc\nd\n\n\n");
  // Empty text stays empty; no line feed is added.
  EXPECT_EQ(TerminalLines(""), "");
}

TEST(CircuitFileRefusal, OnlyARegularFileNamedTxtIsCalculated) {
  std::string pattern = (fs::temp_directory_path() / "circuit-file-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  // The extension is matched in any case; "txt" has no dot before it, so it has no extension.
  for (const char* name : {"qarku.txt", "QARKU.TXT", "qarku.Txt", "qarku.dat", "txt"}) {
    std::ofstream(folder / name) << "2\r\n";
  }
  // A folder and a FIFO are refused even with a .txt name.
  fs::create_directory(folder / "dosja.txt");
  ASSERT_EQ(::mkfifo((folder / "fifo.txt").c_str(), 0600), 0);
  // A link to a regular file is accepted, but a link to nothing is told as missing, as
  // "mungon.txt", never made, is.
  fs::create_symlink(folder / "qarku.txt", folder / "lidhja.txt");
  fs::create_symlink(folder / "mungon", folder / "e-varur.txt");
  const std::string notCircuit = "Nuk është skedar qarku (.txt): ";
  const std::string missing = "Skedari nuk ekziston: ";
  const struct {
    const char* name;
    std::optional<std::string> refusal;
  } cases[] = {
      {"qarku.txt", std::nullopt},  {"QARKU.TXT", std::nullopt}, {"qarku.Txt", std::nullopt},
      {"lidhja.txt", std::nullopt}, {"qarku.dat", notCircuit},   {"txt", notCircuit},
      {"dosja.txt", notCircuit},    {"fifo.txt", notCircuit},    {"e-varur.txt", missing},
      {"mungon.txt", missing},
  };
  for (const auto& [name, refusal] : cases) {
    const std::string path = (folder / name).string();
    // Every refusal ends with the full path it was asked about.
    EXPECT_EQ(CircuitFileRefusal(path), refusal ? std::optional(*refusal + path) : std::nullopt)
        << name;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace volterna
