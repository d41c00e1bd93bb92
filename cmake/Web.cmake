# The browser build (Emscripten): the engine's web platform takes the place of SDL, libcurl and EGL.
# Header-only libraries come from the host's Debian packages; only their own folders are put on
# the include path, so the host's C library never mixes with Emscripten's.
set(BC_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${BC_HOST_HEADERS})
foreach(folder nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "The web build needs /usr/include/${folder}: run scripts/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${BC_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${BC_HOST_HEADERS})
add_library(bc_stb INTERFACE)
target_include_directories(bc_stb SYSTEM INTERFACE ${BC_HOST_HEADERS}/stb)
add_library(Threads::Threads INTERFACE IMPORTED)

# Exceptions are caught as on the desktop (the scene and feed readers rely on it).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
