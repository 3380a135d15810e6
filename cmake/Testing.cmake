# A cross build finds no GoogleTest for its target machine, so it builds one
# from the sources Debian's googletest package installs.
set(TYPETRIAL_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest sources, built when cross-compiling")
if(CMAKE_CROSSCOMPILING)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TYPETRIAL_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # GCC 12 warns falsely (-Wrestrict) inside GoogleTest's own string code.
  target_compile_options(gtest PRIVATE -Wno-restrict)
  include(GoogleTest)
else()
  find_package(GTest REQUIRED)
endif()

# For the sanitizer build: leaks inside the libraries Qt brings in are not
# ours, so LeakSanitizer skips them by the list in tests/lsan.supp. Set on
# every test that runs Qt, so a plain ctest passes as scripts/test.sh does.
set(TYPETRIAL_LSAN_OPTIONS
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# typetrial_gtest(<name> SOURCES ... LIBS ...): a GoogleTest executable
# registered with CTest, one CTest entry per test case.
function(typetrial_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  typetrial_defaults(${name})
  # The core and the file layer own all their memory, so leaks are checked
  # here; Qt and fontconfig keep caches for the process's life, so not there.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1")
endfunction()

# typetrial_qttest(<name> SOURCES ... LIBS ...): a QtTest executable run on
# the offscreen platform, so it needs no display.
function(typetrial_qttest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  qt_add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES MACOSX_BUNDLE OFF WIN32_EXECUTABLE OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  typetrial_defaults(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}.config;${TYPETRIAL_LSAN_OPTIONS}")
endfunction()

# typetrial_e2e_test(<name> <script> [WAYLAND] ARGS ...): a shell script of
# tests/e2e run by bash with its arguments, given two minutes. Qt's Wayland
# plugin leaves memory behind in libraries it loads and unloads again, which
# LeakSanitizer can no longer name at exit, so no suppression can match them:
# a WAYLAND test checks no leaks, the X11 tests check them.
function(typetrial_e2e_test name script)
  cmake_parse_arguments(ARG "WAYLAND" "" "ARGS" ${ARGN})
  add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/${script} ${ARG_ARGS})
  if(ARG_WAYLAND)
    set(environment "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  else()
    set(environment "${TYPETRIAL_LSAN_OPTIONS}")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 ENVIRONMENT "${environment}")
endfunction()
