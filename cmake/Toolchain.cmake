# Compiler settings shared by every target.
add_compile_options(-Wall -Wextra)

# Line tables are enough for backtraces and sanitizer reports; full debug information made every
# compile a third slower.
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)

# glib (through GMime) and Qt's signal keywords clash.
add_compile_definitions(QT_NO_KEYWORDS)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Unity builds: a cold build spent most of its time on the same headers and the same inline code,
# again for every file. Small batches keep a change's rebuild short. A batch names its files by
# absolute path, so that the compiler cache could not share it between clones of the tree: where
# that cache serves, CI's clones included, files build one by one unless -DCMAKE_UNITY_BUILD=ON.
if(CCACHE_PROGRAM AND NOT "$ENV{CCACHE_DISABLE}")
    set(CMAKE_UNITY_BUILD OFF CACHE BOOL "Compile the sources of a target in batches")
else()
    set(CMAKE_UNITY_BUILD ON CACHE BOOL "Compile the sources of a target in batches")
endif()
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8 CACHE STRING "Sources per batch of a unity build")

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_link_options(-fuse-ld=mold)
endif()

option(QELM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QELM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all -O1)
    add_link_options(-fsanitize=address,undefined)
endif()

option(QELM_TSAN "Build with ThreadSanitizer" OFF)
if(QELM_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1)
    add_link_options(-fsanitize=thread)
endif()
