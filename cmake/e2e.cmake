# End-to-end tests: the real Tockle.exe under Wine in a private Xvfb, driven by xdotool,
# with small Windows probe tools (tests/e2e/tools/) that see windows by their Win32 class.
include_guard(GLOBAL)
enable_testing()

file(GLOB e2e_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/tools/*.cpp)
foreach(tool_source ${e2e_tools})
  get_filename_component(tool ${tool_source} NAME_WE)
  add_executable(${tool} ${tool_source})
  target_link_options(${tool} PRIVATE -municode -static)
  if(tool STREQUAL "winprobe")
    target_link_libraries(${tool} PRIVATE tockle_forms)
  endif()
  if(tool STREQUAL "msaa_probe")
    target_link_libraries(${tool} PRIVATE oleacc ole32 oleaut32 uuid)
  endif()
  if(tool STREQUAL "minimal_window")
    set_target_properties(${tool} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
endforeach()

set(TOCKLE_WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wine/template)
file(GLOB e2e_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/test_*.sh)
foreach(test_script ${e2e_tests})
  get_filename_component(test_name ${test_script} NAME_WE)
  string(REGEX REPLACE "^test_" "" test_name ${test_name})
  add_test(NAME e2e.${test_name} COMMAND bash ${test_script})
  set_tests_properties(e2e.${test_name} PROPERTIES
    LABELS e2e
    TIMEOUT 240
    ENVIRONMENT "TOCKLE_EXE=$<TARGET_FILE:Tockle>;WINPROBE_EXE=$<TARGET_FILE:winprobe>;FAKE_BROWSER_EXE=$<TARGET_FILE:fake_browser>;TOCKLE_WINE_TEMPLATE=${TOCKLE_WINE_TEMPLATE}")
endforeach()
