# Helpers of the build: the SONAME of a library loaded at run time, and the test, benchmark and fuzz targets.
include(GoogleTest)

# qmt_library_soname(VAR LIBRARY): the SONAME of the shared library file LIBRARY, for code that loads it by
# that name when it first needs it rather than linking it.
function(qmt_library_soname var library)
    execute_process(COMMAND ${CMAKE_READELF} -d ${library} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
    if(NOT dynamic MATCHES "Library soname: \\[([^]]+)\\]")
        message(FATAL_ERROR "${library} has no SONAME")
    endif()
    set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Tests, benchmarks and fuzz targets reach internal classes, so they link the support library's static
# variant, and the layers above it follow (QMT_SUPPORT_STATIC): one copy of every process-wide static.
# Only a test of the shared library itself (SHARED_SUPPORT) links qmtsupport, and nothing else of ours.
function(qmt_link_support_variant name libs shared)
    if(NOT shared)
        foreach(lib qmtsupport qmtplatform)
            if(lib IN_LIST libs)
                message(FATAL_ERROR
                    "${name} links ${lib}: tests, benchmarks and fuzz targets link qmtsupport_static")
            endif()
        endforeach()
        set_target_properties(${name} PROPERTIES QMT_SUPPORT_STATIC ON)
    endif()
endfunction()

# qmt_test(NAME [SHARED_SUPPORT] SOURCES ... LIBS ...): one GoogleTest program; every test case runs as its own
# CTest test, in its own process, so that process-wide state (detections done once per process) starts fresh.
function(qmt_test name)
    cmake_parse_arguments(ARG "SHARED_SUPPORT" "" "SOURCES;LIBS" ${ARGN})
    find_package(GTest REQUIRED)
    add_executable(${name} ${ARG_SOURCES})
    qmt_link_support_variant(${name} "${ARG_LIBS}" ${ARG_SHARED_SUPPORT})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/QtPrint.h)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# qmt_fuzz(NAME SOURCES ... LIBS ... [SMOKE_SECONDS N]): a libFuzzer program seeded from fuzz/corpus/NAME/, with
# a short smoke run under CTest; scripts/fuzz runs it for longer.
function(qmt_fuzz name)
    cmake_parse_arguments(ARG "" "SMOKE_SECONDS" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SMOKE_SECONDS)
        set(ARG_SMOKE_SECONDS 5)
    endif()
    set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    if(NOT IS_DIRECTORY ${seeds})
        message(FATAL_ERROR "fuzz target ${name} has no seed corpus: add real inputs to fuzz/corpus/${name}/")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    qmt_link_support_variant(${name} "${ARG_LIBS}" OFF)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/support)
    set_property(GLOBAL APPEND PROPERTY QMT_FUZZ_TARGETS "${name}\t$<TARGET_FILE:${name}>\t${seeds}")
    if(QMT_TESTS)
        # New inputs go to a folder of the build, never into the committed seeds; crashes land beside it.
        set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.smoke)
        file(MAKE_DIRECTORY ${work})
        add_test(NAME fuzz.${name}
            COMMAND ${name} -max_total_time=${ARG_SMOKE_SECONDS} -max_len=4096 -rss_limit_mb=4096
                    -create_missing_dirs=1 -artifact_prefix=${work}/ ${work}/corpus ${seeds}
            WORKING_DIRECTORY ${work})
        set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()

# qmt_fuzz_finish(): once every target exists. Every library of the build gets the fuzzer's coverage
# (without libFuzzer's main), so that a fuzz target sees the edges of the code it feeds, not only its
# own; fuzz/targets.tsv of the build lists "name, program, seed folder" for scripts/fuzz.
function(qmt_fuzz_finish)
    _qmt_libraries_below(${PROJECT_SOURCE_DIR} libraries)
    foreach(library IN LISTS libraries)
        target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
    endforeach()
    get_property(rows GLOBAL PROPERTY QMT_FUZZ_TARGETS)
    list(JOIN rows "\n" content)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/fuzz/targets.tsv CONTENT "${content}\n")
endfunction()

# The compiled library targets (static, shared, object) defined in `dir` and the folders below it.
function(_qmt_libraries_below dir out)
    set(found)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC|SHARED|OBJECT)_LIBRARY$")
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _qmt_libraries_below(${subdir} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# qmt_bench(NAME SOURCES ... LIBS ...): one Google Benchmark program.
function(qmt_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${name} ${ARG_SOURCES})
    qmt_link_support_variant(${name} "${ARG_LIBS}" OFF)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    # scripts/bench runs every benchmark found in bench/ of the build.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    set_property(GLOBAL APPEND PROPERTY QMT_BENCHMARKS ${name})
endfunction()

# qmt_test_program(VAR TARGET): the path by which a test starts the program TARGET of the build as a child
# process: the program itself, or in a cross build a launcher beside it that runs it through the build's
# emulator (the kernel of the build machine cannot run it).
function(qmt_test_program var target)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(${var} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
        return()
    endif()
    set(launcher ${PROJECT_BINARY_DIR}/emulated/${target})
    get_property(made GLOBAL PROPERTY QMT_EMULATED_PROGRAMS)
    if(NOT target IN_LIST made)
        list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
        file(GENERATE OUTPUT ${launcher}
            CONTENT "#!/bin/sh\nexec ${emulator} \"$<TARGET_FILE:${target}>\" \"$@\"\n"
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        set_property(GLOBAL APPEND PROPERTY QMT_EMULATED_PROGRAMS ${target})
    endif()
    set(${var} ${launcher} PARENT_SCOPE)
endfunction()
