# Windows-1252 text files: the calculation's file store and the circuit files
# of the window. Qt Core only.
add_library(volterna_files STATIC
  ${CMAKE_CURRENT_LIST_DIR}/loaded_field_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows1252_codec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows1252_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows1252_file_store.cpp
)
target_include_directories(volterna_files PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(volterna_files PUBLIC Qt6::Core volterna_analysis)
