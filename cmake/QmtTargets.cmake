# Helpers shared by the test, benchmark and fuzz folders.
include(GoogleTest)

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

# qmt_fuzz(NAME SOURCES ... LIBS ... [SMOKE_SECONDS N]): a libFuzzer program, with a short smoke run under CTest.
# The smoke run starts from the seed corpus fuzz/corpus/NAME when there is one; what it adds is kept in
# the build folder, never in the sources.
function(qmt_fuzz name)
    cmake_parse_arguments(ARG "" "SMOKE_SECONDS" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SMOKE_SECONDS)
        set(ARG_SMOKE_SECONDS 10)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    qmt_link_support_variant(${name} "${ARG_LIBS}" OFF)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/support)
    set(corpus)
    set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    if(IS_DIRECTORY ${seeds})
        set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}.corpus ${seeds})
        file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name}.corpus)
    endif()
    if(QMT_TESTS)
        add_test(NAME fuzz.${name}
            COMMAND ${name} ${corpus} -max_total_time=${ARG_SMOKE_SECONDS} -max_len=4096 -rss_limit_mb=4096)
        set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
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
