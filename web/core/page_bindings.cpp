// The core as the page calls it from JavaScript. Texts cross as UTF-8
// strings; file bytes as Uint8Array; what the core describes as plain
// JavaScript objects and arrays, whose shapes web/src/volterna-core.d.ts
// declares field for field (web/tests/core-types.mjs holds the two together).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "disk/windows1252.h"
#include "example/example_walk_through.h"
#include "field/field_design_text.h"
#include "field/field_findings.h"
#include "field/loaded_field_text.h"
#include "field/saved_field_text.h"
#include "field/unicode_tables.h"
#include "format/print_channel.h"
#include "link/circuit_link.h"
#include "report/phasor_box.h"
#include "web_core/page_calculation.h"
#include "web_core/page_practice.h"
#include "web_core/page_sheet.h"

// A vector crosses as a JavaScript array of its items, each converted as its
// own type is: the page reads arrays, and keeps no handle to free.
namespace emscripten::internal {

template <typename T>
struct TypeID<std::vector<T>> {
  static constexpr TYPEID get() { return TypeID<val>::get(); }
};
// The same for a vector handed on by reference, as an array's item is.
template <typename T>
struct TypeID<const std::vector<T>&> : TypeID<std::vector<T>> {};

template <typename T>
struct BindingType<std::vector<T>> {
  using WireType = BindingType<val>::WireType;
  static WireType toWireType(const std::vector<T>& items) {
    val array = val::array();
    for (const T& item : items) array.call<void>("push", item);
    return BindingType<val>::toWireType(array);
  }
  static std::vector<T> fromWireType(WireType array) {
    return vecFromJSArray<T>(BindingType<val>::fromWireType(array));
  }
};

}  // namespace emscripten::internal

namespace volterna {
namespace {

using emscripten::val;

// The browser's Unicode tables: its grapheme segmenter where it has one,
// else code point by code point, and String.prototype.normalize.
class BrowserUnicodeTables : public UnicodeTables {
 public:
  std::vector<int> ClusterEnds(std::u16string_view text) const override {
    const val segmenterClass = val::global("Intl")["Segmenter"];
    if (segmenterClass.isUndefined()) return CodePointEnds(text);
    val options = val::object();
    options.set("granularity", "grapheme");
    const val segments = val::global("Array").call<val>(
        "from",
        segmenterClass.new_(val::undefined(), options).call<val>("segment", std::u16string(text)));
    const int count = segments["length"].as<int>();
    std::vector<int> ends;
    ends.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const val segment = segments[i];
      ends.push_back(segment["index"].as<int>() + segment["segment"]["length"].as<int>());
    }
    return ends;
  }

  std::u16string Composed(std::u16string_view text) const override {
    return val(std::u16string(text)).call<std::u16string>("normalize", std::string("NFC"));
  }

 private:
  static std::vector<int> CodePointEnds(std::u16string_view text) {
    std::vector<int> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool pair = text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size() &&
                        text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
      if (pair) ++i;
      ends.push_back(static_cast<int>(i + 1));
    }
    return ends;
  }
};

// What a calculation reads of the field's text (lines separated by "\n").
std::string SavedText(const std::u16string& fieldText) {
  return SavedFieldText(fieldText, BrowserUnicodeTables()).Text();
}

FieldFindings Findings(const std::u16string& fieldText) {
  return FindingsInField(fieldText, BrowserUnicodeTables());
}

// The field's text for a circuit file's bytes, lines ended by "\n".
std::string LoadedText(const std::string& bytes) {
  return LoadedFieldText(FromWindows1252(bytes), "\n");
}

void BindField() {
  emscripten::value_object<FieldMark>("FieldMark")
      .field("from", &FieldMark::from)
      .field("to", &FieldMark::to)
      .field("error", &FieldMark::error)
      .field("sentence", &FieldMark::sentence);
  emscripten::value_object<FieldFindings>("FieldFindings")
      .field("marks", &FieldFindings::marks)
      .field("description", &FieldFindings::description);
  emscripten::function("savedText", &SavedText);
  emscripten::function("fieldFindings", &Findings);
  emscripten::function("fieldStartText", &FieldStartText);
  emscripten::function("loadedFieldText", &LoadedText);
}

PageCalculation Calculate(const std::string& circuitName, const std::string& savedText,
                          const std::string& fieldText, const std::string& decimalSeparator,
                          bool equations) {
  return CalculateForPage({circuitName, savedText, fieldText, decimalSeparator, equations});
}

// A JavaScript typed array of bytes arrives in a std::string as they are.
std::string DecodeWindows1252(const std::string& bytes) { return FromWindows1252(bytes); }

emscripten::val EncodeWindows1252(const std::string& text) {
  const std::string bytes = ToWindows1252(text);
  const emscripten::val view = emscripten::val(emscripten::typed_memory_view(
      bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
  // A copy: the view's memory is this function's.
  return emscripten::val::global("Uint8Array").new_(view);
}

// A printed item's mark crosses as a word; a value object crosses both
// ways, so the word is read back too.
constexpr std::array<std::pair<Mark, std::string_view>, 4> kMarkWords{{
    {Mark::None, "none"},
    {Mark::Kept, "kept"},
    {Mark::Changed, "changed"},
    {Mark::Pivot, "pivot"},
}};

std::string MarkWord(const PrintedItem& item) {
  for (const auto& [mark, word] : kMarkWords) {
    if (mark == item.mark) return std::string(word);
  }
  return "none";
}

void SetMark(PrintedItem& item, std::string word) {
  item.mark = Mark::None;
  for (const auto& [mark, name] : kMarkWords) {
    if (name == word) item.mark = mark;
  }
}

void BindCalculation() {
  using emscripten::value_object;
  value_object<PrintedItem>("PrintedItem")
      .field("text", &PrintedItem::text)
      .field("blanks", &PrintedItem::blanks)
      .field("toColumn", &PrintedItem::toColumn)
      .field("mark", &MarkWord, &SetMark);
  value_object<PageMessage>("PageMessage")
      .field("text", &PageMessage::text)
      .field("warning", &PageMessage::warning);
  value_object<PhasorTip>("PhasorTip")
      .field("x", &PhasorTip::x)
      .field("y", &PhasorTip::y)
      .field("label", &PhasorTip::label);
  value_object<PageStepMatrix>("PageStepMatrix")
      .field("step", &PageStepMatrix::step)
      .field("at", &PageStepMatrix::at)
      .field("lines", &PageStepMatrix::lines);
  value_object<PageCalculation>("PageCalculation")
      .field("outcome", &PageCalculation::outcome)
      .field("messages", &PageCalculation::messages)
      .field("readStopLine", &PageCalculation::readStopLine)
      .field("printed", &PageCalculation::printed)
      .field("resultsName", &PageCalculation::resultsName)
      .field("resultsText", &PageCalculation::resultsText)
      .field("phasors", &PageCalculation::phasors)
      .field("schematicSvg", &PageCalculation::schematicSvg)
      .field("schematicGroups", &PageCalculation::schematicGroups)
      .field("equations", &PageCalculation::equations)
      .field("stepMatrices", &PageCalculation::stepMatrices);
}

void BindDrawing() {
  emscripten::value_object<PageDrawingGroup>("PageDrawingGroup")
      .field("kind", &PageDrawingGroup::kind)
      .field("number", &PageDrawingGroup::number)
      .field("line", &PageDrawingGroup::line)
      .field("branches", &PageDrawingGroup::branches)
      .field("words", &PageDrawingGroup::words)
      .field("neighbours", &PageDrawingGroup::neighbours);
  emscripten::value_object<PageDrawing>("PageDrawing")
      .field("svg", &PageDrawing::svg)
      .field("groups", &PageDrawing::groups);
  emscripten::function("drawing", &DrawingForPage);
}

PhasorBox PhasorBoxMeasures() { return kPhasorBox; }

void BindPhasorBox() {
  emscripten::value_object<PhasorBox>("PhasorBox")
      .field("widthTwips", &PhasorBox::widthTwips)
      .field("heightTwips", &PhasorBox::heightTwips)
      .field("leftUnits", &PhasorBox::leftUnits)
      .field("topUnits", &PhasorBox::topUnits)
      .field("twipsPerUnit", &PhasorBox::twipsPerUnit)
      .field("tipRadius", &PhasorBox::tipRadius);
  emscripten::function("phasorBox", &PhasorBoxMeasures);
}

// The worked example's walk, its lines loaded.
ExampleWalkThrough LoadedWalkThrough() {
  ExampleWalkThrough walk;
  walk.LoadExampleLines();
  return walk;
}

// What the walk types out at its typing step, and its last step.
struct ExampleScript {
  int lastStep = ExampleWalkThrough::kLastStep;
  std::string branchListTitle{kBranchListTitle};
  std::string branchFieldNames{kBranchFieldNames};
};

ExampleScript Script() { return {}; }

void BindWalkThrough() {
  emscripten::class_<ExampleWalkThrough>("ExampleWalkThrough")
      .function("restart", &ExampleWalkThrough::Restart)
      .function("atLastStep", &ExampleWalkThrough::AtLastStep)
      .function("next", &ExampleWalkThrough::Next)
      .function("stepLine", &ExampleWalkThrough::StepLine)
      .function("typesFieldNames", &ExampleWalkThrough::TypesFieldNames)
      .property("step", &ExampleWalkThrough::ExampleStep);
  emscripten::function("exampleWalkThrough", &LoadedWalkThrough);
  emscripten::value_object<ExampleScript>("ExampleScript")
      .field("lastStep", &ExampleScript::lastStep)
      .field("branchListTitle", &ExampleScript::branchListTitle)
      .field("branchFieldNames", &ExampleScript::branchFieldNames);
  emscripten::function("exampleScript", &Script);
}

// Practice: what it asks for, then the marks of the answers, never the
// solution's values.
void BindPractice() {
  using emscripten::value_object;
  value_object<PagePractice>("PagePractice")
      .field("calculable", &PagePractice::calculable)
      .field("ac", &PagePractice::ac)
      .field("nodeCount", &PagePractice::nodeCount)
      .field("branches", &PagePractice::branches);
  value_object<PageAnswerMark>("PageAnswerMark")
      .field("mark", &PageAnswerMark::mark)
      .field("reason", &PageAnswerMark::reason);
  value_object<PagePracticeCheck>("PagePracticeCheck")
      .field("potentials", &PagePracticeCheck::potentials)
      .field("currents", &PagePracticeCheck::currents)
      .field("balance", &PagePracticeCheck::balance);
  emscripten::function("practiceFor", &PracticeForPage);
  emscripten::function("checkPractice", &CheckPracticeForPage);
}

// What an address's fragment carries, its zlib stream as a Uint8Array.
struct PageCircuitFragment {
  bool carriesCircuit = false;
  std::string fault;
  val stream = val::null();
  std::string name;
};

PageCircuitFragment ReadFragment(const std::string& fragment) {
  const CircuitFragment read = ReadCircuitFragment(fragment);
  const val view = val(emscripten::typed_memory_view(
      read.stream.size(), reinterpret_cast<const unsigned char*>(read.stream.data())));
  // A copy: the view's memory is this function's.
  return {read.carriesCircuit, read.fault, val::global("Uint8Array").new_(view), read.name};
}

// The bytes a link's stream inflated to (a Uint8Array), or null when it
// could not be inflated.
LinkedText LinkedTextOf(const val& inflated) {
  if (inflated.isNull()) return ReadLinkedText(std::nullopt);
  return ReadLinkedText(inflated.as<std::string>());
}

// A zlib stream arrives as a Uint8Array, in a std::string as its bytes are.
std::string Link(const std::string& base, const std::string& stream, const std::string& name) {
  return CircuitLink(base, stream, name);
}

std::string LongNote(const std::string& link) { return LongLinkNote(link).value_or(""); }

std::string TextRefusal(const std::string& text) { return LinkTextRefusal(text).value_or(""); }

int TextLimit() { return static_cast<int>(kLinkTextLimit); }

void BindLink() {
  emscripten::value_object<PageCircuitFragment>("CircuitFragment")
      .field("carriesCircuit", &PageCircuitFragment::carriesCircuit)
      .field("fault", &PageCircuitFragment::fault)
      .field("stream", &PageCircuitFragment::stream)
      .field("name", &PageCircuitFragment::name);
  emscripten::value_object<LinkedText>("LinkedText")
      .field("text", &LinkedText::text)
      .field("fault", &LinkedText::fault);
  emscripten::function("circuitLink", &Link);
  emscripten::function("longLinkNote", &LongNote);
  emscripten::function("linkTextRefusal", &TextRefusal);
  emscripten::function("linkTextLimit", &TextLimit);
  emscripten::function("readCircuitFragment", &ReadFragment);
  emscripten::function("linkedText", &LinkedTextOf);
}

PageSheet Sheet(const std::string& count, const std::string& nodes, const std::string& branches,
                const std::string& seed, bool ac, const std::string& decimalSeparator) {
  return SheetForPage({count, nodes, branches, seed, ac, decimalSeparator});
}

void BindSheet() {
  using emscripten::value_object;
  value_object<PageSheetExercise>("PageSheetExercise")
      .field("title", &PageSheetExercise::title)
      .field("task", &PageSheetExercise::task)
      .field("branchTable", &PageSheetExercise::branchTable)
      .field("circuitText", &PageSheetExercise::circuitText)
      .field("drawingSvg", &PageSheetExercise::drawingSvg);
  value_object<PageSheet>("PageSheet")
      .field("error", &PageSheet::error)
      .field("narrowed", &PageSheet::narrowed)
      .field("seed", &PageSheet::seed)
      .field("subtitle", &PageSheet::subtitle)
      .field("exercises", &PageSheet::exercises)
      .field("answersTitle", &PageSheet::answersTitle)
      .field("answersSubtitle", &PageSheet::answersSubtitle)
      .field("answers", &PageSheet::answers);
  emscripten::function("exerciseSheet", &Sheet);
}

}  // namespace

EMSCRIPTEN_BINDINGS(volterna_core) {
  BindCalculation();
  BindPhasorBox();
  BindWalkThrough();
  BindField();
  BindPractice();
  BindLink();
  BindSheet();
  BindDrawing();
  emscripten::function("calculate", &Calculate);
  emscripten::function("decodeWindows1252", &DecodeWindows1252);
  emscripten::function("encodeWindows1252", &EncodeWindows1252);
}

}  // namespace volterna
