# The web build's dependencies. Emscripten brings GLES2/WebGL and OpenAL; glm,
# nlohmann-json and stb are Debian's header-only packages, seen through a folder
# of links to those three alone so that no other system header leaks in.
set(zc_web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${zc_web_include})
foreach(lib glm nlohmann stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "web build: /usr/include/${lib} is missing (run scripts/setup)")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${zc_web_include}/${lib} SYMBOLIC)
endforeach()

# Standard headers emscripten's libc++ lacks.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/engine/platform/web/include)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${zc_web_include})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${zc_web_include})
add_library(PkgConfig::GLES INTERFACE IMPORTED)
add_library(OpenAL::OpenAL INTERFACE IMPORTED)
target_link_options(OpenAL::OpenAL INTERFACE -lopenal)

# Templates and animations catch JSON errors: exceptions stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
