# The sources of the current folder and those below it.
function(quillmark_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A folder of src/ as one library, less its main.cpp. The rest of the arguments go to target_link_libraries.
function(quillmark_library name kind)
    quillmark_sources(sources)
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    add_library(${name} ${kind} ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME quillmark_${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()
