# What the build costs: unity batches, precompiled headers and the optimisation of each kind of
# target, in one place so every library and program gets them the same way.
#
# Functions (call each once per target, after its add_library/add_executable and
# target_link_libraries):
#
#   velpane_module_area(<target>)
#       An area of the module: its OBJECT library (VelpaneFramework, VelpaneControls, ...),
#       linked into libVelpane. Its own unity batches; with VELPANE_PCH, one set of
#       precompiled headers shared by every area (the standard library, Core, Engine and the
#       Windows stand-in: what every area sees, whatever folders it may include). The target
#       must link Engine.
#   velpane_standin(<target> [PCH <header>...])
#       A stand-in library (Core, Engine, Platform) or the host: unity batches; with
#       VELPANE_PCH, its own precompiled headers from the headers given.
#   velpane_test_target(<target> [CORE])
#       A test program or a library of test code: the tests' optimisation (below), unity
#       batches; with VELPANE_PCH, shared precompiled headers: GoogleTest, Core, Engine and
#       the module's framework headers, or with CORE only GoogleTest and Core (for targets
#       that do not link the module). velpane_test_area() in tests/CMakeLists.txt calls it.
#
# Options:
#   VELPANE_UNITY (ON)        compile each target in batches of VELPANE_UNITY_BATCH (32) files
#   VELPANE_PCH (OFF with unity batches, ON without)
#   e.g. -DVELPANE_UNITY=OFF for quick rebuilds of one file while working on it (that turns
#   the precompiled headers on), or to check that every file includes what it uses.
#
# Optimisation, in the RelWithDebInfo configuration (the default):
#   normal build     product (module, stand-ins, host, tools) -O2 -g; test code -O0 -g1
#   sanitizer build  product -O1 -g1 (line tables are all the sanitizers' stack traces need);
#                    test code -O0 -g1
# Test code is much code run little: optimising it costs more than it saves. The product's
# inline functions and templates that the tests use are compiled at the tests' level too.
#
# Unity batches put several files into one translation unit, so two files of one target must
# not define the same name with internal linkage (static functions, anonymous namespaces);
# the compiler says "redefinition of ...". Rename one of them. Only where that cannot be done,
# take the file out: set_source_files_properties(<file> PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON).

option(VELPANE_UNITY "Compile in unity batches" ON)
set(VELPANE_UNITY_BATCH 32 CACHE STRING "Source files per unity batch")
# With unity batches the headers are parsed once per batch, and loading a precompiled header
# of 80-150 MB costs GCC nearly what parsing it does: the headers pay only when every file
# is compiled on its own.
if(VELPANE_UNITY)
  option(VELPANE_PCH "Precompiled headers" OFF)
else()
  option(VELPANE_PCH "Precompiled headers" ON)
endif()

if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND VELPANE_SANITIZE)
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
endif()
# Quoted where used: a list inside a generator expression.
set(VELPANE_TEST_COMPILE_OPTIONS "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0;-g1>")

function(_velpane_unity target)
  if(VELPANE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELPANE_UNITY_BATCH})
    # A test deriving from a fixture in an anonymous namespace is fine in its own file; in a
    # batch the file is no longer the main file and GCC would warn about every such test.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# A target that only holds precompiled headers for others to reuse: an OBJECT library of one
# empty file, with no definitions of its own (the compiler refuses a precompiled header when a
# macro it was built with is missing where it is used).
function(_velpane_pch_holder name)
  cmake_parse_arguments(P "" "" "HEADERS;LINK" ${ARGN})
  set(src ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "// Holds precompiled headers for other targets.\n")
  endif()
  add_library(${name} OBJECT ${src})
  target_link_libraries(${name} PRIVATE ${P_LINK})
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
endfunction()

# The headers every area of the module sees. Quoted names are found through the include folders,
# so they survive files moving between folders.
set(VELPANE_MODULE_PCH_HEADERS
  <algorithm> <functional> <map> <memory> <string> <unordered_map> <vector>
  [["Core.h"]] [["Engine.h"]] [["Platform.h"]] [["WinGDI.h"]] [["Imm32.h"]])

function(velpane_module_area target)
  _velpane_unity(${target})
  if(NOT VELPANE_PCH)
    return()
  endif()
  if(NOT TARGET VelpaneModulePch)
    _velpane_pch_holder(VelpaneModulePch LINK Engine HEADERS ${VELPANE_MODULE_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM VelpaneModulePch)
endfunction()

function(velpane_standin target)
  cmake_parse_arguments(S "" "" "PCH" ${ARGN})
  _velpane_unity(${target})
  if(VELPANE_PCH AND S_PCH)
    target_precompile_headers(${target} PRIVATE ${S_PCH})
  endif()
endfunction()

set(VELPANE_TEST_PCH_CORE_HEADERS
  <gtest/gtest.h> <filesystem> <fstream> <functional> <map> <string> <vector>
  [["Core.h"]])
set(VELPANE_TEST_PCH_UI_HEADERS ${VELPANE_TEST_PCH_CORE_HEADERS}
  [["Engine.h"]] [["Platform.h"]] [["WinGDI.h"]] [["Imm32.h"]]
  [["VirtualMain.h"]] [["ZWnd.h"]] [["ZControl.h"]] [["ZGDevice.h"]] [["ZConsoleWindow.h"]]
  [["XMLUIManager.h"]] [["UIScript.h"]] [["UIEvents.h"]])

function(velpane_test_target target)
  cmake_parse_arguments(T "CORE" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE "${VELPANE_TEST_COMPILE_OPTIONS}")
  _velpane_unity(${target})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    return()  # position-independent: the shared precompiled headers do not fit
  endif()
  # Test code goes only into the test programs: compiled for executables, like them, so one
  # precompiled header serves the programs and their support libraries.
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  if(NOT VELPANE_PCH)
    return()
  endif()
  if(T_CORE)
    set(holder VelpaneTestPchCore)
    set(headers ${VELPANE_TEST_PCH_CORE_HEADERS})
    set(link Core GTest::gtest)
  else()
    set(holder VelpaneTestPchUI)
    set(headers ${VELPANE_TEST_PCH_UI_HEADERS})
    set(link Velpane Engine Core GTest::gtest)
  endif()
  if(NOT TARGET ${holder})
    _velpane_pch_holder(${holder} LINK ${link} HEADERS ${headers})
    target_compile_options(${holder} PRIVATE "${VELPANE_TEST_COMPILE_OPTIONS}")
    set_target_properties(${holder} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()
