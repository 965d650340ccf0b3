option(QUILLMARK_REQUIRE_TRANSLATIONS "Fail the build on a text of the game that a catalogue lacks" ON)
set(QUILLMARK_BAKER quillmark-bake CACHE STRING "The baker to run: this tree's, or the path of a faster one")

if(QUILLMARK_REQUIRE_TRANSLATIONS)
    set(QUILLMARK_TRANSLATION_FLAGS --require-translations)
endif()

set(QUILLMARK_CONTENT ${PROJECT_SOURCE_DIR}/content)
set(QUILLMARK_BAKE ${QUILLMARK_BAKER} --content ${QUILLMARK_CONTENT} --cache ${PROJECT_SOURCE_DIR}/.cache/bake)

# Each baker uses every core. A few at a time fill the gaps at the start and end of one another's work.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS bakers=3)

# quillmark_module(<bundle> [SOURCES <files>] LIBRARIES <targets>)
# The native module of a bundle that is declared later; by default from all the sources of the current folder.
function(quillmark_module bundle)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    if(NOT arg_SOURCES)
        quillmark_sources(arg_SOURCES)
    endif()
    set(exports ${PROJECT_SOURCE_DIR}/cmake/module.map)
    add_library(module_${bundle} MODULE ${arg_SOURCES})
    target_link_libraries(module_${bundle} PRIVATE ${arg_LIBRARIES})
    target_link_options(module_${bundle} PRIVATE LINKER:--version-script=${exports} LINKER:--gc-sections
                        $<$<NOT:$<BOOL:${QUILLMARK_SANITIZE}>>:LINKER:--strip-all>)
    set_target_properties(module_${bundle} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/modules
        LINK_DEPENDS ${exports}
        SKIP_BUILD_RPATH ON)
endfunction()

# quillmark_bundle(<folder> <output folder> [<flags for the baker>])
# The target bundle_<name>, which makes <output folder>/<name>.qmb from the folder <name>. Baking and packing are
# separate steps, so that a change to the module bakes nothing.
function(quillmark_bundle folder destination)
    get_filename_component(folder ${folder} ABSOLUTE)
    get_filename_component(name ${folder} NAME)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.ogg ${folder}/*.xml ${folder}/*.po)
    file(GLOB_RECURSE shared CONFIGURE_DEPENDS ${QUILLMARK_CONTENT}/kit/*.svg ${QUILLMARK_CONTENT}/translations/*.po)
    # Removing a source makes no other newer, but it does change this list.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.inputs)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${inputs};${shared}")

    set(bundle ${destination}/${name}.qmb)
    set(art ${bundle})
    if(TARGET module_${name})
        set(art ${CMAKE_CURRENT_BINARY_DIR}/${name}.art)
        add_custom_command(OUTPUT ${bundle}
            COMMAND ${QUILLMARK_BAKER} pack ${art} ${bundle} --module $<TARGET_FILE:module_${name}>
            DEPENDS ${art} module_${name}
            COMMENT "Packing ${name}" VERBATIM)
    endif()
    add_custom_command(OUTPUT ${art}
        COMMAND ${QUILLMARK_BAKE} bundle ${folder} ${art} ${ARGN}
        DEPENDS ${QUILLMARK_BAKER} ${inputs} ${shared} ${listing}
        COMMENT "Baking ${name}" JOB_POOL bakers VERBATIM)
    # A target of its own, or baking would wait for the module to be built.
    add_custom_target(art_${name} DEPENDS ${art})
    add_custom_target(bundle_${name} DEPENDS ${bundle})
    add_dependencies(bundle_${name} art_${name})
endfunction()
