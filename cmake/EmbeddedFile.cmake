# kodrel_add_embedded_file(TARGET SOURCE file DEFINE macro FILE path [DEPENDS target]): a static
# library of SOURCE, which takes in the file at PATH (named to it by the macro). It is compiled
# again whenever that file changes, and never through a compiler launcher: ccache hashes the
# source, not the file it takes in, and would hand back an object holding the file's old bytes.
function(kodrel_add_embedded_file target)
    cmake_parse_arguments(E "" "SOURCE;DEFINE;FILE;DEPENDS" "" ${ARGN})
    add_library(${target} STATIC ${E_SOURCE})
    target_compile_definitions(${target} PRIVATE ${E_DEFINE}="${E_FILE}")
    set_source_files_properties(${E_SOURCE} PROPERTIES OBJECT_DEPENDS ${E_FILE})
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
    if(E_DEPENDS)
        add_dependencies(${target} ${E_DEPENDS})
    endif()
endfunction()
