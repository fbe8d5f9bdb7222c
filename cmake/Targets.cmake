# engine_module(NAME DEPS...): a shared library from every .cpp in engine/NAME.
function(engine_module name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    message(STATUS "engine_${name}: no sources yet, skipped")
    return()
  endif()
  add_library(engine_${name} SHARED ${_srcs})
  target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC ${ARGN})
  add_library(Engine::${name} ALIAS engine_${name})
  set_property(GLOBAL APPEND PROPERTY HH_OUR_LIBS engine_${name})
  # The engine modules it links, for the layering test.
  set(_mods "")
  foreach(_d ${ARGN})
    if(_d MATCHES "^engine_(.+)$")
      list(APPEND _mods ${CMAKE_MATCH_1})
    endif()
  endforeach()
  string(REPLACE ";" " " _mods "${_mods}")
  set_property(GLOBAL APPEND PROPERTY HH_ENGINE_MODULES "${name}: ${_mods}")
endfunction()

# Game libraries register themselves the same way.
function(hh_register_lib lib)
  set_property(GLOBAL APPEND PROPERTY HH_OUR_LIBS ${lib})
endfunction()

# Our libraries are shared: every type they register by name is loaded with them. A program
# that calls nothing of a library (the game executable and the game's types) must still load it,
# so the linker may not drop libraries it finds unused.
function(hh_link_ours target)
  target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# hh_test(NAME [GL] SOURCES... LIBS libs...): one GoogleTest executable, registered with ctest.
# GL: it opens offscreen OpenGL windows. The GL driver is loaded and unloaded behind our back and
# what it keeps cannot be symbolised, so leak checking is off there; ASan's other checks stay on.
function(hh_test name)
  cmake_parse_arguments(T "GL" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    file(GLOB T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT T_SOURCES)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/engine/common/StaticResetListener.cpp)
  hh_link_ours(${name} ${T_LIBS} engine_core)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE HH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The drivers (no sound device, offscreen video) come from the test presets and ./test.
  # Once more as a whole, every test in one process in a shuffled order: no test leans on
  # another's leftovers or on a fresh process.
  add_test(NAME ${name}.InOneProcessShuffled COMMAND ${name} --gtest_shuffle)
  if(T_GL)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    set_tests_properties(${name}.InOneProcessShuffled PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

