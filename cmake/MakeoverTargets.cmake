# makeover_library(name dir deps...): a static library of every .cpp below dir,
# or an interface library while the folder has no sources yet.
function(makeover_library name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE makeover_warnings)
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# makeover_test_environment(var): the environment every test runs in. MAKEOVER_WRITABLE_ROOT
# gives every test process a fresh writable folder of its own.
function(makeover_test_environment var)
    set(environment
        "MAKEOVER_ASSET_ROOT=${CMAKE_BINARY_DIR}/assets"
        "MAKEOVER_WRITABLE_ROOT=${CMAKE_BINARY_DIR}/test-writable"
        # use_tls=0: this toolchain's leak checker can crash reading the thread-local blocks
        # of libraries loaded at run time (Mesa's). Unscanned, what only thread-local storage
        # holds looks leaked and the system libraries' share of it is suppressed in lsan.supp;
        # the check reports more, never less.
        "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
        "ASAN_OPTIONS=detect_leaks=1")
    if(MAKEOVER_SANITIZE)
        # Mesa's rasteriser and shader-cache threads come and go while LeakSanitizer's
        # end-of-process scan stops every thread, which crashes the scan now and then under
        # load. Without them Mesa works on the test's own thread.
        list(APPEND environment "LP_NUM_THREADS=0" "MESA_SHADER_CACHE_DISABLE=true")
    endif()
    set(${var} "${environment}" PARENT_SCOPE)
endfunction()

# makeover_test_suite(name dir deps...): one GoogleTest binary of every .cpp below dir.
function(makeover_test_suite name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main makeover_warnings)
    add_dependencies(${name} assets)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)

    # The test environment is a list, which the test discovery would hand on split into
    # separate arguments (so only its first entry took effect). It is set here instead, by a
    # script that ctest runs after the discovery.
    makeover_test_environment(environment)
    set(environment_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${environment_script}
        "if(DEFINED ${name}_TESTS)\n"
        "    set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_script})
endfunction()
