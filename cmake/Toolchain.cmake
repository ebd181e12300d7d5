# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(KEL_QUICK "Leave game code and tests unoptimised" OFF)

# A seed and a script must give the same run on every machine, so multiplications and additions are never fused.
# g++ 12 reports -Wrestrict and -Wstringop-overread inside std::string for correct code.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict -Wno-stringop-overread
                    -ffp-contract=off)
# clang's -Wall also warns of a method that hides an overload of its base, which the fighters do on purpose.
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    add_compile_options(-Wno-overloaded-virtual)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(DEFINED ENV{CI})
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings the cache serves precompiled headers, and several checkouts share it.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
