# Shared build settings and the two helpers every room uses:
#   drapo_library(<target> DEPS <targets...> [PRIVATE_DEPS ...] [SOURCES ...])
#   drapo_test(<target> DEPS <targets...> [SOURCES ...])
# Without SOURCES both take every .cpp below the calling folder.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Memory, not cores, limits how many jobs can run at once: a test file of the debug build
# (sanitizers, debug info) takes up to about 2.6 GB to compile, so eight at once no longer fit in
# 24 GB. Every compile goes through a pool sized from the machine's memory, whatever -j asks for;
# the heaviest translation units (Beast, Asio) and the test links through smaller pools.
# The debug preset keeps line tables only (-g1): the sanitizers' reports still name every file
# and line, and a test file compiles in about three quarters of the time and a sixth less memory.
set(DRAPO_MEMORY_PER_COMPILE_MB 3400 CACHE STRING "Memory to allow for each compile job")
set(DRAPO_MEMORY_PER_LINK_MB 8000 CACHE STRING "Memory to allow for each link job")
cmake_host_system_information(RESULT _drapo_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR _drapo_compile_jobs "${_drapo_memory_mb} / ${DRAPO_MEMORY_PER_COMPILE_MB}")
math(EXPR _drapo_link_jobs "${_drapo_memory_mb} / ${DRAPO_MEMORY_PER_LINK_MB}")
if(_drapo_compile_jobs LESS 1)
  set(_drapo_compile_jobs 1)
endif()
if(_drapo_link_jobs LESS 1)
  set(_drapo_link_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS
  compile_pool=${_drapo_compile_jobs} heavy_compile=2 link_pool=${_drapo_link_jobs})
set(CMAKE_JOB_POOL_COMPILE compile_pool)
set(CMAKE_JOB_POOL_LINK link_pool)

# Thin archives: a static library lists its objects instead of copying them, so a build keeps
# each object on disk once.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

add_library(drapo_options INTERFACE)
# lld links the large test programs several times faster than the default linker, in less memory.
find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM)
  target_link_options(drapo_options INTERFACE -fuse-ld=lld)
endif()
# -Werror=unused-result: a task or a handle (Platform/Core/Disposable.h) that nobody keeps is a
# build error, so every one is awaited, owned or let go on purpose.
target_compile_options(drapo_options INTERFACE -Wall -Wextra -Wno-unused-parameter
  -Wno-missing-field-initializers -Werror=unused-result
  # GCC 12 reports false overlaps in std::string concatenation at -O2 (its bug 105329).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(DRAPO_SANITIZE)
  target_compile_options(drapo_options INTERFACE -fsanitize=address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # The sanitized test programs are large (every check keeps its own data): linked as position
  # dependent they need no dynamic relocations, and their debug sections are compressed, which
  # takes a third off the build's size on disk.
  target_link_options(drapo_options INTERFACE -fsanitize=address,undefined
    -fno-sanitize-recover=all -no-pie LINKER:--compress-debug-sections=zlib)
endif()
# The fuzz build: every library is instrumented for libFuzzer's coverage and runs under the two
# sanitizers; only the fuzz targets link libFuzzer itself (fuzz/CMakeLists.txt).
if(DRAPO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DRAPO_FUZZ needs clang (the fuzz preset uses clang++-16)")
  endif()
  target_compile_options(drapo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(drapo_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Unity builds: a target's files are compiled in batches, one compiler run per batch, so the
# headers every file of a room shares (the engine, the tasks, the wire models, GoogleTest) are
# parsed, instantiated and emitted once per batch instead of once per file. The checking build
# (scripts/test) turns it on: a fresh machine compiles the test build in well under half the
# processor time. Day-to-day trees leave it off, so that a one-file change recompiles one file
# and a file that forgets an include still fails to build. Test files instantiate far more than
# library files, and a batch of them takes about 2.5 GB to compile, hence the smaller batches.
option(DRAPO_UNITY "Compile each library and test program in batches of files" OFF)
set(DRAPO_UNITY_LIBRARY_BATCH 8 CACHE STRING "Files per compiler run in a library (unity builds)")
set(DRAPO_UNITY_TEST_BATCH 4 CACHE STRING "Files per compiler run in a test program (unity builds)")

# The files that keep a compiler run of their own (cmake/UnityAlone.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)

function(drapo_unity target batch)
  if(DRAPO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    # A file joined into a batch is an included file to GCC, which then warns of every type of an
    # unnamed namespace that a coroutine frame or a class of a header holds.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
      if(relative IN_LIST DRAPO_UNITY_ALONE)
        set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
endfunction()

function(drapo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  drapo_unity(${name} ${DRAPO_UNITY_LIBRARY_BATCH})
  target_link_libraries(${name} PUBLIC drapo_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

function(drapo_test name)
  # RELEASE: the test also runs in the release preset (target release_tests, label "release").
  # COST: how long its tests take next to the others; ctest starts the costlier ones first, so the
  # whole-game tests (tens of seconds each) do not all start at the end of a parallel run.
  cmake_parse_arguments(ARG "RELEASE" "COST" "DEPS;SOURCES;LABELS" ${ARGN})
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE drapo_options test_support ${ARG_DEPS}
    GTest::gtest GTest::gmock)
  drapo_unity(${name} ${DRAPO_UNITY_TEST_BATCH})
  set(labels ${ARG_LABELS})
  if(ARG_RELEASE)
    list(APPEND labels release)
    add_dependencies(release_tests ${name})
  endif()
  if(NOT labels)
    set(labels unit)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${labels}" COST ${ARG_COST}
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
