# One static library per layer folder. Sources are every .cpp below the folder,
# so adding a unit needs no edit here.
set(ORBALIS_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# The *.decl.toml descriptions of a folder are compiled with it.
include(${CMAKE_CURRENT_LIST_DIR}/Declarations.cmake)

function(orbalis_warnings target)
  target_compile_options(${target} PRIVATE ${ORBALIS_WARNINGS})
  if(ORBALIS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(orbalis_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.h)
  add_library(${name} STATIC ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  orbalis_warnings(${name})
  orbalis_declarations(${name} RACINE ${PROJECT_SOURCE_DIR} DIR ${ARG_DIR} NOM ${name}
                       SORTIE ${PROJECT_BINARY_DIR}/gen PORTEE PUBLIC)
  set_property(GLOBAL APPEND PROPERTY ORBALIS_LIBRARIES ${name})
endfunction()

# One test executable per library: tests/<folder>/*.cpp, with the shared main,
# which initialises the library's modules first.
function(orbalis_tests lib)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe tests_${lib})
  add_executable(${exe} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(${exe} PRIVATE ${lib} ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${exe} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/ImpressionQt.h)
  target_compile_definitions(${exe} PRIVATE ORBALIS_MODULE_INIT=InitialiserModule_${lib})
  # Test data is found from the source tree, not from __FILE__, which a
  # compiler cache may have made relative to the build folder.
  target_compile_definitions(${exe} PRIVATE ORBALIS_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
  orbalis_warnings(${exe})
  # Descriptions used only by the tests are named from tests/, like its headers.
  orbalis_declarations(${exe} RACINE ${PROJECT_SOURCE_DIR}/tests DIR ${ARG_DIR} NOM tests_${lib}
                       SORTIE ${PROJECT_BINARY_DIR}/gen/tests PORTEE PRIVATE)
  gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
