# Build helpers shared by every folder of the tree.

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(FF_WARNINGS -Wall -Wextra -Wpedantic)
if(FF_WERROR)
  list(APPEND FF_WARNINGS -Werror)
endif()
# GCC 12's flow warnings misfire on standard containers once the sanitizers instrument them
# (variant storage "maybe uninitialized", fills "exceeding" object sizes); the sanitizers
# themselves check those paths at run time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  list(APPEND FF_WARNINGS -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-restrict)
endif()

# The browser build's clang 14 with libc++ 13: coroutines from <experimental/coroutine>, and
# room for the cipher's tables worked out at compile time; a coroutine that hands over to the
# next one (symmetric transfer) needs WebAssembly's tail calls.
if(EMSCRIPTEN)
  list(APPEND FF_WARNINGS -Wno-deprecated-experimental-coroutine)
  add_compile_options(-fconstexpr-steps=50000000 -mtail-call)
  add_link_options(-mtail-call)
endif()

# Where the programs find the assets: the source tree's, or in the browser the folder of the
# page's preloaded data file.
if(EMSCRIPTEN)
  set(FF_ASSETS_PATH /assets)
else()
  set(FF_ASSETS_PATH ${PROJECT_SOURCE_DIR}/assets)
endif()
# Where an install puts the program and the assets, under its prefix; the program looks for
# the assets by the way from one to the other before it falls back to FF_ASSETS_PATH.
set(FF_INSTALL_PROGRAM_DIR games)
set(FF_INSTALL_ASSETS_DIR share/games/frostfinger)
file(RELATIVE_PATH FF_ASSETS_FROM_PROGRAM /prefix/${FF_INSTALL_PROGRAM_DIR}
  /prefix/${FF_INSTALL_ASSETS_DIR})

function(ff_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# ff_library(NAME [SOURCES file...] [DEPS target...] [PRIVATE_DEPS target...])
# One static library made of every .cpp in the folder of the calling CMakeLists, or of SOURCES
# where one folder holds two libraries. Includes are rooted at the repository top:
# #include "engine/core/World.h".
function(ff_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(A_SOURCES)
    list(TRANSFORM A_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set(sources ${A_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${FF_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  ff_register_layer(${name})
endfunction()

# An executable of every .cpp in the calling folder (or SOURCES), with the tree's includes,
# warnings and paths; the shared part of ff_test and ff_bench.
function(ff_program name sources deps)
  if(NOT sources)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${FF_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${deps})
  target_compile_definitions(${name} PRIVATE
    FF_SOURCE_DIR="${PROJECT_SOURCE_DIR}" FF_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endfunction()

# ff_test(NAME DEPS target... [SOURCES file...]): a GoogleTest program discovered by CTest.
function(ff_test name)
  cmake_parse_arguments(A "" "" "DEPS;SOURCES" ${ARGN})
  ff_program(${name} "${A_SOURCES}" "${A_DEPS};GTest::gmock;GTest::gtest_main")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    # One value per property: discovery splits a list value into separate arguments.
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
               ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()

# ff_bench(NAME DEPS target... [SOURCES file...]): a Google Benchmark program.
function(ff_bench name)
  cmake_parse_arguments(A "" "" "DEPS;SOURCES" ${ARGN})
  ff_program(${name} "${A_SOURCES}" "${A_DEPS};benchmark::benchmark;benchmark::benchmark_main")
endfunction()
