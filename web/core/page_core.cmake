# The page's side of the core in plain C++, for the WebAssembly modules and
# for the native tests alike: the calculation, check and drawing as the page
# asks for them, and the files of the command line.
add_library(volterna_page_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/disk_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_calculation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_practice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_sheet.cpp
)
volterna_include_folder(volterna_page_core web_core ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(volterna_page_core PUBLIC volterna_analysis)
