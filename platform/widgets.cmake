# The window services: message boxes, the print surface and its report
# channel, twips placement, fonts, the end of the program, a pause that
# handles no events, clicks on images, the drive, folder and file lists, the
# picture box and the figure boxes, a label for long paths and the window's
# scroll bars. Qt Widgets and Svg.
add_library(volterna_platform STATIC
  ${CMAKE_CURRENT_LIST_DIR}/accessible_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/click.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dir_list_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dir_list_box.h
  ${CMAKE_CURRENT_LIST_DIR}/drive_list_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drive_list_box.h
  ${CMAKE_CURRENT_LIST_DIR}/file_list_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_list_box.h
  ${CMAKE_CURRENT_LIST_DIR}/elided_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elided_label.h
  ${CMAKE_CURRENT_LIST_DIR}/figure_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/figure_box.h
  ${CMAKE_CURRENT_LIST_DIR}/figure_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/figure_store.h
  ${CMAKE_CURRENT_LIST_DIR}/first_exposure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/option_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pause.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prerendered_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_end.cpp
  ${CMAKE_CURRENT_LIST_DIR}/twips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_print_channel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_scroll_bars.cpp
)
target_include_directories(volterna_platform PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(volterna_platform PUBLIC Qt6::Widgets Qt6::Svg volterna_analysis)
# Its controls declare Qt signals and slots.
set_target_properties(volterna_platform PROPERTIES AUTOMOC ON)
