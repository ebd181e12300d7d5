# Layers and programs. A layer is every source file below one folder.
#
#   kel_layer(NAME FOLDER [QUICK] [PRECOMPILE header] [USES layers...] [LIBRARIES libraries...])
#   kel_program(NAME [QUICK] [PRECOMPILE header] [FOLDER folder] USES layers... [LIBRARIES libraries...])
#
# Layers are object libraries because components, tables and commands register themselves, and a linker would drop
# those that no other file names. QUICK marks what the "quick" preset leaves unoptimised.

# Applies the options above to a target, and records every layer below it.
macro(kel_configure target)
    set(layers ${ARG_USES})
    foreach(layer ${ARG_USES})
        get_property(below GLOBAL PROPERTY KEL_LAYERS_BELOW_${layer})
        list(APPEND layers ${below})
    endforeach()
    list(REMOVE_DUPLICATES layers)
    list(TRANSFORM layers PREPEND kel_ OUTPUT_VARIABLE layer_targets)
    target_link_libraries(${target} PUBLIC ${layer_targets} ${ARG_LIBRARIES})
    if(ARG_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE <${ARG_PRECOMPILE}>)
    endif()
    if(ARG_QUICK AND KEL_QUICK)
        target_compile_options(${target} PRIVATE -O0)
    endif()
endmacro()

function(kel_layer name folder)
    cmake_parse_arguments(ARG QUICK PRECOMPILE "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(kel_${name} OBJECT ${sources})
    kel_configure(kel_${name})
    set_property(GLOBAL PROPERTY KEL_LAYERS_BELOW_${name} ${layers})
endfunction()

# Without FOLDER the program is src/programs/NAME.cpp.
function(kel_program name)
    cmake_parse_arguments(ARG QUICK "PRECOMPILE;FOLDER" "USES;LIBRARIES" ${ARGN})
    if(ARG_FOLDER)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/programs/${name}.cpp)
    endif()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    kel_configure(${name})
endfunction()
