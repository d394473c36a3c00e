# add_module_test(NAME [THREADED] SOURCES files... LINKS targets...)
# One GoogleTest executable registered with CTest. Tests include their helpers from tests/
# ("support/...") or by their "tests/..." path; the second root holds that one link and nothing of
# src/. THREADED tests also run under ThreadSanitizer in CI (label "threaded").
set(TESTS_ROOT ${PROJECT_BINARY_DIR}/include_roots/tests)
file(MAKE_DIRECTORY ${TESTS_ROOT})
if(NOT EXISTS ${TESTS_ROOT}/tests)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${TESTS_ROOT}/tests SYMBOLIC)
endif()

# The target reads the dev resource set (build/assets) when it runs, so it is built after it.
function(uses_dev_assets target)
  add_dependencies(${target} dev_assets)
endfunction()

function(add_module_test name)
  cmake_parse_arguments(T "THREADED" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${PROJECT_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${TESTS_ROOT})
  target_link_libraries(${name} PRIVATE ${T_LINKS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  uses_dev_assets(${name})
  build_cost(${name} BATCH 8)
  # Tests that link the same libraries have the same flags and share one precompiled header.
  string(REPLACE ";" "_" pch_group "tests_${T_LINKS}")
  precompiled(${name} GROUP ${pch_group} TEST)
  # Generous: the off-screen picture tests under the sanitizers take minutes on a loaded machine;
  # a hang still ends.
  set(props TIMEOUT 300)
  if(T_THREADED)
    list(APPEND props LABELS threaded)
    set_property(GLOBAL APPEND PROPERTY MODULE_THREADED_TESTS ${name})
  endif()
  # A parameterised test is listed under the name its suite gives each row (see
  # tests/support/ParamName.h), not under the printed value.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${props})
endfunction()
