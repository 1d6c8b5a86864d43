# Cross build: one static Tockle.exe and the Windows tests (tests/win/<subsystem>/),
# which run under Wine through scripts/wine_launcher.sh.
enable_language(RC)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine_launcher.sh)
endif()
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
add_link_options(-static -static-libgcc -static-libstdc++)

# What the first paint does not need is loaded at its first use: the clock check's network
# DLLs, the sound DLL, the shell's (tray icon, shortcut, help page, reminder picture), the
# common controls (the editors' fields) and the accessibility DLL (what screen readers ask).
include(${PROJECT_SOURCE_DIR}/cmake/delay_load.cmake)
set(TOCKLE_DELAY_LOADED wininet ws2_32 winmm shell32 shlwapi comctl32 oleacc)
set(TOCKLE_WIN_LIBS gdiplus ole32 oleaut32 uuid gdi32 user32 kernel32)
foreach(name ${TOCKLE_DELAY_LOADED})
  tockle_delay_load_library(${name} delay_library)
  list(APPEND TOCKLE_WIN_LIBS ${delay_library})
endforeach()
foreach(name ${TOCKLE_SUBSYSTEMS})
  get_target_property(kind tockle_${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(tockle_${name} INTERFACE ${TOCKLE_WIN_LIBS})
  else()
    target_link_libraries(tockle_${name} PUBLIC ${TOCKLE_WIN_LIBS})
  endif()
endforeach()

# The help page travels inside the exe: the Chinese user guide, pictures embedded.
find_program(TOCKLE_PYTHON3 python3 REQUIRED)
set(help_page_dir ${CMAKE_BINARY_DIR}/help)
set(help_page ${help_page_dir}/tockle_help.html)
file(GLOB help_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/images/*.png)
add_custom_command(
  OUTPUT ${help_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${help_page_dir}
  COMMAND ${TOCKLE_PYTHON3} ${PROJECT_SOURCE_DIR}/scripts/guide_to_help.py ${PROJECT_SOURCE_DIR}/docs/help.zh.md
          ${help_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/help.zh.md ${PROJECT_SOURCE_DIR}/scripts/guide_to_help.py ${help_pictures}
  COMMENT "Making the help page from the user guide")
add_custom_target(help_page DEPENDS ${help_page})

file(GLOB app_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/*.cpp)
add_executable(Tockle WIN32 ${app_sources} ${PROJECT_SOURCE_DIR}/resources/tockle.rc)
add_dependencies(Tockle help_page)
target_include_directories(Tockle PRIVATE ${help_page_dir})
target_link_options(Tockle PRIVATE -municode)
target_link_libraries(Tockle PRIVATE tockle_reminders tockle_editors tockle_system tockle_forms)
set_target_properties(Tockle PROPERTIES OUTPUT_NAME Tockle)
# The shipped exe carries no debug information (the static runtime brings about half a
# megabyte); it is kept beside it in Tockle.exe.debug, which debuggers find by the link.
add_custom_command(
  TARGET Tockle POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:Tockle> $<TARGET_FILE_NAME:Tockle>.debug
  COMMAND ${CMAKE_STRIP} --strip-all $<TARGET_FILE_NAME:Tockle>
  COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=$<TARGET_FILE_NAME:Tockle>.debug $<TARGET_FILE_NAME:Tockle>
  WORKING_DIRECTORY $<TARGET_FILE_DIR:Tockle>
  COMMENT "Moving the debug information of Tockle.exe into Tockle.exe.debug"
  VERBATIM)
set_source_files_properties(${PROJECT_SOURCE_DIR}/resources/tockle.rc PROPERTIES
  OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/resources/tockle.manifest;${PROJECT_SOURCE_DIR}/resources/images/app.ico;${PROJECT_SOURCE_DIR}/resources/images/tray.ico;${PROJECT_SOURCE_DIR}/resources/images/clock128.png;${PROJECT_SOURCE_DIR}/resources/sounds/alarm.wav;${PROJECT_SOURCE_DIR}/resources/sounds/countdown.wav;${PROJECT_SOURCE_DIR}/resources/sounds/birthday.wav;${PROJECT_SOURCE_DIR}/resources/sounds/schedule.wav;${help_page}")

set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

foreach(name ${TOCKLE_SUBSYSTEMS})
  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/win/${name}/*.cpp)
  if(tests)
    add_executable(win_${name} ${tests})
    target_include_directories(win_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/win ${PROJECT_SOURCE_DIR}/tests/unit)
    target_link_libraries(win_${name} PRIVATE tockle_${name})
    target_link_libraries(win_${name} PRIVATE gtest gtest_main gmock)
    add_test(NAME win.${name} COMMAND win_${name})
    set_tests_properties(win.${name} PROPERTIES LABELS win TIMEOUT 300)
  endif()
endforeach()

include(${PROJECT_SOURCE_DIR}/cmake/e2e.cmake)

# Paint timing of the main window under Wine: scripts/measure_paint.sh runs it.
add_executable(paint_timing ${PROJECT_SOURCE_DIR}/bench/win/main_window_paint_win.cpp)
target_link_options(paint_timing PRIVATE -municode)
target_link_libraries(paint_timing PRIVATE tockle_mainwindow tockle_forms)
