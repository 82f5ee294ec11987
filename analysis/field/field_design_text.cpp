/*
 * Cuts the field's starting text out of the design text, from the skeleton's first line up to the
 * first "..." after it.
 */
#include "field/field_design_text.h"

namespace volterna {

std::string FieldStartText() {
  const std::string_view design = FieldDesignText();
  const std::string_view skeleton = design.substr(design.find("numëri i nyjeve:"));
  return std::string(skeleton.substr(0, skeleton.find("...")));
}

}  // namespace volterna
