option(YUNJIE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(YUNJIE_FUZZ "Build the fuzzers, and the libraries for them, with clang, AddressSanitizer and UBSan" OFF)

# Fused multiply-adds would change the last bits of the combat formulas from one processor to the next.
add_compile_options(-ffp-contract=off)
# The warnings are those of g++, which builds the game. The fuzzers' clang keeps to its own few.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wfloat-conversion -Werror)
    # Records are written with designated initialisers that leave most fields at their defaults.
    add_compile_options(-Wno-missing-field-initializers)
    # g++ 12 reports these inside the standard library's own strings and optionals once they are inlined.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(YUNJIE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer comes with clang alone. The libraries are built to be fuzzed, and each fuzzer links libFuzzer's main.
if(YUNJIE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "The fuzzers need clang")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # clang 14 cannot place the function check's data beside the coverage counters of an inline function.
    add_compile_options(-fno-sanitize=function)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to the sources and headers that lie directly in the given folders.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    file(GLOB found CONFIGURE_DEPENDS ${sources} ${headers})
    list(FILTER found EXCLUDE REGEX /main\\.cpp$)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
