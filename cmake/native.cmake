# Native build: unit tests per subsystem (tests/unit/<subsystem>/) and benchmarks.
find_package(GTest REQUIRED)
find_package(benchmark QUIET)
find_package(Iconv REQUIRED)
target_link_libraries(tockle_core INTERFACE Iconv::Iconv)
include(GoogleTest)

foreach(name ${TOCKLE_SUBSYSTEMS})
  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/unit/${name}/*.cpp)
  if(tests)
    add_executable(unit_${name} ${tests})
    target_include_directories(unit_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/unit)
    target_link_libraries(unit_${name} PRIVATE tockle_${name} GTest::gtest_main GTest::gmock)
    gtest_discover_tests(unit_${name} TEST_PREFIX "unit.${name}." DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS unit)
  endif()
endforeach()

file(GLOB benches CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
if(benchmark_FOUND AND benches)
  add_executable(tockle_bench ${benches})
  target_include_directories(tockle_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/unit)
  target_link_libraries(tockle_bench PRIVATE tockle_reminders tockle_editors tockle_system tockle_forms
                                             benchmark::benchmark_main)
endif()

# Stress tools, run by hand through scripts/ and not by the test command.
file(GLOB stress_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/stress/*.cpp)
foreach(tool_source ${stress_tools})
  get_filename_component(tool ${tool_source} NAME_WE)
  add_executable(${tool} ${tool_source})
  target_include_directories(${tool} PRIVATE ${PROJECT_SOURCE_DIR}/tests/unit)
  target_link_libraries(${tool} PRIVATE tockle_store)
endforeach()

option(TOCKLE_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(TOCKLE_FUZZ AND EXISTS ${PROJECT_SOURCE_DIR}/tests/fuzz/CMakeLists.txt)
  add_subdirectory(tests/fuzz)
endif()
