# Warnings for the project's own code; third-party headers come in as SYSTEM. They stop our own
# build; in another tree, with its compiler and flags, they stay warnings unless asked.
option(SKYTRUSS_WERROR "Treat warnings in the project's code as errors" ${PROJECT_IS_TOP_LEVEL})
set(SKYTRUSS_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(SKYTRUSS_WERROR)
  list(APPEND SKYTRUSS_WARNINGS -Werror)
  # GCC 12 at -O3 misreads libstdc++'s own string copies as overlapping (-Wrestrict, a known false
  # positive); it is left a warning so an optimised build does not stop on it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND SKYTRUSS_WARNINGS -Wno-error=restrict)
  endif()
endif()

# skytruss_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR.
function(skytruss_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${SKYTRUSS_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# skytruss_tests(NAME SOURCES DEPS...): one GoogleTest executable of the listed .cpp files.
function(skytruss_tests name sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${SKYTRUSS_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  include(GoogleTest)
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
