set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

option(QUILLMARK_SANITIZE "Build under the address and undefined-behaviour sanitizers" OFF)

add_compile_options(-Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Werror -fno-semantic-interposition)
# Designated initialisers leave members at their defaults on purpose; GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict)
# An unresolved symbol is an arrow pointing the wrong way.
add_link_options(LINKER:--no-undefined LINKER:--as-needed)
# A module has no folder of its own, so it must find our libraries by the search path of the program that loads it.
add_link_options(LINKER:--disable-new-dtags)

if(QUILLMARK_SANITIZE)
    add_compile_options(-Og -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
