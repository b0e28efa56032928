# Helpers that every folder's CMakeLists.txt uses, so that a folder states only
# what it is called and what it links.

# One precompiled header of Qt Widgets, shared by every Qt target: each separate
# one would cost a quarter of a minute and a third of a gigabyte.
add_library(qelm_qt_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/qt_pch.cpp)
target_link_libraries(qelm_qt_pch PUBLIC Qt6::Widgets)
target_precompile_headers(qelm_qt_pch PRIVATE <QtWidgets/QtWidgets>)

function(qelm_use_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM qelm_qt_pch)
endfunction()

# Test code is compiled at -O1: its bodies are large expansions of the test macros, which took
# more than half the build at -O2; the code under test keeps its own optimisation. All of it is
# position-independent as Qt's code must be, so that one precompiled header fits every test.
set(QELM_TEST_COMPILE_OPTIONS $<$<CONFIG:Release,RelWithDebInfo>:-O1> -fPIC)

# The tests' precompiled headers add GoogleTest and GoogleMock, which every test parses again.
add_library(qelm_test_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/qt_pch.cpp)
target_link_libraries(qelm_test_pch PUBLIC GTest::gmock)
target_compile_options(qelm_test_pch PRIVATE ${QELM_TEST_COMPILE_OPTIONS})
target_precompile_headers(qelm_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
add_library(qelm_test_qt_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/qt_pch.cpp)
target_link_libraries(qelm_test_qt_pch PUBLIC Qt6::Widgets GTest::gmock)
target_compile_options(qelm_test_qt_pch PRIVATE ${QELM_TEST_COMPILE_OPTIONS})
target_precompile_headers(qelm_test_qt_pch PRIVATE <QtWidgets/QtWidgets> <gtest/gtest.h> <gmock/gmock.h>)

# qelm_add_library(<target> [QT] [SOURCES files...] [LIBS libs...] [PRIVATE_LIBS libs...])
# Without SOURCES the library takes every .cpp file of the calling folder but a
# program's main.cpp.
function(qelm_add_library target)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
        list(FILTER ARG_SOURCES EXCLUDE REGEX "/main\\.cpp$")
    endif()
    if(NOT ARG_SOURCES)
        # Headers only so far: still a target that others can link.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_LIBS})
        return()
    endif()
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    if(ARG_QT)
        qelm_use_qt(${target})
    endif()
endfunction()

# qelm_add_test(<target> [QT] [SERIAL] [SOURCES files...] [LIBS libs...])
# Registers each GoogleTest case with ctest. Qt tests get a main() that opens an
# offscreen application; the others use gtest_main.
function(qelm_add_test target)
    cmake_parse_arguments(ARG "QT;SERIAL" "" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(NOT ARG_SOURCES)
        return()
    endif()
    add_executable(${target} ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} qelm_test_support GTest::gmock)
    target_compile_options(${target} PRIVATE ${QELM_TEST_COMPILE_OPTIONS})
    if(ARG_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        target_link_libraries(${target} PRIVATE Qt6::Widgets qelm_test_qt_main)
        target_precompile_headers(${target} REUSE_FROM qelm_test_qt_pch)
    else()
        target_link_libraries(${target} PRIVATE GTest::gtest_main)
        target_precompile_headers(${target} REUSE_FROM qelm_test_pch)
    endif()
    # gtest_discover_tests flattens a list value into the property list, so the environment
    # holds one variable only; the Qt test main sets the rest itself.
    set(props ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    if(ARG_SERIAL)
        list(APPEND props RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ${props})
endfunction()

# qelm_add_benchmark(<target> [SOURCES files...] [LIBS libs...])
function(qelm_add_benchmark target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_executable(${target} ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/bin)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} qelm_test_support benchmark::benchmark_main)
endfunction()

# Marks a library as part of the program Qelm3.
function(qelm_program_library target)
    if(NOT TARGET ${target})
        return()
    endif()
    set(QELM_PROGRAM_LIBS ${QELM_PROGRAM_LIBS} ${target} CACHE INTERNAL "")
endfunction()

# The sources that unity builds compile on their own: those of cmake/unity_apart.cmake, and the
# sources that a target takes from another folder, which a batch would bring twice into a program
# that links the folder's library too. Called once every folder has been added.
function(qelm_keep_apart_in_unity_builds)
    include(${CMAKE_SOURCE_DIR}/cmake/unity_apart.cmake)
    list(TRANSFORM QELM_UNITY_APART PREPEND ${CMAKE_SOURCE_DIR}/)
    set(folders ${CMAKE_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        set_source_files_properties(${QELM_UNITY_APART} DIRECTORY ${folder}
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(sources ${target} SOURCES)
            list(FILTER sources INCLUDE REGEX "^/.*\\.cpp$")
            list(FILTER sources EXCLUDE REGEX "^${folder}/")
            if(sources)
                set_source_files_properties(${sources} DIRECTORY ${folder}
                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endforeach()
    endwhile()
endfunction()
