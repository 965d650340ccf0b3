find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(X11 REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name sdl2 SDL2_mixer vorbisfile cairo pangocairo librsvg-2.0 libjpeg libpng libzip libcurl libsodium pugixml
        tomlplusplus cpp-httplib)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()
