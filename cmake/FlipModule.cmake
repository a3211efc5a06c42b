# Shared compile settings and the helpers every module's CMakeLists.txt uses.

add_library(flip_options INTERFACE)
target_compile_options(flip_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers
  # Reproducible floating point: the same inputs must give the same ride.
  -ffp-contract=off -fno-fast-math)
if(FLIP_WERROR)
  target_compile_options(flip_options INTERFACE -Werror)
endif()
if(FLIP_SANITIZE)
  target_compile_options(flip_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(flip_options INTERFACE -fsanitize=address,undefined)
endif()
if(FLIP_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FLIP_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  # Coverage for libFuzzer in every library; only the fuzz targets link its main.
  # Clang 14 cannot emit the function-type check together with coverage in
  # coroutines ("Cannot represent a difference across sections"), so that one
  # check of the undefined-behaviour set stays off.
  target_compile_options(flip_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(flip_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds every subfolder of DIR that has a CMakeLists.txt, in name order.
function(flip_add_subdirectories dir)
  file(GLOB children RELATIVE ${CMAKE_SOURCE_DIR}/${dir} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir}/${child})
    endif()
  endforeach()
endfunction()

# flip_library(NAME [DEPS ...]): a static library of every .cpp below this folder.
# Headers are included by their path from the source root ("Engine/Core/Object.h").
function(flip_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC flip_options ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY FLIP_LIBRARIES ${name})
endfunction()

# flip_all: one target that links every library of the project (the game, the benchmarks).
function(flip_define_all)
  get_property(libs GLOBAL PROPERTY FLIP_LIBRARIES)
  add_library(flip_all INTERFACE)
  target_link_libraries(flip_all INTERFACE ${libs})
endfunction()

# flip_test(NAME [DEPS ...]): one GoogleTest executable of every .cpp in this folder.
function(flip_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a folder whose tests are still being written
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE flip_options flip_test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "FLIP_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()
